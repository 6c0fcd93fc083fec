// A capture of a window and one search in it, in a single call: the window
// is captured anew and the pure search of recognition/ runs on its pixels.
#pragma once

#include "capture/window_capture.h"
#include "recognition/glyph_search.h"
#include "recognition/image_search.h"

namespace capture {

// Captures `region` of window `w` and searches all of it; a match is reported
// in the frame of that capture. No capture: false, `result` untouched.
bool FindGlyph(WindowCapture& capture, platform::WindowHandle w, const recognition::GlyphTemplate& tmpl,
               int32_t colour, recognition::CaptureRegion& region, int order, recognition::ResultPoint* result);

// Captures `region` of window `w` and searches it. Not found: false, (0, 0).
bool FindImage(WindowCapture& capture, platform::WindowHandle w, const recognition::ImageTemplate& tmpl,
               recognition::CaptureRegion& region, int order, recognition::ResultPoint* result);

}  // namespace capture
