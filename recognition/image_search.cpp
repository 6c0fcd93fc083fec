#include "recognition/image_search.h"

#include "recognition/candidate_filter.h"
#include "recognition/candidate_scan.h"

namespace recognition {
namespace {

bool Near(uint32_t a, uint32_t b, int32_t tolerance) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t d = static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

class ImageMatcher {
 public:
  ImageMatcher(const PixelBuffer& p, const ImageTemplate& t) : p_(p), t_(t), run0_(t.runs.front()) {}

  // The box's offset (e, c) for an anchor at 0-based (y, x).
  std::pair<int32_t, int32_t> Offset(int32_t y, int32_t x) const {
    return t_.vertical ? std::pair{y - run0_.first, x - run0_.index}
                       : std::pair{y - run0_.index, x - run0_.first};
  }

  bool Verify(int32_t y, int32_t x) const {
    const auto [e, c] = Offset(y, x);
    for (const ImageRun& run : t_.runs) {
      int32_t row = t_.vertical ? e + run.first : e + run.index;
      int32_t col = t_.vertical ? c + run.index : c + run.first;
      for (int32_t i = 0; i < run.span; ++i) {
        const uint32_t want = run.colours[run.first - 1 + i];
        if (want != t_.key && !Near(p_.At(row, col), want, t_.tolerance)) return false;
        if (t_.vertical) {
          ++row;
        } else {
          ++col;
        }
      }
    }
    return true;
  }

 private:
  const PixelBuffer& p_;
  const ImageTemplate& t_;
  const ImageRun& run0_;
};

}  // namespace

bool FindImageInPixels(const PixelBuffer& pixels, const ImageTemplate& tmpl, const CaptureFrame& frame,
                       int order, ResultPoint* result) {
  *result = {0, 0};
  if (order < 1 || order > 4 || tmpl.picture.pixels.size() < 2 || tmpl.runs.empty() || pixels.Empty())
    return false;
  const ImageRun& run0 = tmpl.runs.front();
  const uint32_t anchor = run0.colours[run0.first - 1];
  const int32_t anchor_row = tmpl.vertical ? run0.first : run0.index;
  const int32_t anchor_col = tmpl.vertical ? run0.index : run0.first;
  // The whole content box (rows e + 1 .. e + height, columns c + 1 .. c + width) stays inside.
  const int32_t y_max = pixels.height - 1 - tmpl.content.height + anchor_row;
  const int32_t x_max = pixels.width - 1 - tmpl.content.width + anchor_col;
  if (y_max < anchor_row || x_max < anchor_col) return false;

  // Only pixels near the anchor colour are verified; the rows are filtered
  // several pixels at a time.
  const ImageMatcher matcher(pixels, tmpl);
  const uint32_t* data = pixels.pixels.data();
  int32_t x = 0, y = 0;
  if (!FirstInScanOrder(
          {anchor_col, anchor_row, x_max, y_max}, order,
          [&](int32_t row, int32_t from, int32_t to, uint64_t* bits) {
            NearRow(data + ptrdiff_t(row) * pixels.width + from, to - from + 1, anchor, tmpl.tolerance, bits);
          },
          [&](int32_t cx, int32_t cy) { return matcher.Verify(cy, cx); }, &x, &y))
    return false;
  // The content box starts at 0-based row e + 1, column c + 1.
  const auto [e, c] = matcher.Offset(y, x);
  *result = frame.WindowPoint(c + 1 + tmpl.cx, e + 1 + tmpl.cy);
  return true;
}

}  // namespace recognition
