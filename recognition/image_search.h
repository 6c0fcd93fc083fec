// Finding a picture template in a capture: a tight scan for pixels near the
// anchor colour, verifying up to 14 runs only there; the reported point is
// the centre of the picture's content box, in window client coordinates.
#pragma once

#include "recognition/image_template.h"

namespace recognition {

// Searches `pixels`, a capture of `region` whose first pixel is the window's
// (region.x - 1, region.y - 1) corner. Orders 1..4 as for glyphs; any other
// order, a picture of fewer than 2 pixels or a template without runs:
// false with (0, 0).
bool FindImageInPixels(const PixelBuffer& pixels, const ImageTemplate& tmpl,
                       const CaptureRegion& region, int order, ResultPoint* result);

}  // namespace recognition
