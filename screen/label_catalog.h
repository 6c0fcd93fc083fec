// The game label catalog: every label text the chores search for (their
// list, handed to Build) and every stored picture, prepared once at start-up
// and read-only afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalog_label.h"
#include "platform/fonts.h"
#include "recognition/glyph_template.h"
#include "recognition/image_template.h"

namespace screen {

using game::CatalogLabel;

struct CatalogPicture {
  const char* name;
  bool glyph;      // a point-list template of the pixels of `colour`; else a picture with key `colour`
  int32_t colour;  // colour value
};

// The stored pictures, in the order they are built.
std::span<const CatalogPicture> CatalogPictures();

// The bytes of a stored picture (a BMP file image), or nothing.
using PictureSource = std::function<std::optional<std::span<const uint8_t>>(std::string_view name)>;

class GameLabelCatalog {
 public:
  // Builds every template: the two countdown glyph pictures, the `labels`
  // in `face`, then the pictures. A label or picture that fails leaves an
  // empty template that never matches; the build goes on.
  void Build(platform::Fonts& fonts, const std::string& face, std::span<const CatalogLabel> labels,
             const PictureSource& pictures);

  // The labels it was built with, in their order.
  std::span<const CatalogLabel> Labels() const { return labels_; }

  // The template of a label text or glyph picture; an empty one when unknown.
  // A reference stays valid for the catalog's life, also after a replacement.
  const recognition::GlyphTemplate& Glyph(std::string_view name) const;
  const recognition::ImageTemplate& Picture(std::string_view name) const;

  // Replaces the stored picture `name` (either kind) with the BMP image
  // `bytes`, built at once, from any thread; false, and the old template
  // kept, when `name` is not a catalog picture or the bytes make no template
  // (not a 24- or 32-bit BMP, or a glyph picture without a pixel of its
  // colour). Searches running meanwhile finish on the template they began with.
  bool ReplacePicture(std::string_view name, std::span<const uint8_t> bytes);
  // A text outside the catalog (a combo box's current text), rendered now in
  // the catalog's face at `height` pixels; an empty template when the face
  // cannot draw it or the catalog was never built. Safe from any thread when
  // the fonts service is.
  recognition::GlyphTemplate RenderNow(std::string_view text, int32_t height = 12) const;

 private:
  void AddGlyphPicture(const CatalogPicture& p, const PictureSource& pictures);

  // Every version of a template is kept (the newest last), so a reference
  // handed out earlier never dangles; only a replacement adds one.
  std::vector<CatalogLabel> labels_;
  std::map<std::string, std::deque<recognition::GlyphTemplate>, std::less<>> glyphs_;
  std::map<std::string, std::deque<recognition::ImageTemplate>, std::less<>> pictures_;
  std::unique_ptr<std::mutex> mu_ = std::make_unique<std::mutex>();  // movable catalog
  platform::Fonts* fonts_ = nullptr;
  std::string face_;
};

}  // namespace screen
