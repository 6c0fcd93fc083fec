// Finding a picture template in a capture: a tight scan for pixels near the
// anchor colour, verifying up to 14 runs only there. A match is reported in
// the capture's frame (capture_frame.h) at the centre pixel of the picture's
// content box (half its width and height from its top-left pixel, truncated).
#pragma once

#include "recognition/capture_frame.h"
#include "recognition/image_template.h"

namespace recognition {

// Searches `pixels`, placed in their window by `frame`. Orders 1..4 as for
// glyphs; any other order, a picture of fewer than 2 pixels or a template
// without runs: false with (0, 0).
bool FindImageInPixels(const PixelBuffer& pixels, const ImageTemplate& tmpl, const CaptureFrame& frame,
                       int order, ResultPoint* result);

// The same for pixels captured from `region`.
inline bool FindImageInPixels(const PixelBuffer& pixels, const ImageTemplate& tmpl,
                              const CaptureRegion& region, int order, ResultPoint* result) {
  return FindImageInPixels(pixels, tmpl, CaptureFrame::Of(region), order, result);
}

}  // namespace recognition
