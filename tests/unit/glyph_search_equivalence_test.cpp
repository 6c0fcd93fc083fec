// The fast searches against the plain ones on random frames: the same answer
// (found or not, the same point, an untouched result on the early returns) for
// every scan order, colour rule, region and vector code this processor runs.
#include <gtest/gtest.h>

#include <random>

#include "platform/memory/block_fonts.h"
#include "recognition/candidate_filter.h"
#include "recognition/glyph_search.h"
#include "recognition/glyph_search_reference.h"
#include "recognition/image_search.h"
#include "recognition/text_template.h"

namespace {

using namespace recognition;

struct FrameCase {
  const char* name;
  int32_t width, height;
  int palette;        // colours the frame is painted from; few make many near misses
  double noise;       // share of pixels painted at random
  int occurrences;    // copies of the template drawn, some in the label's colour
  bool label;         // a rendered label rather than a random shape
};

const FrameCase kFrameCases[] = {
    {"small_two_colours", 24, 18, 2, 0.5, 3, false},
    {"narrow", 14, 40, 3, 0.3, 3, false},
    {"medium_few_colours", 67, 45, 3, 0.4, 3, false},
    {"medium_sparse_noise", 90, 50, 6, 0.05, 4, false},
    {"wide_label", 150, 60, 4, 0.2, 3, true},
    {"wide_label_busy", 131, 47, 2, 0.6, 5, true},
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

const FilterCode kCodes[] = {FilterCode::kPortable, FilterCode::kSse2, FilterCode::kAvx2};

uint32_t Colour(std::mt19937& random, int palette) {
  static const uint32_t kPalette[] = {0x283848, 0x40F850, 0xF8F8F8, 0x000000, 0xF80000, 0x1088C0, 0x707070};
  return kPalette[random() % std::min<size_t>(size_t(palette), std::size(kPalette))];
}

// A random shape of foreground pixels turned into a template the way the
// label catalog builds its own.
GlyphTemplate RandomShape(std::mt19937& random) {
  const int32_t w = 2 + int32_t(random() % 7), h = 2 + int32_t(random() % 7);
  PixelBuffer shape{w + 4, h + 4, std::vector<uint32_t>(size_t(w + 4) * (h + 4), 0)};
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (random() % 2) shape.pixels[size_t(y + 2) * (w + 4) + x + 2] = ColourToPixel(Rgb(255, 0, 0));
  shape.pixels[size_t(2) * (w + 4) + 2] = ColourToPixel(Rgb(255, 0, 0));
  GlyphTemplate t;
  EXPECT_TRUE(BuildGlyphTemplate(shape, Rgb(255, 0, 0), &t));
  return t;
}

GlyphTemplate Label(std::mt19937& random) {
  static const char* kTexts[] = {"竞技冷却", "确定", "我的排名"};
  platform::memory::BlockFonts fonts;
  GlyphTemplate t;
  EXPECT_TRUE(RenderTextTemplate(fonts, &t, kTexts[random() % 3], "Blocks", -12));
  return t;
}

// Draws `t` with its candidate at 1-based (x, y): foreground points in
// `colour`, background points in another palette colour; points off the frame
// are skipped.
void Draw(PixelBuffer& p, const GlyphTemplate& t, int32_t x, int32_t y, uint32_t colour, uint32_t other) {
  for (size_t i = 2; i < t.elements.size(); ++i) {
    const int32_t px = x + t.elements[i][0] - 1, py = y + t.elements[i][1] - 1;
    if (px < 0 || py < 0 || px >= p.width || py >= p.height) continue;
    p.pixels[size_t(py) * p.width + px] = t.elements[i][2] ? colour : other;
  }
}

// The regions a caller may pass: none, inside, cut by the frame's edges,
// degenerate widths and heights, a start before the frame.
std::vector<CaptureRegion> Regions(std::mt19937& random, int32_t w, int32_t h) {
  std::vector<CaptureRegion> out = {{0, 0, 0, 0}, {1, 1, w, h}, {-3, -2, 0, 0}, {w / 3, h / 4, 0, 0}};
  for (int i = 0; i < 4; ++i)
    out.push_back({int32_t(random() % w) - 1, int32_t(random() % h) - 1, int32_t(random() % (w + 8)) - 2,
                   int32_t(random() % (h + 8)) - 2});
  out.push_back({w - 1, h - 1, 5, 5});
  out.push_back({w, 1, 0, 0});  // starts outside: an early return
  return out;
}

class GlyphSearchEquivalence : public testing::TestWithParam<FrameCase> {
 protected:
  void TearDown() override { UseFilterCode(BestFilterCode()); }
};

TEST_P(GlyphSearchEquivalence, FastSearchAgreesWithThePlainOne) {
  const FrameCase& c = GetParam();
  size_t searches = 0, found = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    std::mt19937 random(seed * 7919 + uint32_t(c.width));
    const GlyphTemplate t = c.label ? Label(random) : RandomShape(random);
    const uint32_t ink = Colour(random, c.palette);
    const uint32_t ground = Colour(random, c.palette);
    PixelBuffer p{c.width, c.height, std::vector<uint32_t>(size_t(c.width) * c.height, ground)};
    for (uint32_t& v : p.pixels)
      if (std::uniform_real_distribution<>(0, 1)(random) < c.noise) v = Colour(random, c.palette);
    // Copies in the same column or row as the one before tell the column and
    // row orders' ties apart.
    int32_t x = 0, y = 0;
    for (int k = 0; k < c.occurrences; ++k) {
      const uint32_t colour = k % 2 ? Colour(random, c.palette) : ink;
      uint32_t other = Colour(random, c.palette);
      if (other == colour) other = colour ^ 0x080808;
      if (k % 3 != 1) x = int32_t(random() % c.width) - 1;
      if (k % 3 != 2) y = int32_t(random() % c.height) - 1;
      Draw(p, t, x, y, colour, other);
    }
    // The label's colour as a colour value, one that is nowhere, and any colour.
    const int32_t ink_value = Rgb(int(ink >> 16), int((ink >> 8) & 0xFF), int(ink & 0xFF));
    const int32_t colours[] = {-1, ink_value, Rgb(8, 16, 24)};
    for (const CaptureRegion& region : Regions(random, c.width, c.height))
      for (int32_t colour : colours)
        for (int order = 0; order <= 6; ++order) {
          ResultPoint want{-7, -7};
          const bool want_found = FindGlyphInPixelsReference(p, t, colour, region, order, &want);
          for (FilterCode code : kCodes) {
            if (!UseFilterCode(code)) continue;
            ResultPoint got{-7, -7};
            const bool got_found = FindGlyphInPixels(p, t, colour, region, order, &got);
            ASSERT_EQ(got_found, want_found)
                << "seed " << seed << " order " << order << " colour " << colour << " code "
                << FilterCodeName(code) << " region " << region.x << "," << region.y << "," << region.width
                << "," << region.height;
            ASSERT_EQ(got.x, want.x) << "seed " << seed << " order " << order << " code " << FilterCodeName(code);
            ASSERT_EQ(got.y, want.y) << "seed " << seed << " order " << order << " code " << FilterCodeName(code);
          }
          found += want_found;
          ++searches;
        }
  }
  // The frames must give the fast search something to get wrong.
  EXPECT_GT(found, searches / 20) << "too few matches to compare: " << found << " of " << searches;
}

INSTANTIATE_TEST_SUITE_P(Frames, GlyphSearchEquivalence, testing::ValuesIn(kFrameCases),
                         [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// Templates the fast code treats apart: points outside the extent (the plain
// search does those), no foreground point, a single foreground point.
TEST(GlyphSearchEquivalenceOddTemplates, AgreeWithThePlainSearch) {
  const std::vector<GlyphTemplate> templates = {
      {{{{0, 0, 0}}, {{2, 2, 0}}, {{1, 1, 1}}, {{5, 1, 0}}, {{1, 3, 0}}}},   // a point past the extent
      {{{{1, 1, 0}}, {{3, 3, 0}}, {{1, 1, 0}}, {{2, 2, 0}}, {{3, 1, 0}}}},   // background points only
      {{{{1, 1, 0}}, {{3, 3, 0}}, {{2, 2, 1}}}},                             // one foreground point
      {{{{1, 1, 0}}, {{3, 3, 0}}, {{2, 2, 1}}, {{2, 2, 1}}, {{1, 2, 0}}}},   // the anchor twice
  };
  std::mt19937 random(11);
  PixelBuffer p{40, 30, std::vector<uint32_t>(40 * 30)};
  for (uint32_t& v : p.pixels) v = Colour(random, 3);
  size_t found = 0;
  for (const GlyphTemplate& t : templates)
    for (int32_t colour : {-1, Rgb(72, 56, 40), Rgb(80, 248, 64)})
      for (const CaptureRegion& region : Regions(random, p.width, p.height))
        for (int order = 1; order <= 5; ++order) {
          ResultPoint want{-7, -7};
          const bool want_found = FindGlyphInPixelsReference(p, t, colour, region, order, &want);
          found += want_found;
          for (FilterCode code : kCodes) {
            if (!UseFilterCode(code)) continue;
            ResultPoint got{-7, -7};
            ASSERT_EQ(FindGlyphInPixels(p, t, colour, region, order, &got), want_found)
                << "template " << (&t - templates.data()) << " order " << order << " colour " << colour;
            ASSERT_EQ(got.x, want.x);
            ASSERT_EQ(got.y, want.y);
          }
        }
  UseFilterCode(BestFilterCode());
  EXPECT_GT(found, 0u);
}

// FindImageInPixels against the plain scan: every position in the order,
// the anchor pixel near its colour, then every run.
bool FindImagePlain(const PixelBuffer& p, const ImageTemplate& t, const CaptureRegion& region, int order,
                    ResultPoint* result) {
  *result = {0, 0};
  if (order < 1 || order > 4 || t.picture.pixels.size() < 2 || t.runs.empty() || p.Empty()) return false;
  auto near = [&](uint32_t a, uint32_t b) {
    for (int s = 0; s <= 16; s += 8)
      if (std::abs(int32_t((a >> s) & 0xFF) - int32_t((b >> s) & 0xFF)) > t.tolerance) return false;
    return true;
  };
  const ImageRun& r0 = t.runs.front();
  const int32_t arow = t.vertical ? r0.first : r0.index, acol = t.vertical ? r0.index : r0.first;
  const int32_t ymax = p.height - 1 - t.content.height + arow, xmax = p.width - 1 - t.content.width + acol;
  auto hit = [&](int32_t y, int32_t x) {
    const int32_t e = t.vertical ? y - r0.first : y - r0.index, c = t.vertical ? x - r0.index : x - r0.first;
    if (!near(p.At(y, x), r0.colours[r0.first - 1])) return false;
    for (const ImageRun& run : t.runs)
      for (int32_t i = 0; i < run.span; ++i) {
        const uint32_t want = run.colours[run.first - 1 + i];
        const int32_t row = t.vertical ? e + run.first + i : e + run.index;
        const int32_t col = t.vertical ? c + run.index : c + run.first + i;
        if (want != t.key && !near(p.At(row, col), want)) return false;
      }
    *result = {region.x + t.cx + c, region.y + t.cy + e};
    return true;
  };
  if (order <= 2) {
    for (int32_t y = order == 1 ? arow : ymax; order == 1 ? y <= ymax : y >= arow; y += order == 1 ? 1 : -1)
      for (int32_t x = acol; x <= xmax; ++x)
        if (hit(y, x)) return true;
  } else {
    for (int32_t x = order == 3 ? acol : xmax; order == 3 ? x <= xmax : x >= acol; x += order == 3 ? 1 : -1)
      for (int32_t y = arow; y <= ymax; ++y)
        if (hit(y, x)) return true;
  }
  *result = {0, 0};
  return false;
}

TEST(ImageSearchEquivalence, FastSearchAgreesWithThePlainOne) {
  size_t found = 0, compared = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    std::mt19937 random(seed);
    // A picture of a few colours on a green key, in rows or columns.
    const int32_t pw = 2 + int32_t(random() % 6), ph = 2 + int32_t(random() % 6);
    PixelBuffer picture{pw, ph, std::vector<uint32_t>(size_t(pw) * ph)};
    for (uint32_t& v : picture.pixels) v = random() % 5 ? Colour(random, 3) : ColourToPixel(Rgb(0, 255, 0));
    ImageTemplate t;
    BuildImageTemplateFromPixels(&t, picture, Rgb(0, 255, 0), int(seed % 3));
    const int32_t w = 30 + int32_t(random() % 50), h = 20 + int32_t(random() % 30);
    PixelBuffer p{w, h, std::vector<uint32_t>(size_t(w) * h)};
    for (uint32_t& v : p.pixels) v = Colour(random, 3) ^ (random() % 3 == 0 ? 0x080008 : 0);
    for (int k = 0; k < 3; ++k) {
      const int32_t x = int32_t(random() % uint32_t(w - pw)), y = int32_t(random() % uint32_t(h - ph));
      for (int32_t r = 0; r < ph; ++r)
        for (int32_t col = 0; col < pw; ++col)
          if (picture.At(r, col) != t.key) p.pixels[size_t(y + r) * w + x + col] = picture.At(r, col) ^ (k == 2 ? 0x080000 : 0);
    }
    for (int order = 0; order <= 5; ++order)
      for (FilterCode code : kCodes) {
        if (!UseFilterCode(code)) continue;
        ResultPoint want, got;
        const bool want_found = FindImagePlain(p, t, {1, 1, w, h}, order, &want);
        ASSERT_EQ(FindImageInPixels(p, t, {1, 1, w, h}, order, &got), want_found)
            << "seed " << seed << " order " << order << " code " << FilterCodeName(code);
        ASSERT_EQ(got.x, want.x) << "seed " << seed << " order " << order;
        ASSERT_EQ(got.y, want.y) << "seed " << seed << " order " << order;
        found += want_found;
        ++compared;
      }
  }
  UseFilterCode(BestFilterCode());
  EXPECT_GT(found, compared / 4) << "too few matches to compare";
}

}  // namespace
