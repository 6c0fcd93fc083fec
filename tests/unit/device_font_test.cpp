#include "host/device_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "host/device_font_cache.h"
#include "platform/memory/block_fonts.h"
#include "temp_dir.h"

namespace host {
void PrintTo(const PixelRect& r, std::ostream* os) {
  *os << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
}
}  // namespace host

namespace {

using host::PixelRect;

// A small reader of what the builder writes: the header, the tags, and each
// DefineFont3's fields with its glyphs' rectangles.
class BitReader {
 public:
  explicit BitReader(const std::vector<uint8_t>& data, size_t at = 0) : data_(data), at_(at) {}
  uint32_t U8() { return Align(), data_.at(at_++); }
  uint32_t U16() { return U8() | U8() << 8; }
  uint32_t U32() { return U16() | U16() << 16; }
  uint32_t Bits(int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) {
      v = v << 1 | ((data_.at(at_) >> (7 - bit_)) & 1);
      if (++bit_ == 8) bit_ = 0, ++at_;
    }
    return v;
  }
  int32_t Signed(int n) {
    const uint32_t v = Bits(n);
    return n > 0 && (v >> (n - 1)) ? static_cast<int32_t>(v | ~((1u << n) - 1)) : static_cast<int32_t>(v);
  }
  void Align() {
    if (bit_ != 0) bit_ = 0, ++at_;
  }
  size_t At() const { return at_; }

 private:
  const std::vector<uint8_t>& data_;
  size_t at_;
  int bit_ = 0;
};

struct UnitRect {
  int32_t x0, y0, x1, y1;
};

struct ParsedFont {
  uint32_t id = 0, flags = 0;
  std::string name;
  std::vector<uint16_t> codes;
  std::vector<std::vector<UnitRect>> glyphs;
  uint32_t ascent = 0, descent = 0;
  std::vector<int16_t> advances;
};

// A glyph's SHAPE as the rectangles its moves and four edges trace.
std::vector<UnitRect> ReadShape(BitReader& r) {
  EXPECT_EQ(r.Bits(4), 1u);  // fill bits
  EXPECT_EQ(r.Bits(4), 0u);  // line bits
  std::vector<UnitRect> rects;
  int32_t x = 0, y = 0;
  std::vector<std::pair<int32_t, int32_t>> corners;
  auto close = [&] {
    if (corners.empty()) return;
    EXPECT_EQ(corners.size(), 5u);
    EXPECT_EQ(corners.front(), corners.back());  // the path is closed
    int32_t x0 = corners[0].first, x1 = x0, y0 = corners[0].second, y1 = y0;
    for (auto [cx, cy] : corners) x0 = std::min(x0, cx), x1 = std::max(x1, cx), y0 = std::min(y0, cy), y1 = std::max(y1, cy);
    rects.push_back({x0, y0, x1, y1});
    corners.clear();
  };
  for (;;) {
    if (r.Bits(1) == 0) {
      const uint32_t flags = r.Bits(5);
      if (flags == 0) break;
      EXPECT_EQ(flags & 0x1C, 0u);  // no new styles, no line style, no fill style 1
      close();
      if (flags & 1) {
        const int n = static_cast<int>(r.Bits(5));
        x = r.Signed(n), y = r.Signed(n);
      }
      if (flags & 2) {
        EXPECT_EQ(r.Bits(1), 1u);  // fill style 0 is the font's fill
      }
      corners.push_back({x, y});
    } else {
      EXPECT_EQ(r.Bits(1), 1u);  // straight
      const int n = static_cast<int>(r.Bits(4)) + 2;
      EXPECT_EQ(r.Bits(1), 0u);  // horizontal or vertical only
      const bool vertical = r.Bits(1) == 1;
      (vertical ? y : x) += r.Signed(n);
      corners.push_back({x, y});
    }
  }
  close();
  r.Align();
  return rects;
}

ParsedFont ReadDefineFont3(const std::vector<uint8_t>& data, size_t start) {
  BitReader r(data, start);
  ParsedFont f;
  f.id = r.U16();
  f.flags = r.U8();
  r.U8();  // language
  const uint32_t name_length = r.U8();
  for (uint32_t i = 0; i < name_length; ++i) f.name += static_cast<char>(r.U8());
  const uint32_t count = r.U16();
  const size_t table = r.At();
  std::vector<uint32_t> offsets;
  for (uint32_t i = 0; i < count; ++i) offsets.push_back(r.U32());
  const uint32_t code_table = r.U32();
  for (uint32_t i = 0; i < count; ++i) {
    BitReader shape(data, table + offsets[i]);
    f.glyphs.push_back(ReadShape(shape));
    EXPECT_EQ(shape.At(), table + (i + 1 < count ? offsets[i + 1] : code_table));
  }
  BitReader rest(data, table + code_table);
  for (uint32_t i = 0; i < count; ++i) f.codes.push_back(static_cast<uint16_t>(rest.U16()));
  f.ascent = rest.U16();
  f.descent = rest.U16();
  EXPECT_EQ(rest.U16(), 0u);  // leading
  for (uint32_t i = 0; i < count; ++i) f.advances.push_back(static_cast<int16_t>(rest.U16()));
  return f;
}

