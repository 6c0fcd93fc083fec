#include "screen/label_catalog.h"

#include "recognition/text_template.h"

namespace screen {
namespace {

using recognition::Rgb;

constexpr CatalogLabel kLabels[] = {
    {"添加好友", 12},   {"订", 12},         {"离开公会俱乐部", 12}, {"下订单", 12},
    {"跳过战斗", 12},   {"转到区域", 12},   {"已达最高", 14},       {"刷新帽子", 12},
    {"刷新披风", 12},   {"金币继续", 12},   {"开始寻宝", 12},       {"升级贝里", 12},
    {"升级", 12},       {"主船", 12},       {"占领", 12},           {"训练已完成", 12},
    {"训练", 12},       {"训练室", 12},     {"是", 12},             {"资源", 12},
    {"复活冷却中", 12}, {"击退战已结束", 12}, {"活动参与人数", 12}, {"参与活动", 12},
    {"活动列表", 12},   {"点击可领取", 12}, {"研究列表", 12},       {"研究冷却", 12},
    {"竞技冷却", 12},   {"我的排名", 12},   {"强化冷却", 12},       {"伙伴列表", 12},
    {"放弃", 12},       {"装备卖出价格", 12}, {"限制数量", 12},     {"确定", 12},
    {"点击任意键", 12}, {"小时", 12},
};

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

std::span<const CatalogLabel> CatalogLabels() { return kLabels; }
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

void GameLabelCatalog::Build(platform::Fonts& fonts, const std::string& face,
                             const PictureSource& pictures) {
  glyphs_.clear();
  pictures_.clear();
  fonts_ = &fonts;
  face_ = face;
  // The two countdown glyphs first, then the labels, then the pictures.
  AddGlyphPicture(kPictures[0], pictures);
  AddGlyphPicture(kPictures[1], pictures);
  for (const CatalogLabel& label : kLabels)
    recognition::RenderTextTemplate(fonts, &glyphs_[label.text].emplace_back(), label.text, face, -label.height);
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
