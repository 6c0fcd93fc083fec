// The one frame every search reports its point in: the client coordinates of
// the window the pixels were captured from, counted from 0 at the window's
// top-left pixel. Clicks are posted in the same coordinates (game::GamePoint).
//
// Search regions count from 1: the whole window is the region from (1, 1).
// So a capture of region (x, y, w, h) is placed with its first pixel at window
// point (x - 1, y - 1), which is where a window drawing itself has it when the
// region spans the window's width or height. (A capture cut out of the
// drawing, the region being smaller in both directions, or copied from the
// screen starts at (x, y) itself, see capture/window_capture.h: points found in it
// come out one up and left of the pixel they stand for, as they always have.)
#pragma once

#include "recognition/pixel_buffer.h"

namespace recognition {

// A buffer captured at window corner (left, top): its pixel at 0-based
// (column, row) is the window point (left + column, top + row). Searches turn
// the pixel they report into a window point here and nowhere else.
struct CaptureFrame {
  int32_t left = 0, top = 0;

  // The frame of a capture of `region`, as the capture wrote it back.
  static constexpr CaptureFrame Of(const CaptureRegion& region) { return {region.x - 1, region.y - 1}; }

  constexpr ResultPoint WindowPoint(int32_t column, int32_t row) const { return {left + column, top + row}; }
};

}  // namespace recognition
