// The glyph search done the plain way: every candidate in the scan order, its
// points tested one by one, every read checked against the buffer's bounds.
// It is the measure the fast search is held to (same result, same point) and
// what the fast search falls back on for a template with points outside its
// extent.
#pragma once

#include <optional>

#include "recognition/candidate_scan.h"
#include "recognition/glyph_template.h"
#include "recognition/pixel_buffer.h"

namespace recognition {

// The candidate positions (1-based) a glyph search visits for `search`; none
// for the early returns (an empty buffer, a template without points, a region
// starting outside the buffer). The range is empty when the template does not
// fit.
std::optional<CandidateRange> GlyphCandidates(const PixelBuffer& pixels, const GlyphTemplate& tmpl,
                                              const CaptureRegion& search);

// Same contract as FindGlyphInPixels (glyph_search.h) in its default frame:
// a match is the template point's 1-based position. A point read outside the
// buffer fails its candidate.
bool FindGlyphInPixelsReference(const PixelBuffer& pixels, const GlyphTemplate& tmpl, int32_t colour,
                                CaptureRegion search, int order, ResultPoint* result);

}  // namespace recognition
