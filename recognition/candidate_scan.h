// Finding the first match in a scan order when a row filter has already
// thrown out most candidates: rows are filtered one at a time (one bit per
// candidate) and only the candidates left are verified. For the row orders the
// first verified candidate of the first row is the answer; for the column
// orders and rings every row is filtered, and the verified candidate that the
// order visits first wins (candidates the order would reach later than the
// best so far are not verified at all).
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>
#include <vector>

#include "recognition/scan_order.h"

namespace recognition {

// Candidate positions x0..x1, y0..y1, both ends included.
struct CandidateRange {
  int32_t x0, y0, x1, y1;
};

// Where ring order first visits (x, y): rings from the outside in; on each ring
// first its top and bottom rows by x (top before bottom), then its left and
// right columns by y (left before right). Smaller is earlier.
inline std::tuple<int32_t, int32_t, int32_t, int32_t> RingVisit(const CandidateRange& r, int32_t x, int32_t y) {
  const int32_t ring = std::min(std::min(x - r.x0, r.x1 - x), std::min(y - r.y0, r.y1 - y));
  if (y == r.y0 + ring) return {ring, 0, x, 0};
  if (y == r.y1 - ring) return {ring, 0, x, 1};
  return {ring, 1, y, x == r.x0 + ring ? 0 : 1};
}

// Searches `range` in `order` (any order other than 2..5 as 1).
// filter(y, from, to, bits) fills bits (one per candidate (from + i, y), i in
// 0..to - from, bit i % 64 of word i / 64) with the candidates that may match;
// verify(x, y) decides. The winner goes to *x, *y.
template <class Filter, class Verify>
bool FirstInScanOrder(const CandidateRange& range, int order, Filter&& filter, Verify&& verify, int32_t* x,
                      int32_t* y) {
  if (range.x0 > range.x1 || range.y0 > range.y1) return false;
  std::vector<uint64_t> bits(size_t(range.x1 - range.x0) / 64 + 1);
  // Calls visit(x) for the filtered candidates of row `row` in from..to, left
  // to right, until it returns true.
  auto each = [&](int32_t row, int32_t from, int32_t to, auto&& visit) {
    if (from > to) return false;
    filter(row, from, to, bits.data());
    const size_t words = size_t(to - from) / 64 + 1;
    for (size_t k = 0; k < words; ++k)
      for (uint64_t w = bits[k]; w != 0; w &= w - 1)
        if (visit(from + int32_t(k * 64) + std::countr_zero(w))) return true;
    return false;
  };
  bool have = false;
  int32_t bx = 0, by = 0;
  auto take = [&](int32_t cx, int32_t cy) {
    have = true;
    bx = cx;
    by = cy;
  };
  switch (order) {
    case kBottomUp:
      for (int32_t row = range.y1; row >= range.y0 && !have; --row)
        each(row, range.x0, range.x1, [&](int32_t cx) { return verify(cx, row) && (take(cx, row), true); });
      break;
    case kLeftRight:
      // The leftmost match, the top one of its column: a later row only
      // matters left of the best so far.
      for (int32_t row = range.y0; row <= range.y1 && !(have && bx == range.x0); ++row)
        each(row, range.x0, have ? bx - 1 : range.x1,
             [&](int32_t cx) { return verify(cx, row) && (take(cx, row), true); });
      break;
    case kRightLeft:
      // The rightmost match, the top one of its column: a later row only
      // matters right of the best so far, and so does the rest of a row.
      for (int32_t row = range.y0; row <= range.y1 && !(have && bx == range.x1); ++row)
        each(row, have ? bx + 1 : range.x0, range.x1, [&](int32_t cx) {
          if (verify(cx, row)) take(cx, row);
          return false;
        });
      break;
    case kRings: {
      std::tuple<int32_t, int32_t, int32_t, int32_t> best;
      for (int32_t row = range.y0; row <= range.y1; ++row)
        each(row, range.x0, range.x1, [&](int32_t cx) {
          const auto visit = RingVisit(range, cx, row);
          if ((!have || visit < best) && verify(cx, row)) {
            take(cx, row);
            best = visit;
          }
          return false;
        });
      break;
    }
    default:
      for (int32_t row = range.y0; row <= range.y1 && !have; ++row)
        each(row, range.x0, range.x1, [&](int32_t cx) { return verify(cx, row) && (take(cx, row), true); });
      break;
  }
  if (have) {
    *x = bx;
    *y = by;
  }
  return have;
}

}  // namespace recognition
