#include "recognition/bmp_writer.h"

namespace recognition {
namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const PixelBuffer& pixels) {
  if (pixels.Empty() || pixels.pixels.size() != static_cast<size_t>(pixels.width) * pixels.height) return {};
  const size_t stride = (static_cast<size_t>(pixels.width) * 3 + 3) & ~size_t{3};
  const size_t data = 54, size = data + stride * pixels.height;
  std::vector<uint8_t> b(size, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(size));
  Put32(b, 10, data);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(pixels.width));
  Put32(b, 22, static_cast<uint32_t>(pixels.height));  // positive: bottom row first
  Put16(b, 26, 1);
  Put16(b, 28, 24);
  Put32(b, 34, static_cast<uint32_t>(stride * pixels.height));
  for (int32_t r = 0; r < pixels.height; ++r) {
    uint8_t* row = b.data() + data + stride * static_cast<size_t>(pixels.height - 1 - r);
    for (int32_t c = 0; c < pixels.width; ++c, row += 3) {
      const uint32_t v = pixels.At(r, c);
      row[0] = v & 0xFF;
      row[1] = (v >> 8) & 0xFF;
      row[2] = (v >> 16) & 0xFF;
    }
  }
  return b;
}

PixelBuffer CutPixels(const PixelBuffer& pixels, int32_t x, int32_t y, int32_t width, int32_t height) {
  PixelBuffer out;
  if (width <= 0 || height <= 0) return out;
  out.width = width;
  out.height = height;
  out.pixels.assign(static_cast<size_t>(width) * height, 0);
  for (int32_t r = 0; r < height; ++r)
    for (int32_t c = 0; c < width; ++c) {
      const int32_t sr = y + r, sc = x + c;
      if (sr >= 0 && sc >= 0 && sr < pixels.height && sc < pixels.width)
        out.pixels[static_cast<size_t>(r) * width + c] = pixels.At(sr, sc);
    }
  return out;
}

}  // namespace recognition
