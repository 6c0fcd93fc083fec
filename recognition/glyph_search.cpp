#include "recognition/glyph_search.h"

#include <algorithm>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace recognition {
namespace {

// A template's points as buffer offsets from a candidate, in the order they
// are tested: from both ends of the list inwards, so that a wrong place
// usually fails at the first or second pixel.
class Matcher {
 public:
  Matcher(const PixelBuffer& p, const GlyphTemplate& t, int32_t colour) : p_(p) {
    const auto& e = t.elements;
    fixed_ = colour != -1;
    target_ = fixed_ ? ColourToPixel(colour) : 0;
    for (size_t i = 2; i < e.size(); ++i)
      if (e[i][2] != 0) {
        ax_ = e[i][0];
        ay_ = e[i][1];
        break;
      }
    size_t i = 2, j = e.size() - 1;
    while (i <= j) {
      Add(e[i]);
      if (j != i) Add(e[j]);
      ++i;
      --j;
    }
    const int32_t ext_w = t.elements[1][0], ext_h = t.elements[1][1];
    inside_extent_ = true;
    for (const Point& pt : points_)
      inside_extent_ &= pt.dx >= 1 && pt.dy >= 1 && pt.dx <= ext_w + 1 && pt.dy <= ext_h + 1;
    inside_extent_ &= ax_ >= 0 && ay_ >= 0 && ax_ <= ext_w + 1 && ay_ <= ext_h + 1;
  }

  bool fixed() const { return fixed_; }
  uint32_t target() const { return target_; }
  // The buffer offset of the anchor from a candidate's own pixel.
  ptrdiff_t AnchorOffset() const { return ptrdiff_t(ay_) * p_.width + ax_; }
  // Candidates stay inside the buffer by their range alone.
  bool InsideExtent() const { return inside_extent_; }

  bool Matches(int32_t x, int32_t y) const {
    if (!inside_extent_) return MatchesChecked(x, y);
    const uint32_t* base = p_.pixels.data() + ptrdiff_t(y - 1) * p_.width + (x - 1);
    const uint32_t target = fixed_ ? target_ : base[AnchorOffset()];
    for (const Point& pt : points_)
      if ((base[pt.offset] == target) != pt.fg) return false;
    return true;
  }

 private:
  struct Point {
    int32_t dx, dy;
    ptrdiff_t offset;
    bool fg;
  };
  void Add(const std::array<int32_t, 3>& e) {
    points_.push_back({e[0], e[1], ptrdiff_t(e[1]) * p_.width + e[0], e[2] != 0});
  }
  bool Inside(int32_t x, int32_t y) const { return x >= 1 && y >= 1 && x <= p_.width && y <= p_.height; }
  uint32_t Pixel(int32_t x, int32_t y) const { return p_.At(y - 1, x - 1); }
  // For templates with points outside their extent: every read is checked.
  bool MatchesChecked(int32_t x, int32_t y) const {
    uint32_t target = target_;
    if (!fixed_) {
      if (!Inside(x + ax_, y + ay_)) return false;
      target = Pixel(x + ax_, y + ay_);
    }
    for (const Point& pt : points_) {
      if (!Inside(x + pt.dx, y + pt.dy)) return false;
      if ((Pixel(x + pt.dx, y + pt.dy) == target) != pt.fg) return false;
    }
    return true;
  }

  const PixelBuffer& p_;
  std::vector<Point> points_;
  bool fixed_;
  uint32_t target_;
  int32_t ax_ = 0, ay_ = 0;
  bool inside_extent_ = false;
};

// The next x in [from, to] whose pixel at row[x] equals `v`, or to + 1.
int32_t NextEqual(const uint32_t* row, int32_t from, int32_t to, uint32_t v) {
  int32_t x = from;
#if defined(__SSE2__)
  const __m128i want = _mm_set1_epi32(static_cast<int>(v));
  for (; x + 3 <= to; x += 4) {
    const __m128i got = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(got, want)) != 0) break;
  }
#endif
  for (; x <= to; ++x)
    if (row[x] == v) return x;
  return to + 1;
}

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

  // Rows with a fixed colour: jump from one pixel of that colour under the
  // anchor to the next instead of testing every candidate.
  auto scan_row = [&](int32_t y) {
    if (!matcher.fixed() || !matcher.InsideExtent()) {
      for (int32_t x = x0; x <= x_end; ++x)
        if (found(x, y)) return true;
      return false;
    }
    const uint32_t* row = pixels.pixels.data() + ptrdiff_t(y - 1) * W - 1 + matcher.AnchorOffset();
    for (int32_t x = NextEqual(row, x0, x_end, matcher.target()); x <= x_end;
         x = NextEqual(row, x + 1, x_end, matcher.target()))
      if (found(x, y)) return true;
    return false;
  };

  switch (order) {
    case kBottomUp:
      for (int32_t y = y_end; y >= y0; --y)
        if (scan_row(y)) return true;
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
        if (scan_row(y)) return true;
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
