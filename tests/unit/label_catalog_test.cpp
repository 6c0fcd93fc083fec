#include "screen/label_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/embedded_pictures.h"
#include "platform/memory/block_fonts.h"
#include "platform/memory/picture_capture.h"
#include "platform/memory/recording_windows.h"
#include "platform/memory/virtual_time.h"
#include "recognition/glyph_search.h"
#include "recognition/image_search.h"
#include "screen/game_screen.h"
#include "chores/close_windows.h"
#include "chores/ring_table.h"

namespace {

std::optional<std::span<const uint8_t>> Shipped(std::string_view name) {
  const assets::EmbeddedFile* f = assets::FindPicture(name);
  if (!f) return std::nullopt;
  return std::span<const uint8_t>(f->data, f->size);
}

screen::GameLabelCatalog Built(const screen::PictureSource& source = Shipped) {
  platform::memory::BlockFonts fonts;
  screen::GameLabelCatalog catalog;
  catalog.Build(fonts, "Blocks", tasks::CatalogLabels(), source);
  return catalog;
}

TEST(LabelCatalog, EveryLabelAndPictureIsReady) {
  const screen::GameLabelCatalog catalog = Built();
  EXPECT_EQ(tasks::CatalogLabels().size(), 38u);
  for (const screen::CatalogLabel& l : tasks::CatalogLabels())
    EXPECT_TRUE(catalog.Glyph(l.text).Usable()) << l.text;
  // The block face draws 12-px characters 9 rows high and 14-px ones 11 rows high.
  EXPECT_EQ(catalog.Glyph("已达最高").elements[1][1], 11);
  EXPECT_EQ(catalog.Glyph("确定").elements[1][1], 9);
  for (const screen::CatalogPicture& p : screen::CatalogPictures()) {
    if (p.glyph) {
      EXPECT_TRUE(catalog.Glyph(p.name).Usable()) << p.name;
    } else {
      EXPECT_FALSE(catalog.Picture(p.name).runs.empty()) << p.name;
    }
  }
  EXPECT_FALSE(catalog.Glyph("没有这个").Usable());
}

TEST(LabelCatalog, EveryPictureTheChoresNameIsStored) {
  std::vector<tasks::Target> named(std::begin(tasks::kClosePictures), std::end(tasks::kClosePictures));
  const tasks::RingTable& ring = tasks::ChoreRing();
  for (std::span<const tasks::Chore* const> chores : {ring.Chores(), ring.Beside()})
    for (const tasks::Chore* chore : chores) named.insert(named.end(), chore->targets.begin(), chore->targets.end());
  for (const tasks::Target& t : named) {
    if (t.kind != tasks::Target::Picture && t.kind != tasks::Target::GlyphPicture) continue;
    const bool glyph = t.kind == tasks::Target::GlyphPicture;
    const bool stored = std::any_of(screen::CatalogPictures().begin(), screen::CatalogPictures().end(),
                                    [&](const screen::CatalogPicture& p) { return p.name == t.name && p.glyph == glyph; });
    EXPECT_TRUE(stored) << t.name;
  }
}

TEST(LabelCatalog, EachShippedPictureIsFoundWhereItIsShown) {
  const screen::GameLabelCatalog catalog = Built();
  for (const screen::CatalogPicture& p : screen::CatalogPictures()) {
    SCOPED_TRACE(p.name);
    auto picture = recognition::DecodeBmp(*Shipped(p.name));
    ASSERT_TRUE(picture);
    recognition::PixelBuffer frame{200, 120, std::vector<uint32_t>(200 * 120, 0x283040)};
    const int32_t at_x = 120, at_y = 70;  // the picture's top-left, 0-based
    for (int32_t r = 0; r < picture->height; ++r)
      for (int32_t c = 0; c < picture->width; ++c)
        frame.pixels[size_t(at_y + r) * 200 + at_x + c] = picture->At(r, c);
    recognition::ResultPoint found;
    if (p.glyph) {
      EXPECT_TRUE(recognition::FindGlyphInPixels(frame, catalog.Glyph(p.name), p.colour, {}, 2, &found));
    } else {
      const recognition::ImageTemplate& t = catalog.Picture(p.name);
      ASSERT_TRUE(recognition::FindImageInPixels(frame, t, {1, 1, 200, 120}, 2, &found));
      EXPECT_EQ(found.x, at_x + t.content.left - 1 + t.cx) << "the centre of the content box";
      EXPECT_EQ(found.y, at_y + t.content.top - 1 + t.cy);
    }
  }
}

TEST(LabelCatalog, ADamagedPictureLeavesAnEmptyTemplateAndTheBuildGoesOn) {
  const screen::GameLabelCatalog catalog = Built([](std::string_view name) -> std::optional<std::span<const uint8_t>> {
    static std::vector<uint8_t> damaged;
    if (name == "CloseButton" || name == "TimerMark0005") {
      auto good = Shipped(name);
      damaged.assign(good->begin(), good->end());
      damaged[2] ^= 1;  // the file-size field no longer fits
      return std::span<const uint8_t>(damaged);
    }
    return Shipped(name);
  });
  EXPECT_TRUE(catalog.Picture("CloseButton").runs.empty());
  EXPECT_FALSE(catalog.Glyph("TimerMark0005").Usable());
  EXPECT_FALSE(catalog.Picture("CloseButtonLit").runs.empty());
  EXPECT_TRUE(catalog.Glyph("确定").Usable());
  recognition::ResultPoint r;
  EXPECT_FALSE(recognition::FindImageInPixels({4, 4, std::vector<uint32_t>(16, 0)}, catalog.Picture("CloseButton"),
                                              {1, 1, 4, 4}, 1, &r));
}

TEST(GameScreen, SearchesTheGameWindowAndClicksThere) {
  const screen::GameLabelCatalog catalog = Built();
  platform::memory::PictureCapture capture_platform;
  capture::WindowCapture capture(capture_platform);
  platform::memory::VirtualTimeThreads time;
  platform::memory::RecordingWindows windows(&time);
  input::BackgroundInput input(windows, time);
  game::GameWindow game;
  screen::GameScreen screen(capture, catalog, input, game);

  auto picture = recognition::DecodeBmp(*Shipped("CloseButton"));
  std::vector<uint32_t> pixels(300 * 200, 0x203040);
  for (int32_t r = 0; r < picture->height; ++r)
    for (int32_t c = 0; c < picture->width; ++c) pixels[size_t(50 + r) * 300 + 200 + c] = picture->At(r, c);
  capture_platform.SetWindow(42, {{{0, 0, 300, 200}, {0, 0, 300, 200}, {}, {}}, pixels, true});
  windows.AddWindow(42);

  EXPECT_FALSE(screen.FindPicture("CloseButton", screen.ScreenRegion(), game::ScanOrder::kBottomUp)) << "no game window yet";
  game.GameWindowHandle = 42;
  auto at = screen.FindPicture("CloseButton", {1, 1, 300, 200}, game::ScanOrder::kBottomUp);
  ASSERT_TRUE(at);
  const recognition::ImageTemplate& t = catalog.Picture("CloseButton");
  EXPECT_EQ(at->x, 200 + t.content.left - 1 + t.cx);
  screen.LeftClick(*at);
  ASSERT_EQ(windows.Posted().size(), 2u);
  EXPECT_EQ(windows.Posted()[0].window, 42u);
  EXPECT_EQ(screen.ScreenRegion().width, 1366);
}

}  // namespace
