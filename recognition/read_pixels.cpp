#include "recognition/read_pixels.h"

namespace recognition {

bool ReadPixels(const platform::CapturedImage& image, PixelBuffer* out) {
  const int32_t h = image.height;
  const int32_t stride = image.stride;
  if (h < 0 || stride < 0 || image.width < 0) return false;
  if (image.bytes.size() < static_cast<size_t>(stride) * h) return false;
  const uint8_t* data = image.bytes.data();
  PixelBuffer buffer;
  buffer.height = h;
  switch (image.depth) {
    case 32:
    case 24: {
      const int bytes = image.depth / 8;
      if (static_cast<int64_t>(image.width) * bytes > stride) return false;
      buffer.width = image.width;
      buffer.pixels.resize(static_cast<size_t>(h) * image.width);
      uint32_t* dst = buffer.pixels.data();
      for (int32_t r = 0; r < h; ++r) {
        const uint8_t* row = data + static_cast<size_t>(r) * stride;
        for (int32_t c = 0; c < image.width; ++c, row += bytes)
          *dst++ = ((uint32_t{row[2]} << 16) | (uint32_t{row[1]} << 8) | row[0]) & kPixelMask;
      }
      break;
    }
    case 16: {
      buffer.width = stride / 2;
      buffer.pixels.resize(static_cast<size_t>(h) * buffer.width);
      uint32_t* dst = buffer.pixels.data();
      for (int32_t r = 0; r < h; ++r) {
        const uint8_t* row = data + static_cast<size_t>(r) * stride;
        for (int32_t c = 0; c < buffer.width; ++c, row += 2) {
          const uint32_t v = row[0] | (uint32_t{row[1]} << 8);
          *dst++ = ((v & 0x001F) << 3) | ((v & 0x07C0) << 5) | ((v & 0xF800) << 8);
        }
      }
      break;
    }
    default:
      return false;
  }
  *out = std::move(buffer);
  return true;
}

}  // namespace recognition
