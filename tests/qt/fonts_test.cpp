// Label text drawn through Qt with the shipped fontconfig set-up: the game's
// Song face names resolve to a 1-bit bitmap Song face at 12 and 14 px, the
// drawing is pure red on black, character spacing, underline, font files
// (missing and present), and the warning for a wrong face.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/font_setup.h"
#include "platform/qt/qt_fonts.h"
#include "recognition/text_template.h"

namespace {

using platform::FaceReport;
using platform::FontSpec;
using platform::PlacedLine;
using platform::qt::FontWarning;
using platform::qt::QtFonts;

constexpr uint32_t kRed = 0xFF0000;
const std::string kOk = "确定";  // two CJK characters

FontSpec Song(int pixel_height) {
  FontSpec asked;
  asked.face = "宋体";
  asked.pixel_height = pixel_height;
  return asked;
}

// A drawing and the bounding box of its red ink.
struct Ink {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;
  int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 when there is none

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  int Height() const { return top < 0 ? 0 : bottom - top + 1; }
  int Width() const { return left < 0 ? 0 : right - left + 1; }
  bool RowHasInk(int y) const {
    for (int x = 0; x < width; ++x)
      if (At(x, y) == kRed) return true;
    return false;
  }
};

Ink DrawOne(QtFonts& fonts, const FontSpec& asked, const std::string& text, int32_t extra,
            int32_t width = 48, int32_t height = 20) {
  Ink ink;
  ink.width = width;
  ink.height = height;
  const auto pixels = fonts.Draw(asked, width, height, {PlacedLine{text, 0, 0}}, extra);
  if (!pixels) {
    ADD_FAILURE() << "nothing drawn for " << asked.face;
    return ink;
  }
  ink.pixels = *pixels;
  EXPECT_EQ(ink.pixels.size(), static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (ink.At(x, y) != kRed) continue;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      if (ink.top < 0) ink.top = y;
      ink.right = std::max(ink.right, x);
      ink.bottom = y;
    }
  return ink;
}

std::set<uint32_t> Colours(const Ink& ink) {
  return std::set<uint32_t>(ink.pixels.begin(), ink.pixels.end());
}

TEST(QtFonts, SongNamesResolveToTheBitmapSongFaceAt12And14) {
  QtFonts fonts;
  for (const char* name : {"宋体", "SimSun", "新宋体", "NSimSun"}) {
    for (int px : {12, 14}) {
      FontSpec asked = Song(px);
      asked.face = name;
      const FaceReport report = fonts.Describe(asked);
      EXPECT_EQ(report.family, "WenQuanYi Bitmap Song") << name << " " << px;
      EXPECT_TRUE(report.bitmap) << name << " " << px;
      EXPECT_TRUE(report.song) << name << " " << px;
      EXPECT_EQ(FontWarning(report, px), "") << name << " " << px;
    }
  }
  // Each size is drawn from its own strike: the CJK advance is the pixel size.
  EXPECT_EQ(fonts.Measure(Song(12), kOk, 0)->width, 24);
  EXPECT_EQ(fonts.Measure(Song(14), kOk, 0)->width, 28);
}

TEST(QtFonts, DrawsOnlyPureRedOnBlackAndTheLargerStrikeIsTaller) {
  QtFonts fonts;
  const Ink small = DrawOne(fonts, Song(12), kOk, 0);
  const Ink large = DrawOne(fonts, Song(14), kOk, 0);
  for (const Ink* ink : {&small, &large}) {
    EXPECT_EQ(Colours(*ink), (std::set<uint32_t>{0x000000, kRed}));
    EXPECT_GT(ink->Height(), 0);
  }
  EXPECT_LE(small.Height(), 12);
  EXPECT_LE(large.Height(), 14);
  EXPECT_GT(large.Height(), small.Height());
  EXPECT_GT(large.Width(), small.Width());
}

TEST(QtFonts, CharacterExtraWidensTheBoxAndShiftsTheSecondCharacter) {
  QtFonts fonts;
  const auto plain = fonts.Measure(Song(12), kOk, 0);
  const auto spaced = fonts.Measure(Song(12), kOk, 3);
  ASSERT_TRUE(plain && spaced);
  EXPECT_EQ(spaced->width, plain->width + 3 * 2);
  EXPECT_EQ(spaced->height, plain->height);

  const Ink a = DrawOne(fonts, Song(12), kOk, 0);
  const Ink b = DrawOne(fonts, Song(12), kOk, 3);
  const int advance = 12;  // one CJK character at 12 px
  ASSERT_GT(a.right, advance);
  int red = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x + advance + 3 < a.width; ++x) {
      if (x < advance) {
        // The first character stays where it was.
        EXPECT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
      } else {
        // The second one moves right by exactly the extra space.
        EXPECT_EQ(a.At(x, y), b.At(x + 3, y)) << x << "," << y;
        red += a.At(x, y) == kRed;
      }
    }
  EXPECT_GT(red, 0);
  // Nothing is left in the three columns the second character moved out of.
  for (int y = 0; y < b.height; ++y)
    for (int x = advance; x < advance + 3; ++x) EXPECT_NE(b.At(x, y), kRed) << x << "," << y;
}

