#include "capture/capture_search.h"

#include <optional>

namespace capture {

bool FindGlyph(WindowCapture& capture, platform::WindowHandle w, const recognition::GlyphTemplate& tmpl,
               int32_t colour, recognition::CaptureRegion& region, int order, recognition::ResultPoint* result) {
  std::optional<recognition::PixelBuffer> pixels = capture.CapturePixels(w, region);
  if (!pixels) return false;
  return recognition::FindGlyphInPixels(*pixels, tmpl, colour, {}, order, result,
                                        recognition::CaptureFrame::Of(region));
}

bool FindImage(WindowCapture& capture, platform::WindowHandle w, const recognition::ImageTemplate& tmpl,
               recognition::CaptureRegion& region, int order, recognition::ResultPoint* result) {
  *result = {0, 0};
  if (order < 1 || order > 4 || tmpl.picture.pixels.size() < 2) return false;
  std::optional<recognition::PixelBuffer> pixels = capture.CapturePixels(w, region);
  if (!pixels || pixels->Empty()) return false;
  return recognition::FindImageInPixels(*pixels, tmpl, region, order, result);
}

}  // namespace capture
