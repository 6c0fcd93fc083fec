#include "screen/catalog_check.h"

#include "recognition/glyph_search.h"
#include "recognition/image_search.h"

namespace screen {

namespace {

// A glyph search over the whole shot, a capture of the window from (1, 1).
bool FindGlyphIn(const recognition::PixelBuffer& shot, const recognition::GlyphTemplate& t,
                 recognition::ResultPoint* at) {
  const recognition::CaptureRegion whole{1, 1, shot.width, shot.height};
  return recognition::FindGlyphInPixels(shot, t, -1, {}, recognition::kBottomUp, at,
                                        recognition::CaptureFrame::Of(whole));
}

}  // namespace

std::vector<CheckResult> CheckCatalog(const GameLabelCatalog& catalog, const recognition::PixelBuffer& shot) {
  std::vector<CheckResult> out;
  const recognition::CaptureRegion whole{1, 1, shot.width, shot.height};
  for (const CatalogLabel& label : catalog.Labels()) {
    recognition::ResultPoint at;
    const bool found = FindGlyphIn(shot, catalog.Glyph(label.text), &at);
    out.push_back({CheckResult::Label, std::string(label.text), found, at.x, at.y});
  }
  for (const CatalogPicture& p : CatalogPictures()) {
    recognition::ResultPoint at;
    bool found;
    if (p.glyph) {
      found = FindGlyphIn(shot, catalog.Glyph(p.name), &at);
    } else {
      found = recognition::FindImageInPixels(shot, catalog.Picture(p.name), whole, recognition::kBottomUp, &at);
    }
    out.push_back({p.glyph ? CheckResult::GlyphPicture : CheckResult::Picture, p.name, found, at.x, at.y});
  }
  return out;
}

std::string CheckLine(const CheckResult& r) {
  const char* kind = r.kind == CheckResult::Label ? "label" : "picture";
  return std::string(kind) + " " + r.name + " " +
         (r.found ? "found at " + std::to_string(r.x) + "," + std::to_string(r.y) : std::string("not found"));
}

}  // namespace screen
