#include "recognition/glyph_search_reference.h"

#include <algorithm>

#include "recognition/candidate_scan.h"

namespace recognition {

std::optional<CandidateRange> GlyphCandidates(const PixelBuffer& pixels, const GlyphTemplate& tmpl,
                                              const CaptureRegion& search) {
  const int32_t W = pixels.Empty() ? 0 : pixels.width;
  const int32_t H = pixels.Empty() ? 0 : pixels.height;
  int32_t x0 = search.x, y0 = search.y, w = search.width, h = search.height;
  if (!(x0 < W && y0 < H && H != 0 && tmpl.Usable())) return std::nullopt;
  x0 = std::max(x0, 1);
  y0 = std::max(y0, 1);
  if (x0 + w > W || w < 1) w = W - x0;
  if (y0 + h > H || h < 1) h = H - y0;
  return CandidateRange{x0, y0, x0 + w - tmpl.elements[1][0] - 2, y0 + h - tmpl.elements[1][1] - 2};
}

bool FindGlyphInPixelsReference(const PixelBuffer& pixels, const GlyphTemplate& tmpl, int32_t colour,
                                CaptureRegion search, int order, ResultPoint* result) {
  const std::optional<CandidateRange> range = GlyphCandidates(pixels, tmpl, search);
  if (!range) return false;
  const int32_t W = pixels.width, H = pixels.height;
  const int32_t x0 = range->x0, y0 = range->y0, x_end = range->x1, y_end = range->y1;
  const auto& e = tmpl.elements;

  int32_t ax = 0, ay = 0;
  for (size_t i = 2; i < e.size(); ++i)
    if (e[i][2] != 0) {
      ax = e[i][0];
      ay = e[i][1];
      break;
    }
  // 1-based (x, y); false outside the buffer.
  auto pixel = [&](int32_t x, int32_t y, uint32_t* v) {
    if (x < 1 || y < 1 || x > W || y > H) return false;
    *v = pixels.At(y - 1, x - 1);
    return true;
  };
  auto matches = [&](int32_t x, int32_t y) {
    uint32_t target = ColourToPixel(colour);
    if (colour == -1 && !pixel(x + ax, y + ay, &target)) return false;
    // From both ends of the point list inwards.
    for (size_t i = 2, j = e.size() - 1; i <= j; ++i, --j)
      for (size_t k : {i, j}) {
        uint32_t v;
        if (!pixel(x + e[k][0], y + e[k][1], &v) || (v == target) != (e[k][2] != 0)) return false;
        if (i == j) break;
      }
    return true;
  };
  auto found = [&](int32_t x, int32_t y) {
    if (!matches(x, y)) return false;
    *result = {x + e[0][0] + 1, y + e[0][1] + 1};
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

}  // namespace recognition
