// Picture templates: a small stored picture reduced to its most varied rows
// (or columns), matched with a per-channel colour tolerance.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "recognition/content_bounds.h"
#include "recognition/pixel_buffer.h"

namespace recognition {

struct ImageRun {
  int32_t index = 0;    // 1-based row (or column) within the content box
  int32_t first = 0;    // 1-based position of the first non-key pixel, 0 if none
  int32_t span = 0;     // pixels from that one to the last non-key pixel, 0 if none
  int32_t changes = 0;  // neighbouring pixels that differ: the run's score
  std::vector<uint32_t> colours;  // the whole row (column) across the content box
};

struct ImageTemplate {
  int32_t cx = 0, cy = 0;  // half the content box, truncated
  uint32_t key = 0;        // transparent colour, pixel form
  int32_t tolerance = 8;   // largest difference per colour byte
  bool vertical = false;   // runs are columns
  Box content;             // the content box within the picture
  std::vector<ImageRun> runs;  // at most 14, most varied first
  PixelBuffer picture;
};

// The pixels of a BMP file image: accepted only when it starts with "BM",
// its info header is 40 bytes, its file-size field equals the image's length,
// it is uncompressed 24- or 32-bit and its rows fit. The result is what a
// capture of the picture gives (masked pixels, top row first).
std::optional<PixelBuffer> DecodeBmp(std::span<const uint8_t> bytes);

// Builds `out` from a BMP image, a key colour (colour value) and a tolerance
// level (< 1: 8; > 10: 80; else level x 8). False for a picture that does not
// decode (`out` then stays empty and never matches).
bool BuildImageTemplate(ImageTemplate* out, std::span<const uint8_t> bmp, int32_t key_colour,
                        int tolerance_level = 0);

// The same from pixels already decoded.
void BuildImageTemplateFromPixels(ImageTemplate* out, PixelBuffer picture, int32_t key_colour,
                                  int tolerance_level = 0);

}  // namespace recognition
