// Finding a point-list template in a capture. The first candidate in the
// scan order wins. A match is reported in the capture's frame
// (capture_frame.h) at the pixel two right of and two below the template's
// point (the candidate plus the template's offset; for an outlined shape such
// as a text, the middle of its ink box): labels have always been clicked
// there. A picture comes back at its own centre pixel (image_search.h), so a
// label and a picture centred on one pixel come back 2 apart in x and in y.
#pragma once

#include "recognition/candidate_scan.h"
#include "recognition/capture_frame.h"
#include "recognition/glyph_template.h"
#include "recognition/pixel_buffer.h"

namespace recognition {

// Searches `pixels` inside `search` (1-based x, y, width, height; all 0 =
// the whole buffer) for `tmpl` in `colour` (a colour value, or -1: whatever
// colour lies under the template's first glyph point). Orders outside 1..5
// scan as 1. An empty buffer, a template without points or a region starting
// outside the buffer return false at once with `result` untouched; a scan
// without a match sets it to (0, 0). `frame` places the buffer in its window;
// the default, the frame of a capture of the empty region, reports the
// template point's own 1-based position in the buffer.
bool FindGlyphInPixels(const PixelBuffer& pixels, const GlyphTemplate& tmpl, int32_t colour,
                       CaptureRegion search, int order, ResultPoint* result,
                       const CaptureFrame& frame = CaptureFrame::Of({}));

}  // namespace recognition