// The fonts of an uncompressed SWF file, after checking its header and tag list.
std::vector<ParsedFont> ReadFonts(const std::vector<uint8_t>& swf) {
  EXPECT_EQ(std::string(swf.begin(), swf.begin() + 3), "FWS");
  BitReader r(swf, 3);
  EXPECT_GE(r.U8(), 8u);
  EXPECT_EQ(r.U32(), swf.size());
  const int n = static_cast<int>(r.Bits(5));
  for (int i = 0; i < 4; ++i) r.Signed(n);
  r.U16(), r.U16();  // frame rate, frame count
  std::vector<ParsedFont> fonts;
  std::vector<uint32_t> codes;
  for (;;) {
    const uint32_t head = r.U16();
    uint32_t length = head & 0x3F;
    if (length == 0x3F) length = r.U32();
    codes.push_back(head >> 6);
    if (head >> 6 == 75) fonts.push_back(ReadDefineFont3(swf, r.At()));
    for (uint32_t i = 0; i < length; ++i) r.U8();
    if (head >> 6 == 0) break;
  }
  EXPECT_EQ(r.At(), swf.size());
  EXPECT_EQ(codes, (std::vector<uint32_t>{69, 75, 75, 75, 75, 1, 0}));
  return fonts;
}

// What Ruffle draws a font value as at `pixel_height`: units scaled to twips
// and truncated (advance, ascent, descent), in pixels.
double RufflePixels(int64_t units, int pixel_height) {
  const float scale = static_cast<float>(pixel_height * 20) / 20480.0f;
  return static_cast<int32_t>(static_cast<float>(units) * scale) / 20.0;
}

TEST(DeviceFont, CarriesGb2312AsciiAndTheExtraCharacters) {
  const std::vector<char32_t> codes = host::DeviceFontCodePoints("竞技冷却€\x01");
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
  for (char32_t c : {U' ', U'~', U'啊', U'齄', U'、', U'竞', U'€'})
    EXPECT_TRUE(std::binary_search(codes.begin(), codes.end(), c)) << static_cast<uint32_t>(c);
  for (char32_t c : {U'\x01', U'\x7F', U'\uFFFD', U'\uE000'})
    EXPECT_FALSE(std::binary_search(codes.begin(), codes.end(), c)) << static_cast<uint32_t>(c);
  EXPECT_GE(codes.size(), 7445u + 95u);  // GB2312's characters and printable ASCII
  EXPECT_LT(codes.size(), 7700u);        // and not all of GBK
}

TEST(DeviceFont, MetricsLandOnWholePixelsInRuffle) {
  for (int px = 0; px <= 19; ++px) {
    EXPECT_EQ(RufflePixels(host::PixelsToUnitsUp(px, 12), 12), px) << px;
    EXPECT_NEAR(host::PixelsToUnits(px, 12) * 12.0 / 20480.0, px, 0.001) << px;
  }
}

