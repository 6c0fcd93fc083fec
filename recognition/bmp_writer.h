// Pixels into a BMP file image: uncompressed 24-bit, rows bottom-up, the
// form the stored pictures take and DecodeBmp reads back unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "recognition/pixel_buffer.h"

namespace recognition {

// The file image of `pixels` (0x00RRGGBB each); empty for an empty buffer.
std::vector<uint8_t> EncodeBmp24(const PixelBuffer& pixels);

// The part (x, y, width, height) of `pixels` (0-based); the parts outside
// read black.
PixelBuffer CutPixels(const PixelBuffer& pixels, int32_t x, int32_t y, int32_t width, int32_t height);

}  // namespace recognition
