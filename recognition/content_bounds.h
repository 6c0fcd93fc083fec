// The bounding box of the pixels that stand out from a background.
#pragma once

#include <functional>

#include "recognition/pixel_buffer.h"

namespace recognition {

// 1-based box: left, top, width, height.
struct Box {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

// The box of the pixels for which `ink` holds: the first row with ink
// (scanning from the top), the first column with ink in rows top..H, the last
// row with ink in columns left..W, the last column with ink in rows
// top..bottom. False (box all 0) when there is no ink.
bool InkBounds(const PixelBuffer& pixels, const std::function<bool(uint32_t)>& ink, Box* box);

// The box of the pixels that differ from `key_colour` (a colour value).
bool ContentBounds(const PixelBuffer& pixels, int32_t key_colour, Box* box);

// The part of `pixels` inside the 1-based box; outside the buffer reads 0.
PixelBuffer Crop(const PixelBuffer& pixels, const Box& box);

}  // namespace recognition