TEST(DeviceFont, GlyphsAreTheStrikesRunsUnderEveryName) {
  platform::memory::BlockFonts fonts;
  const platform::FontSpec blocks{.face = "Blocks", .pixel_height = 12};
  const std::vector<char32_t> codes = {U'A', U' ', U'.', U'■'};
  std::string error;
  const std::optional<host::Strike> strike = host::ReadStrike(fonts, blocks, codes, &error);
  ASSERT_TRUE(strike) << error;
  const auto swf = host::BuildDeviceFontSwf(*strike, host::kDeviceFontNames, false, &error);
  ASSERT_TRUE(swf) << error;
  const std::vector<ParsedFont> parsed = ReadFonts(*swf);

  // Pixels from the pen position and the baseline; the Blocks face's baseline
  // is 10 pixels down its 12-pixel line.
  const std::map<uint16_t, std::vector<PixelRect>> expected = {
      {u' ', {}},
      {u'.', {{2, -1, 1, 1}}},
      {u'A', {{0, -9, 5, 1}, {0, -8, 1, 7}, {4, -8, 1, 7}, {0, -1, 5, 1}}},
      {u'■', {{0, -8, 5, 5}}},
  };
  ASSERT_EQ(parsed.size(), std::size(host::kDeviceFontNames));
  for (size_t f = 0; f < parsed.size(); ++f) {
    const ParsedFont& font = parsed[f];
    EXPECT_EQ(font.id, f + 1);
    EXPECT_EQ(font.name, host::kDeviceFontNames[f]);
    EXPECT_EQ(font.flags, 0x80u | 0x08u | 0x04u);  // layout, wide offsets, wide codes; not bold or italic
    EXPECT_EQ(font.codes, (std::vector<uint16_t>{u' ', u'.', u'A', u'■'}));
    EXPECT_EQ(RufflePixels(font.ascent, 12), 10);
    EXPECT_EQ(RufflePixels(font.descent, 12), 2);
    for (size_t g = 0; g < font.codes.size(); ++g) {
      EXPECT_EQ(RufflePixels(font.advances[g], 12), platform::memory::BlockFonts::kCell);
      std::vector<PixelRect> got;
      for (const UnitRect& u : font.glyphs[g]) {
        // Every edge on the pixel grid at 12 px.
        auto pixel = [](int32_t units) {
          const double p = units * 12.0 / 20480.0;
          EXPECT_NEAR(p, std::round(p), 0.001);
          return static_cast<int32_t>(std::lround(p));
        };
        got.push_back({pixel(u.x0), pixel(u.y0), pixel(u.x1) - pixel(u.x0), pixel(u.y1) - pixel(u.y0)});
      }
      EXPECT_EQ(got, expected.at(font.codes[g])) << "glyph " << font.codes[g] << " of " << font.name;
    }
  }
}

// The Blocks face with a file behind it, as fontconfig reports one.
class FileBlockFonts : public platform::memory::BlockFonts {
 public:
  std::string file;
  int draws = 0;
  platform::FaceReport Describe(const platform::FontSpec& font) override {
    platform::FaceReport report = BlockFonts::Describe(font);
    report.file = file;
    return report;
  }
  std::optional<std::vector<uint32_t>> Draw(const platform::FontSpec& font, int32_t width, int32_t height,
                                            const std::vector<platform::PlacedLine>& lines,
                                            int32_t character_extra) override {
    ++draws;
    return BlockFonts::Draw(font, width, height, lines, character_extra);
  }
};

TEST(DeviceFont, CacheFileIsNamedForTheFaceFileAndReplacesOlderBuilds) {
  testing_rig::TempDir temp;
  FileBlockFonts fonts;
  fonts.file = (temp.path / "face.pcf").string();
  const std::filesystem::path dir = temp.path / "cache";
  const platform::FontSpec blocks{.face = "Blocks", .pixel_height = 12};
  const std::vector<char32_t> codes = {U'A', U'B'};
  std::string error;

  EXPECT_FALSE(host::DeviceFontFileName(fonts, blocks, codes, &error));  // no such file yet
  EXPECT_NE(error.find("face.pcf"), std::string::npos) << error;
  std::ofstream(fonts.file) << "one";
  const auto first = host::DeviceFontFileName(fonts, blocks, codes, &error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(host::DeviceFontFileName(fonts, blocks, codes, &error), first);
  ASSERT_TRUE(host::BuildDeviceFontFile(fonts, blocks, codes, dir, *first, &error)) << error;
  EXPECT_EQ(fonts.draws, 2);

  // Another face file (longer), another character set: other names.
  const std::vector<char32_t> more = {U'A', U'B', U'C'};
  EXPECT_NE(host::DeviceFontFileName(fonts, blocks, more, &error), first);
  std::ofstream(fonts.file) << "second";
  const auto second = host::DeviceFontFileName(fonts, blocks, codes, &error);
  ASSERT_TRUE(second) << error;
  EXPECT_NE(second, first);
  ASSERT_TRUE(host::BuildDeviceFontFile(fonts, blocks, codes, dir, *second, &error)) << error;
  EXPECT_TRUE(std::filesystem::exists(dir / *second));
  EXPECT_FALSE(std::filesystem::exists(dir / *first));

  // A face that does not resolve is a message, not a file.
  const platform::FontSpec missing{.face = "Nowhere", .pixel_height = 12};
  EXPECT_FALSE(host::BuildDeviceFontFile(fonts, missing, codes, dir, "x.swf", &error));
  EXPECT_NE(error.find("Nowhere"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "x.swf"));

  EXPECT_EQ(host::DeviceFontCacheDir("/x/cache", "/home/p"), "/x/cache/chenfan/fonts");
  EXPECT_EQ(host::DeviceFontCacheDir("", "/home/p"), "/home/p/.cache/chenfan/fonts");
}

}  // namespace
