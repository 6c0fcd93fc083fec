// Finding a point-list template in a capture. The first candidate in the
// scan order wins; the reported point is the candidate plus the template's
// offset, in the buffer's 1-based positions (FindGlyph adds the region's origin).
#pragma once

#include "recognition/candidate_scan.h"
#include "recognition/glyph_template.h"
#include "recognition/pixel_buffer.h"

namespace recognition {

// Searches `pixels` inside `search` (1-based x, y, width, height; all 0 =
// the whole buffer) for `tmpl` in `colour` (a colour value, or -1: whatever
// colour lies under the template's first glyph point). Orders outside 1..5
// scan as 1. An empty buffer, a template without points or a region starting
// outside the buffer return false at once with `result` untouched; a scan
// without a match sets it to (0, 0).
bool FindGlyphInPixels(const PixelBuffer& pixels, const GlyphTemplate& tmpl, int32_t colour,
                       CaptureRegion search, int order, ResultPoint* result);

}  // namespace recognition
