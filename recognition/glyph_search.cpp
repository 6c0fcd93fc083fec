#include "recognition/glyph_search.h"

#include <algorithm>
#include <cstddef>

#include "recognition/candidate_filter.h"
#include "recognition/candidate_scan.h"
#include "recognition/glyph_search_reference.h"

namespace recognition {
namespace {

// A template's points as buffer offsets from a candidate, in the order they
// are tested: from both ends of the list inwards, so that a wrong place
// usually fails at the first or second pixel. Only for templates whose points
// all lie inside their extent: then no candidate reads outside the buffer.
class Matcher {
 public:
  Matcher(const PixelBuffer& p, const GlyphTemplate& t, int32_t colour) : width_(p.width) {
    const auto& e = t.elements;
    fixed_ = colour != -1;
    target_ = fixed_ ? ColourToPixel(colour) : 0;
    int32_t ax = 0, ay = 0;
    for (size_t i = 2; i < e.size(); ++i)
      if (e[i][2] != 0) {
        ax = e[i][0];
        ay = e[i][1];
        has_fg_ = true;
        break;
      }
    anchor_ = Offset(ax, ay);
    for (size_t i = 2, j = e.size() - 1; i <= j; ++i, --j) {
      Add(e[i]);
      if (j != i) Add(e[j]);
    }
    const int32_t ext_w = e[1][0], ext_h = e[1][1];
    auto inside = [&](int32_t dx, int32_t dy, int32_t low) {
      return dx >= low && dy >= low && dx <= ext_w + 1 && dy <= ext_h + 1;
    };
    inside_extent_ = inside(ax, ay, 0);
    for (size_t i = 2; i < e.size(); ++i) inside_extent_ &= inside(e[i][0], e[i][1], 1);
  }

  // Candidates stay inside the buffer by their range alone.
  bool InsideExtent() const { return inside_extent_; }

  // `base` is the candidate's own pixel.
  bool Matches(const uint32_t* base) const {
    const uint32_t target = fixed_ ? target_ : base[anchor_];
    for (const Point& pt : points_)
      if ((base[pt.offset] == target) != pt.fg) return false;
    return true;
  }

  // A few points for the row filter: a foreground and a background point
  // first (a uniform area fails the background one, noise or another
  // picture the foreground one), then up to four more, alternating, in test
  // order. For colour -1 the anchor compared with itself tells nothing and is
  // left out; for a fixed colour it goes first (it is a foreground point when
  // the template has one).
  PointFilter Filter() const {
    PointFilter f;
    f.fixed = fixed_;
    f.target = target_;
    f.anchor = anchor_;
    std::vector<Point> fg, bg;
    if (fixed_ && has_fg_) fg.push_back({anchor_, true});
    for (const Point& pt : points_)
      if (!pt.fg)
        bg.push_back(pt);
      else if (pt.offset != anchor_)
        fg.push_back(pt);
    size_t next_fg = 0, next_bg = 0;
    auto add = [&](bool want_fg) {
      const std::vector<Point>& from = want_fg ? fg : bg;
      size_t& next = want_fg ? next_fg : next_bg;
      if (next >= from.size() || f.count == PointFilter::kMaxPoints) return;
      f.offset[f.count] = from[next].offset;
      f.fg[f.count] = from[next].fg;
      ++f.count;
      ++next;
    };
    add(true);
    add(false);
    if (f.count < 2) add(!fg.empty());
    while (f.count < PointFilter::kMaxPoints && (next_fg < fg.size() || next_bg < bg.size())) {
      add(true);
      add(false);
    }
    return f;
  }

 private:
  struct Point {
    ptrdiff_t offset;
    bool fg;
  };
  ptrdiff_t Offset(int32_t dx, int32_t dy) const { return ptrdiff_t(dy) * width_ + dx; }
  void Add(const std::array<int32_t, 3>& e) { points_.push_back({Offset(e[0], e[1]), e[2] != 0}); }

  int32_t width_;
  std::vector<Point> points_;
  bool fixed_;
  uint32_t target_;
  ptrdiff_t anchor_ = 0;
  bool has_fg_ = false;
  bool inside_extent_ = false;
};

// How far right of and below its template point a label is reported.
constexpr int32_t kLabelPointShift = 2;

// The window point reported for a match whose template point has the 1-based
// position `at` (the pixel at 0-based (at.x - 1, at.y - 1)).
ResultPoint Reported(const CaptureFrame& frame, ResultPoint at) {
  return frame.WindowPoint(at.x - 1 + kLabelPointShift, at.y - 1 + kLabelPointShift);
}

}  // namespace

bool FindGlyphInPixels(const PixelBuffer& pixels, const GlyphTemplate& tmpl, int32_t colour,
                       CaptureRegion search, int order, ResultPoint* result, const CaptureFrame& frame) {
  const std::optional<CandidateRange> range = GlyphCandidates(pixels, tmpl, search);
  if (!range) return false;
  const Matcher matcher(pixels, tmpl, colour);
  if (!matcher.InsideExtent()) {
    if (!FindGlyphInPixelsReference(pixels, tmpl, colour, search, order, result)) return false;
    *result = Reported(frame, *result);
    return true;
  }

  // The candidate (x, y), 1-based, has its own pixel at 0-based (y - 1, x - 1).
  const uint32_t* data = pixels.pixels.data();
  auto at = [&](int32_t x, int32_t y) { return data + ptrdiff_t(y - 1) * pixels.width + (x - 1); };
  const PointFilter filter = matcher.Filter();
  int32_t x = 0, y = 0;
  if (!FirstInScanOrder(
          *range, order,
          [&](int32_t row, int32_t from, int32_t to, uint64_t* bits) {
            FilterRow(filter, at(from, row), to - from + 1, bits);
          },
          [&](int32_t cx, int32_t cy) { return matcher.Matches(at(cx, cy)); }, &x, &y)) {
    *result = {0, 0};
    return false;
  }
  *result = Reported(frame, {x + tmpl.elements[0][0] + 1, y + tmpl.elements[0][1] + 1});
  return true;
}

}  // namespace recognition
