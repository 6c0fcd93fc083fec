#include "recognition/content_bounds.h"

namespace recognition {

bool InkBounds(const PixelBuffer& p, const std::function<bool(uint32_t)>& ink, Box* box) {
  *box = {};
  if (p.Empty()) return false;
  const int32_t W = p.width, H = p.height;
  int32_t top = 0;
  for (int32_t r = 1; r <= H && !top; ++r)
    for (int32_t c = 1; c <= W; ++c)
      if (ink(p.At(r - 1, c - 1))) {
        top = r;
        break;
      }
  if (!top) return false;
  int32_t left = 0;
  for (int32_t c = 1; c <= W && !left; ++c)
    for (int32_t r = top; r <= H; ++r)
      if (ink(p.At(r - 1, c - 1))) {
        left = c;
        break;
      }
  int32_t bottom = 0;
  for (int32_t r = H; r >= 1 && !bottom; --r)
    for (int32_t c = left; c <= W; ++c)
      if (ink(p.At(r - 1, c - 1))) {
        bottom = r;
        break;
      }
  int32_t right = 0;
  for (int32_t c = W; c >= 1 && !right; --c)
    for (int32_t r = top; r <= bottom; ++r)
      if (ink(p.At(r - 1, c - 1))) {
        right = c;
        break;
      }
  *box = {left, top, right - left + 1, bottom - top + 1};
  return true;
}

bool ContentBounds(const PixelBuffer& pixels, int32_t key_colour, Box* box) {
  const uint32_t key = ColourToPixel(key_colour);
  return InkBounds(pixels, [key](uint32_t v) { return v != key; }, box);
}

PixelBuffer Crop(const PixelBuffer& pixels, const Box& box) {
  PixelBuffer out;
  out.width = box.width;
  out.height = box.height;
  out.pixels.assign(static_cast<size_t>(box.width) * box.height, 0);
  for (int32_t r = 0; r < box.height; ++r) {
    const int32_t sr = box.top - 1 + r;
    if (sr < 0 || sr >= pixels.height) continue;
    for (int32_t c = 0; c < box.width; ++c) {
      const int32_t sc = box.left - 1 + c;
      if (sc >= 0 && sc < pixels.width) out.pixels[static_cast<size_t>(r) * box.width + c] = pixels.At(sr, sc);
    }
  }
  return out;
}

}  // namespace recognition
