#include "recognition/glyph_search.h"

#include <algorithm>

namespace recognition {
namespace {

// Tests one candidate: points from both ends of the list inwards, so a wrong
// place usually fails at the first or second pixel.
class Matcher {
 public:
  Matcher(const PixelBuffer& p, const GlyphTemplate& t, int32_t colour) : p_(p), e_(t.elements) {
    fixed_ = colour != -1;
    target_ = fixed_ ? ColourToPixel(colour) : 0;
    for (size_t i = 2; i < e_.size(); ++i)
      if (e_[i][2] != 0) {
        ax_ = e_[i][0];
        ay_ = e_[i][1];
        break;
      }
  }

  bool Matches(int32_t x, int32_t y) const {
    uint32_t target = target_;
    if (!fixed_) {
      if (!Inside(x + ax_, y + ay_)) return false;
      target = Pixel(x + ax_, y + ay_);
    }
    size_t i = 2, j = e_.size() - 1;
    while (i <= j) {
      if (!Passes(e_[i], x, y, target)) return false;
      if (j != i && !Passes(e_[j], x, y, target)) return false;
      ++i;
      --j;
    }
    return true;
  }

 private:
  bool Inside(int32_t x, int32_t y) const { return x >= 1 && y >= 1 && x <= p_.width && y <= p_.height; }
  uint32_t Pixel(int32_t x, int32_t y) const { return p_.At(y - 1, x - 1); }
  bool Passes(const std::array<int32_t, 3>& pt, int32_t x, int32_t y, uint32_t target) const {
    const int32_t px = x + pt[0], py = y + pt[1];
    if (!Inside(px, py)) return false;
    return (Pixel(px, py) == target) == (pt[2] != 0);
  }

  const PixelBuffer& p_;
  const std::vector<std::array<int32_t, 3>>& e_;
  bool fixed_;
  uint32_t target_;
  int32_t ax_ = 0, ay_ = 0;
};

}  // namespace

bool FindGlyphInPixels(const PixelBuffer& pixels, const GlyphTemplate& tmpl, int32_t colour,
                       CaptureRegion search, int order, ResultPoint* result) {
  const int32_t W = pixels.Empty() ? 0 : pixels.width;
  const int32_t H = pixels.Empty() ? 0 : pixels.height;
  int32_t x0 = search.x, y0 = search.y, w = search.width, h = search.height;
  if (!(x0 < W && y0 < H && H != 0 && tmpl.Usable())) return false;
  x0 = std::max(x0, 1);
  y0 = std::max(y0, 1);
  if (x0 + w > W || w < 1) w = W - x0;
  if (y0 + h > H || h < 1) h = H - y0;
  const int32_t ext_w = tmpl.elements[1][0], ext_h = tmpl.elements[1][1];
  const int32_t x_end = x0 + w - ext_w - 2, y_end = y0 + h - ext_h - 2;

  const Matcher matcher(pixels, tmpl, colour);
  auto found = [&](int32_t x, int32_t y) {
    if (!matcher.Matches(x, y)) return false;
    *result = {x + tmpl.elements[0][0] + 1, y + tmpl.elements[0][1] + 1};
    return true;
  };

  switch (order) {
    case kBottomUp:
      for (int32_t y = y_end; y >= y0; --y)
        for (int32_t x = x0; x <= x_end; ++x)
          if (found(x, y)) return true;
      break;
    case kLeftRight:
      for (int32_t x = x0; x <= x_end; ++x)
        for (int32_t y = y0; y <= y_end; ++y)
          if (found(x, y)) return true;
      break;
    case kRightLeft:
      for (int32_t x = x_end; x >= x0; --x)
        for (int32_t y = y0; y <= y_end; ++y)
          if (found(x, y)) return true;
      break;
    case kRings: {
      int32_t left = x0, top = y0, right = x_end, bottom = y_end;
      while (left <= right && top <= bottom) {
        for (int32_t x = left; x <= right; ++x)
          if (found(x, top) || found(x, bottom)) return true;
        for (int32_t y = top; y <= bottom; ++y)
          if (found(left, y) || found(right, y)) return true;
        ++left;
        ++top;
        --right;
        --bottom;
      }
      break;
    }
    default:
      for (int32_t y = y0; y <= y_end; ++y)
        for (int32_t x = x0; x <= x_end; ++x)
          if (found(x, y)) return true;
      break;
  }
  *result = {0, 0};
  return false;
}

bool FindGlyph(WindowCapture& capture, platform::WindowHandle w, const GlyphTemplate& tmpl,
               int32_t colour, CaptureRegion& region, int order, ResultPoint* result) {
  std::optional<PixelBuffer> pixels = capture.CapturePixels(w, region);
  if (!pixels) return false;
  if (!FindGlyphInPixels(*pixels, tmpl, colour, {}, order, result)) return false;
  result->x += region.x;
  result->y += region.y;
  return true;
}

}  // namespace recognition
