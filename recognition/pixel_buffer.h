// The pixels every search runs on: 32-bit values 0x00RRGGBB with each channel
// cut to its top 5 bits (masked with 0xF8F8F8), so captures from 16-bit and
// 32-bit displays compare alike; and the small records searches share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace recognition {

inline constexpr uint32_t kPixelMask = 0xF8F8F8;

struct PixelBuffer {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;  // [height][width], top row first

  bool Empty() const { return width <= 0 || height <= 0; }
  // 0-based row and column.
  uint32_t At(int32_t row, int32_t col) const { return pixels[static_cast<size_t>(row) * width + col]; }
};

// x, y, width, height in window client coordinates; width or height 0 = the whole area.
struct CaptureRegion {
  int32_t x = 0, y = 0, width = 0, height = 0;
};

struct ResultPoint {
  int32_t x = 0, y = 0;
};

// A Windows colour value 0x00BBGGRR in pixel form: 0x00RRGGBB masked.
constexpr uint32_t ColourToPixel(int32_t colour) {
  const auto c = static_cast<uint32_t>(colour);
  return (((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)) & kPixelMask;
}

// RGB(r, g, b) as a Windows colour value.
constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

}  // namespace recognition
