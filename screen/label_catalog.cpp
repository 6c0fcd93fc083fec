#include "screen/label_catalog.h"

#include "recognition/text_template.h"

namespace screen {
namespace {

using recognition::Rgb;

const CatalogPicture kPictures[] = {
    {"TimerMark0005", true, Rgb(0, 255, 0)},      {"TimerMark0004", true, Rgb(0, 255, 0)},
    {"TimerMarkZero", true, Rgb(0, 168, 255)},    {"MapGrindMark1", false, Rgb(255, 255, 0)},
    {"MapGrindMark2", false, Rgb(255, 255, 0)},   {"MapGrindMark3", false, Rgb(255, 255, 0)},
    {"CloseMark1", false, Rgb(0, 255, 0)},        {"CloseMark2", false, Rgb(0, 255, 0)},
    {"CloseMark3", false, Rgb(0, 255, 0)},        {"CloseMark4", false, Rgb(255, 255, 255)},
    {"CloseButton", false, Rgb(0, 255, 0)},       {"CloseButtonLit", false, Rgb(0, 255, 0)},
    {"AdventureMark1", false, Rgb(255, 255, 255)}, {"AdventureMark2", false, Rgb(255, 0, 0)},
    {"TreasureMark1", false, Rgb(255, 0, 0)},     {"TreasureMark2", false, Rgb(255, 0, 0)},
    {"TreasureMark3", false, Rgb(255, 0, 0)},     {"TreasureMark4", false, Rgb(255, 0, 0)},
    {"TreasureMark5", false, Rgb(255, 0, 0)},     {"TreasureMark6", false, Rgb(255, 0, 0)},
    {"ZeroDigitMark1", false, Rgb(255, 0, 0)},    {"ZeroDigitMark2", false, Rgb(255, 0, 0)},
    {"MineMarkYellow", false, Rgb(0, 255, 0)},    {"MineMarkGreen", false, Rgb(0, 255, 0)},
    {"MineMarkRed", false, Rgb(0, 255, 0)},       {"UnownedMineMark", false, Rgb(255, 0, 0)},
    {"OrderMark1", false, Rgb(0, 255, 0)},        {"OrderMark2", false, Rgb(0, 255, 0)},
    {"OrderMark3", false, Rgb(0, 255, 0)},        {"OrderMark4", false, Rgb(0, 255, 0)},
    {"NowMark", false, Rgb(255, 0, 0)},           {"EventFrameMark", false, Rgb(255, 0, 0)},
    {"EventEntryMark1", false, Rgb(255, 0, 0)},   {"EventEntryMark2", false, Rgb(255, 0, 0)},
    {"BanquetMark1", false, Rgb(0, 255, 0)},      {"BanquetMark2", false, Rgb(0, 255, 0)},
};

const recognition::GlyphTemplate kNoGlyph{};
const recognition::ImageTemplate kNoPicture{};

}  // namespace

std::span<const CatalogPicture> CatalogPictures() { return kPictures; }

namespace {

const CatalogPicture* FindCatalogPicture(std::string_view name) {
  for (const CatalogPicture& p : kPictures)
    if (name == p.name) return &p;
  return nullptr;
}

}  // namespace

void GameLabelCatalog::AddGlyphPicture(const CatalogPicture& p, const PictureSource& pictures) {
  recognition::GlyphTemplate& t = glyphs_[p.name].emplace_back();
  std::optional<recognition::PixelBuffer> pixels;
  if (auto bytes = pictures(p.name)) pixels = recognition::DecodeBmp(*bytes);
  if (pixels) recognition::BuildGlyphTemplate(*pixels, p.colour, &t);
}

bool GameLabelCatalog::ReplacePicture(std::string_view name, std::span<const uint8_t> bytes) {
  const CatalogPicture* p = FindCatalogPicture(name);
  if (!p) return false;
  if (p->glyph) {
    recognition::GlyphTemplate t;
    const std::optional<recognition::PixelBuffer> pixels = recognition::DecodeBmp(bytes);
    if (!pixels || !recognition::BuildGlyphTemplate(*pixels, p->colour, &t)) return false;
    std::lock_guard lock(*mu_);
    glyphs_[p->name].push_back(std::move(t));
    return true;
  }
  recognition::ImageTemplate t;
  if (!recognition::BuildImageTemplate(&t, bytes, p->colour)) return false;
  std::lock_guard lock(*mu_);
  pictures_[p->name].push_back(std::move(t));
  return true;
}

void GameLabelCatalog::Build(platform::Fonts& fonts, const std::string& face, std::span<const CatalogLabel> labels,
                             const PictureSource& pictures) {
  labels_.assign(labels.begin(), labels.end());
  glyphs_.clear();
  pictures_.clear();
  fonts_ = &fonts;
  face_ = face;
  // The two countdown glyphs first, then the labels, then the pictures.
  AddGlyphPicture(kPictures[0], pictures);
  AddGlyphPicture(kPictures[1], pictures);
  for (const CatalogLabel& label : labels_) {
    const std::string text(label.text);
    recognition::RenderTextTemplate(fonts, &glyphs_[text].emplace_back(), text, face, -label.height);
  }
  for (const CatalogPicture& p : std::span(kPictures).subspan(2)) {
    if (p.glyph) {
      AddGlyphPicture(p, pictures);
      continue;
    }
    recognition::ImageTemplate& t = pictures_[p.name].emplace_back();
    if (auto bytes = pictures(p.name)) recognition::BuildImageTemplate(&t, *bytes, p.colour);
  }
}

const recognition::GlyphTemplate& GameLabelCatalog::Glyph(std::string_view name) const {
  std::lock_guard lock(*mu_);
  auto it = glyphs_.find(name);
  return it == glyphs_.end() || it->second.empty() ? kNoGlyph : it->second.back();
}

recognition::GlyphTemplate GameLabelCatalog::RenderNow(std::string_view text, int32_t height) const {
  recognition::GlyphTemplate t;
  if (fonts_) recognition::RenderTextTemplate(*fonts_, &t, std::string(text), face_, -height);
  return t;
}

const recognition::ImageTemplate& GameLabelCatalog::Picture(std::string_view name) const {
  std::lock_guard lock(*mu_);
  auto it = pictures_.find(name);
  return it == pictures_.end() || it->second.empty() ? kNoPicture : it->second.back();
}

}  // namespace screen