TEST(QtFonts, FontFiles) {
  QtFonts fonts;
  FontSpec missing;
  missing.face = "/nonexistent/simsun.ttc";
  EXPECT_FALSE(fonts.Measure(missing, kOk, 0));
  EXPECT_FALSE(fonts.Draw(missing, 10, 10, {PlacedLine{kOk, 0, 0}}, 0));
  EXPECT_FALSE(fonts.Measure(missing, kOk, 0));  // asked again: the cached failure
  EXPECT_EQ(fonts.Describe(missing).family, "");

  // A font file that exists is registered and its family used.
  FontSpec file;
  file.face = "/usr/share/fonts/X11/misc/wenquanyi_9pt.pcf";
  const FaceReport report = fonts.Describe(file);
  EXPECT_EQ(report.family, "WenQuanYi Bitmap Song");
  EXPECT_TRUE(report.bitmap);
  const auto size = fonts.Measure(file, kOk, 0);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 24);
}

TEST(QtFonts, UnderlineAddsRowsBelowTheGlyphs) {
  QtFonts fonts;
  FontSpec underlined = Song(12);
  underlined.underline = true;
  const Ink plain = DrawOne(fonts, Song(12), kOk, 0);
  const Ink lined = DrawOne(fonts, underlined, kOk, 0);
  ASSERT_GT(plain.bottom, 0);
  EXPECT_GT(lined.bottom, plain.bottom);
  bool new_row = false;
  for (int y = plain.bottom + 1; y < lined.height; ++y) new_row |= lined.RowHasInk(y);
  EXPECT_TRUE(new_row);
  EXPECT_EQ(Colours(lined), (std::set<uint32_t>{0x000000, kRed}));
}

TEST(QtFonts, WarnsAboutAFaceThatIsNotABitmapSongFace) {
  FaceReport sans;
  sans.family = "DejaVu Sans";
  sans.bitmap = false;
  sans.song = false;
  const std::string warning = FontWarning(sans, 12);
  EXPECT_NE(warning, "");
  EXPECT_NE(warning.find("DejaVu Sans"), std::string::npos);
  EXPECT_NE(warning.find("xfonts-wqy"), std::string::npos);

  FaceReport outline_song = sans;  // a Song face without a bitmap strike
  outline_song.family = "AR PL UMing CN";
  outline_song.song = true;
  EXPECT_NE(FontWarning(outline_song, 12), "");
}

}  // namespace

// The label template of "确定" in the real face: extent = the ink's box, offset
// half of it, every point inside, and the first glyph point the top-left ink.
TEST(LabelTemplate, ConfirmInTheSongFace) {
  platform::qt::QtFonts fonts;
  recognition::GlyphTemplate t;
  ASSERT_TRUE(recognition::RenderTextTemplate(fonts, &t, "确定", "宋体", -12));
  const int32_t w = t.elements[1][0], h = t.elements[1][1];
  EXPECT_GE(w, 20);
  EXPECT_LE(w, 24);
  EXPECT_GE(h, 10);
  EXPECT_LE(h, 12);
  EXPECT_EQ(t.elements[0][0], w / 2);
  EXPECT_EQ(t.elements[0][1], h / 2);
  int fg = 0;
  for (size_t i = 2; i < t.elements.size(); ++i) {
    EXPECT_GE(t.elements[i][0], 1);
    EXPECT_LE(t.elements[i][0], w);
    EXPECT_GE(t.elements[i][1], 1);
    EXPECT_LE(t.elements[i][1], h);
    fg += t.elements[i][2];
  }
  EXPECT_GT(fg, 30);
  EXPECT_FALSE(recognition::RenderTextTemplate(fonts, &t, "确定", "宋体", 12)) << "a positive height is refused";
  recognition::GlyphTemplate taller;
  ASSERT_TRUE(recognition::RenderTextTemplate(fonts, &taller, "已达最高", "宋体", -14));
  recognition::GlyphTemplate smaller;
  ASSERT_TRUE(recognition::RenderTextTemplate(fonts, &smaller, "已达最高", "宋体", -12));
  EXPECT_GT(taller.elements[1][0], smaller.elements[1][0]) << "the 14-px strike is wider";
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The shipped fontconfig set-up must be in force before Qt first touches fontconfig.
  if (const char* conf = std::getenv("CHENFAN_FONTS_CONF"); conf != nullptr && *conf != '\0')
    platform::qt::UseShippedFontConfig(conf);
  else
    fprintf(stderr, "CHENFAN_FONTS_CONF is not set: the system's font set-up is used\n");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
