#include <gtest/gtest.h>

#include <optional>

#include "platform/memory/block_fonts.h"
#include "platform/memory/picture_capture.h"
#include "recognition/glyph_search.h"
#include "recognition/image_search.h"
#include "recognition/read_pixels.h"
#include "recognition/text_template.h"
#include "capture/capture_search.h"

namespace {

using namespace recognition;
using capture::FindGlyph;
using capture::WindowCapture;

// A frame of `w` x `h` pixels of one colour, drawn into with Put.
struct Frame {
  PixelBuffer p;
  Frame(int32_t w, int32_t h, uint32_t fill = 0x102030) : p{w, h, std::vector<uint32_t>(size_t(w) * h, fill & kPixelMask)} {}
  void Put(int32_t x, int32_t y, uint32_t v) { p.pixels[size_t(y) * p.width + x] = v & kPixelMask; }  // 0-based
  // Draws `shape` (rows of '#' = colour, '+' = other or leave, '.' = leave)
  // with its top-left at 0-based (x, y).
  void Draw(int32_t x, int32_t y, const std::vector<std::string>& shape, uint32_t colour,
            std::optional<uint32_t> other = {}) {
    for (size_t r = 0; r < shape.size(); ++r)
      for (size_t c = 0; c < shape[r].size(); ++c)
        if (shape[r][c] == '#' || (shape[r][c] == '+' && other))
          Put(x + int32_t(c), y + int32_t(r), shape[r][c] == '#' ? colour : *other);
  }
};

const std::vector<std::string> kGlyph = {"#.#.#", "#####", "#...#", "#.#.#"};

GlyphTemplate TemplateOf(const std::vector<std::string>& shape) {
  Frame f(int32_t(shape[0].size()) + 4, int32_t(shape.size()) + 4, 0);
  f.Draw(2, 2, shape, 0xFF0000);
  GlyphTemplate t;
  EXPECT_TRUE(BuildGlyphTemplate(f.p, Rgb(255, 0, 0), &t));
  return t;
}

TEST(ReadPixels, AllDepthsGiveTheSameMaskedPixels) {
  platform::CapturedImage img32{2, 1, 32, 8, {0xFF, 0xFF, 0xFF, 0x00, 0x17, 0x2F, 0x47, 0xAA}};
  platform::CapturedImage img24{2, 1, 24, 8, {0xFF, 0xFF, 0xFF, 0x17, 0x2F, 0x47, 0, 0}};
  platform::CapturedImage img16{2, 1, 16, 4, {0xFF, 0xFF, 0x00, 0xF8}};  // white, pure red
  PixelBuffer p;
  ASSERT_TRUE(ReadPixels(img32, &p));
  EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xF8F8F8, 0x402810}));
  ASSERT_TRUE(ReadPixels(img24, &p));
  EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xF8F8F8, 0x402810}));
  ASSERT_TRUE(ReadPixels(img16, &p));
  EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xF8F8F8, 0xF80000})) << "16-bit white reads 0xF8F8F8";
  platform::CapturedImage img8{2, 1, 8, 4, {1, 2, 3, 4}};
  EXPECT_FALSE(ReadPixels(img8, &p));
  EXPECT_EQ(p.pixels.size(), 2u) << "a failed read leaves the buffer";
  platform::CapturedImage short32{2, 2, 32, 8, {0, 0, 0}};
  EXPECT_FALSE(ReadPixels(short32, &p));
}

struct CaptureRig {
  platform::memory::PictureCapture platform;
  WindowCapture capture{platform};
  // Window 9: whole (100, 50, 40, 30), client (104, 70, 32, 24); pixel value = 1000 * row + col.
  CaptureRig() {
    platform::memory::PictureCapture::Window w;
    w.geometry = {{100, 50, 40, 30}, {104, 70, 32, 24}, {0, 0, 1366, 768}, {0, 0, 1366, 768}};
    for (int32_t r = 0; r < 30; ++r)
      for (int32_t c = 0; c < 40; ++c) w.pixels.push_back(uint32_t(r * 8) << 16 | uint32_t(c * 8) << 8);
    platform.SetWindow(9, w);
  }
  static std::pair<int, int> RowCol(uint32_t v) { return {int(v >> 16) / 8, int((v >> 8) & 0xFF) / 8}; }
};

TEST(CaptureWindow, RegionsAndOrigins) {
  CaptureRig rig;
  CaptureRegion all{5, 5, 0, 10};
  auto img = rig.capture.CaptureWindow(9, all);
  ASSERT_TRUE(img);
  EXPECT_EQ(std::vector<int>({all.x, all.y, all.width, all.height}), std::vector<int>({0, 0, 32, 24}))
      << "an empty region becomes the client area, written back";

  CaptureRegion exact{1, 1, 40, 30};
  PixelBuffer p;
  ASSERT_TRUE(ReadPixels(*rig.capture.CaptureWindow(9, exact), &p));
  EXPECT_EQ(p.width, 40);
  EXPECT_EQ(CaptureRig::RowCol(p.At(0, 0)), std::make_pair(0, 0)) << "uncut, from the window's corner";

  CaptureRegion small{2, 3, 10, 8};
  ASSERT_TRUE(ReadPixels(*rig.capture.CaptureWindow(9, small), &p));
  EXPECT_EQ(p.width, 10);
  EXPECT_EQ(p.height, 8);
  EXPECT_EQ(CaptureRig::RowCol(p.At(0, 0)), std::make_pair(20 + 3, 4 + 2)) << "client offset plus origin";

  EXPECT_FALSE(rig.capture.CaptureWindow(77, small)) << "a window that does not exist";
  using Part = capture::WindowCapture::Part;
  using From = capture::WindowCapture::From;
  EXPECT_FALSE(rig.capture.WindowRect(77, Part::kClient, From::kScreen));
  EXPECT_EQ(rig.capture.WindowRect(9, Part::kClient, From::kScreen)->x, 104);
}

TEST(CaptureWindow, WindowRectsByPartAndOrigin) {
  using Part = capture::WindowCapture::Part;
  using From = capture::WindowCapture::From;
  platform::memory::PictureCapture platform;
  platform.SetWindow(5, {{{100, 50, 40, 30}, {104, 70, 32, 24}, {10, 20, 800, 600}, {1, 2, 1000, 700}}, {}});
  WindowCapture capture{platform};
  struct Case {
    Part part;
    From from;
    std::vector<int> rect;  // x, y, width, height
  };
  const Case cases[] = {
      {Part::kWhole, From::kScreen, {100, 50, 40, 30}},      {Part::kClient, From::kScreen, {104, 70, 32, 24}},
      {Part::kWhole, From::kParentClient, {90, 30, 40, 30}}, {Part::kClient, From::kParentClient, {94, 50, 32, 24}},
      {Part::kWhole, From::kTopClient, {99, 48, 40, 30}},    {Part::kClient, From::kTopClient, {103, 68, 32, 24}},
  };
  for (const Case& c : cases) {
    const std::optional<platform::Rect> r = capture.WindowRect(5, c.part, c.from);
    ASSERT_TRUE(r);
    EXPECT_EQ((std::vector<int>{r->x, r->y, r->width, r->height}), c.rect)
        << static_cast<int>(c.part) << " from " << static_cast<int>(c.from);
  }
}

TEST(CaptureWindow, FallsBackToTheScreenWhenTheWindowCannotDrawItself) {
  CaptureRig rig;
  std::vector<uint32_t> screen(1366 * 768, 0);
  screen[size_t(70 + 3) * 1366 + 104 + 2] = 0xABCDEF;
  rig.platform.SetScreen({0, 0, 1366, 768}, screen);
  auto w = *rig.platform.Geometry(9);
  platform::memory::PictureCapture::Window lazy{w, {}, false};
  rig.platform.SetWindow(9, lazy);
  CaptureRegion region{2, 3, 10, 8};
  PixelBuffer p;
  ASSERT_TRUE(ReadPixels(*rig.capture.CaptureWindow(9, region), &p));
  EXPECT_EQ(p.At(0, 0), 0xABCDEFu & kPixelMask);
  CaptureRegion screen_region;
  ASSERT_TRUE(rig.capture.CaptureWindow(0, screen_region));
  EXPECT_EQ(screen_region.width, 1366) << "window 0 is the whole screen";
}

TEST(GlyphSearch, EveryOrderFindsItsOwnOccurrence) {
  Frame f(60, 40);
  f.Draw(10, 5, kGlyph, 0xFF0000);   // upper left
  f.Draw(40, 32, kGlyph, 0xFF0000);  // lower right, nearer the border
  const GlyphTemplate t = TemplateOf(kGlyph);
  ASSERT_EQ(t.elements[1], (std::array<int32_t, 3>{5, 4, 0}));
  ASSERT_EQ(t.elements[0], (std::array<int32_t, 3>{2, 2, 0}));
  // The candidate x (1-based) is one left of the glyph's first column, so the
  // report is the glyph's 0-based corner + offset + 1.
  struct Case {
    int order;
    ResultPoint at;
  };
  const Case cases[] = {{1, {10 + 3, 5 + 3}}, {2, {40 + 3, 32 + 3}}, {3, {10 + 3, 5 + 3}},
                        {4, {40 + 3, 32 + 3}}, {5, {40 + 3, 32 + 3}}, {9, {10 + 3, 5 + 3}}};
  for (const Case& c : cases) {
    ResultPoint r;
    ASSERT_TRUE(FindGlyphInPixels(f.p, t, Rgb(255, 0, 0), {}, c.order, &r)) << c.order;
    EXPECT_EQ(std::make_pair(r.x, r.y), std::make_pair(c.at.x, c.at.y)) << "order " << c.order;
  }
}

TEST(GlyphSearch, ColourRulesAndEarlyReturns) {
  Frame f(40, 30);
  f.Draw(5, 5, kGlyph, 0x44FF55);
  const GlyphTemplate t = TemplateOf(kGlyph);
  ResultPoint r{7, 7};
  EXPECT_TRUE(FindGlyphInPixels(f.p, t, -1, {}, 1, &r)) << "-1 takes the colour under the anchor";
  EXPECT_TRUE(FindGlyphInPixels(f.p, t, Rgb(68, 255, 85), {}, 1, &r));
  r = {7, 7};
  EXPECT_FALSE(FindGlyphInPixels(f.p, t, Rgb(255, 0, 0), {}, 1, &r));
  EXPECT_EQ(std::make_pair(r.x, r.y), std::make_pair(0, 0)) << "a scan without a match sets (0, 0)";

  Frame broken = f;
  broken.Put(7, 6, 0x000000);  // one glyph pixel off
  EXPECT_FALSE(FindGlyphInPixels(broken.p, t, -1, {}, 1, &r));

  struct Early {
    const char* why;
    PixelBuffer pixels;
    GlyphTemplate tmpl;
    CaptureRegion search;
  };
  GlyphTemplate two;
  two.elements = {{0, 0, 0}, {1, 1, 0}};
  const Early cases[] = {{"empty buffer", {}, t, {}}, {"no points", f.p, two, {}},
                         {"region starts outside", f.p, t, {40, 1, 5, 5}}};
  for (const Early& c : cases) {
    r = {7, 7};
    EXPECT_FALSE(FindGlyphInPixels(c.pixels, c.tmpl, -1, c.search, 1, &r)) << c.why;
    EXPECT_EQ(std::make_pair(r.x, r.y), std::make_pair(7, 7)) << c.why << ": result untouched";
  }
}

TEST(GlyphSearch, OnAWindowTheRegionOriginIsAdded) {
  platform::memory::PictureCapture platform;
  Frame f(80, 60, 0);
  f.Draw(20, 10, kGlyph, 0xFFFFFF);
  platform::memory::PictureCapture::Window w{{{0, 0, 80, 60}, {0, 0, 80, 60}, {}, {}}, f.p.pixels, true};
  platform.SetWindow(5, w);
  WindowCapture capture(platform);
  CaptureRegion region{1, 1, 80, 60};
  ResultPoint r;
  ASSERT_TRUE(FindGlyph(capture, 5, TemplateOf(kGlyph), -1, region, 2, &r));
  EXPECT_EQ(std::make_pair(r.x, r.y), std::make_pair(20 + 2 + 2, 10 + 2 + 2)) << "candidate + offset + 2";
  r = {3, 3};
  EXPECT_FALSE(FindGlyph(capture, 6, TemplateOf(kGlyph), -1, region, 2, &r));
  EXPECT_EQ(r.x, 3) << "no capture: untouched";
}

TEST(GlyphTemplate, SinglePixelSolidShapeAndOutline) {
  GlyphTemplate dot = TemplateOf({"#"});
  ASSERT_EQ(dot.elements.size(), 2u + 49u);
  EXPECT_EQ(dot.elements[1], (std::array<int32_t, 3>{7, 7, 0}));
  EXPECT_EQ(dot.elements[2], (std::array<int32_t, 3>{4, 4, 1})) << "the glyph pixel leads";
  int fg = 0;
  for (size_t i = 2; i < dot.elements.size(); ++i) fg += dot.elements[i][2];
  EXPECT_EQ(fg, 1);

  GlyphTemplate block = TemplateOf({"###", "###", "###"});
  EXPECT_EQ(block.elements[1], (std::array<int32_t, 3>{5, 5, 0})) << "halo: extent 2 larger";
  EXPECT_EQ(block.elements[0], (std::array<int32_t, 3>{1, 1, 0}));
  int bg = 0;
  for (size_t i = 2; i < block.elements.size(); ++i) {
    bg += block.elements[i][2] == 0;
    EXPECT_GE(block.elements[i][0], 1);
    EXPECT_LE(block.elements[i][0], 5);
  }
  EXPECT_EQ(bg, 12) << "3 left, 3 right, 3 above, 3 below";
  Frame f(20, 20, 0x202020);
  f.Draw(6, 6, {"###", "###", "###"}, 0x00FF00);
  ResultPoint r;
  EXPECT_TRUE(FindGlyphInPixels(f.p, block, -1, {}, 1, &r));
  f.Put(5, 7, 0x00FF00);  // the shape grows: the halo rejects it
  EXPECT_FALSE(FindGlyphInPixels(f.p, block, -1, {}, 1, &r));

  GlyphTemplate outline = TemplateOf(kGlyph);
  for (size_t i = 2; i < outline.elements.size(); ++i) {
    EXPECT_GE(outline.elements[i][0], 1);
    EXPECT_LE(outline.elements[i][0], 5);
    EXPECT_GE(outline.elements[i][1], 1);
    EXPECT_LE(outline.elements[i][1], 4);
  }
  auto first_fg = std::find_if(outline.elements.begin() + 2, outline.elements.end(), [](auto& e) { return e[2]; });
  EXPECT_EQ(*first_fg, (std::array<int32_t, 3>{1, 1, 1})) << "the top-left glyph pixel is the anchor";
}

// A 24-bit BMP of `shape`: '#' = `ink`, '+' = `other`, '.' = the key colour.
std::vector<uint8_t> Bmp(const std::vector<std::string>& shape, uint32_t ink, uint32_t other, uint32_t key) {
  const int32_t w = int32_t(shape[0].size()), h = int32_t(shape.size());
  const int32_t stride = (w * 3 + 3) & ~3;
  const uint32_t size = 54 + stride * h;
  std::vector<uint8_t> b(size, 0);
  auto le32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i)); };
  b[0] = 'B';
  b[1] = 'M';
  le32(2, size);
  le32(10, 54);
  le32(14, 40);
  le32(18, uint32_t(w));
  le32(22, uint32_t(h));
  b[26] = 1;
  b[28] = 24;
  for (int32_t r = 0; r < h; ++r)
    for (int32_t c = 0; c < w; ++c) {
      const char ch = shape[r][c];
      const uint32_t v = ch == '#' ? ink : ch == '+' ? other : key;
      uint8_t* p = &b[54 + size_t(h - 1 - r) * stride + c * 3];
      p[0] = v & 0xFF;
      p[1] = (v >> 8) & 0xFF;
      p[2] = (v >> 16) & 0xFF;
    }
  return b;
}

const std::vector<std::string> kButton = {"..####..", ".#+##+#.", "#++##++#", ".#+##+#.", "..####.."};

TEST(ImageTemplate, DamagedPicturesAreRefused) {
  const std::vector<uint8_t> good = Bmp(kButton, 0xC02020, 0xF0F0F0, 0x00FF00);
  ImageTemplate t;
  ASSERT_TRUE(BuildImageTemplate(&t, good, Rgb(0, 255, 0)));
  struct Case {
    const char* why;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"magic", [](auto& b) { b[0] = 'X'; }},
      {"info header 39", [](auto& b) { b[14] = 39; }},
      {"file size field", [](auto& b) { b[2] ^= 1; }},
      {"cut short", [](auto& b) { b.resize(b.size() - 4); }},
      {"8 bits", [](auto& b) { b[28] = 8; }},
      {"height -2^31", [](auto& b) { b[22] = b[23] = b[24] = 0, b[25] = 0x80; }},
      {"empty", [](auto& b) { b.clear(); }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    c.damage(bad);
    EXPECT_FALSE(BuildImageTemplate(&t, bad, Rgb(0, 255, 0))) << c.why;
    ResultPoint r;
    EXPECT_FALSE(FindImageInPixels(Frame(50, 50).p, t, {1, 1, 50, 50}, 1, &r)) << c.why;
  }
}

TEST(ImageTemplate, RunsCentreAndTieRule) {
  ImageTemplate t;
  ASSERT_TRUE(BuildImageTemplate(&t, Bmp(kButton, 0xC02020, 0xF0F0F0, 0x00FF00), Rgb(0, 255, 0)));
  EXPECT_FALSE(t.vertical);
  EXPECT_EQ(t.content.width, 8);
  EXPECT_EQ(std::make_pair(t.cx, t.cy), std::make_pair(4, 2));
  // Row changes: 2, 6, 4, 6, 2 -> runs 2, 4, 3, 1, 5 (ties: the upper row first).
  std::vector<int> order;
  for (const ImageRun& run : t.runs) order.push_back(run.index);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1, 5}));
  EXPECT_EQ(t.runs[0].first, 2);
  EXPECT_EQ(t.runs[0].span, 6);
}

TEST(ImageSearch, FindsTheCentreInEveryOrderWithTolerance) {
  ImageTemplate t;
  ASSERT_TRUE(BuildImageTemplate(&t, Bmp(kButton, 0xC02020, 0xF0F0F0, 0x00FF00), Rgb(0, 255, 0)));
  Frame f(100, 80, 0x303030);
  f.Draw(10, 8, kButton, 0xC02020, 0xF0F0F0);
  f.Draw(70, 60, kButton, 0xC02020, 0xF0F0F0);
  const CaptureRegion region{1, 1, 100, 80};
  struct Case {
    int order;
    ResultPoint at;
  };
  // Content box columns 10..17 (0-based) -> centre x = 1 + 4 + c with c = 9: 14.
  const Case cases[] = {{1, {14, 10}}, {2, {74, 62}}, {3, {14, 10}}, {4, {74, 62}}};
  for (const Case& c : cases) {
    ResultPoint r;
    ASSERT_TRUE(FindImageInPixels(f.p, t, region, c.order, &r)) << c.order;
    EXPECT_EQ(std::make_pair(r.x, r.y), std::make_pair(c.at.x, c.at.y)) << "order " << c.order;
  }
  ResultPoint r;
  EXPECT_FALSE(FindImageInPixels(f.p, t, region, 5, &r)) << "no ring order for pictures";

  // Key-colour pixels of the template never mismatch, whatever is under them.
  Frame noisy = f;
  noisy.Put(10, 8, 0x123456);
  EXPECT_TRUE(FindImageInPixels(noisy.p, t, region, 1, &r));
  // One 5-bit step (8) away still matches; two (16) do not.
  Frame near(40, 20, 0x303030), far(40, 20, 0x303030);
  for (size_t rr = 0; rr < kButton.size(); ++rr)
    for (size_t c = 0; c < kButton[rr].size(); ++c) {
      if (kButton[rr][c] == '.') continue;
      const uint32_t want = kButton[rr][c] == '#' ? 0xC02020 : 0xF0F0F0;
      near.Put(5 + int32_t(c), 5 + int32_t(rr), want - 0x080000);
      far.Put(5 + int32_t(c), 5 + int32_t(rr), want - 0x100000);
    }
  EXPECT_TRUE(FindImageInPixels(near.p, t, {1, 1, 40, 20}, 1, &r));
  r = {9, 9};
  EXPECT_FALSE(FindImageInPixels(far.p, t, {1, 1, 40, 20}, 1, &r));
  EXPECT_EQ(std::make_pair(r.x, r.y), std::make_pair(0, 0));
}

// Both searches report in their capture's frame: a capture of region
// (x, y, ...) has its first pixel at window point (x - 1, y - 1). A label and
// a picture centred on one window point come back there, the label 2 right of
// and below the picture, wherever the region starts.
TEST(SearchFrame, ALabelAndAPictureOnOneWindowPointComeBackTwoApartFromAnyOrigin) {
  const GlyphTemplate label = TemplateOf(kGlyph);  // centred 2 right of and below its top-left
  ImageTemplate picture;
  ASSERT_TRUE(BuildImageTemplate(&picture, Bmp(kButton, 0xC02020, 0xF0F0F0, 0x00FF00), Rgb(0, 255, 0)));
  ASSERT_EQ(std::make_pair(picture.cx, picture.cy), std::make_pair(4, 2));
  const int32_t wx = 40, wy = 30;  // the window point both are centred on
  const CaptureRegion regions[] = {{1, 1, 100, 80}, {12, 7, 60, 50}, {35, 22, 30, 20}};
  for (const CaptureRegion& region : regions) {
    SCOPED_TRACE(testing::Message() << "region from " << region.x << "," << region.y);
    const int32_t col = wx - (region.x - 1), row = wy - (region.y - 1);  // their buffer pixel
    Frame labels(region.width, region.height), pictures(region.width, region.height, 0x303030);
    labels.Draw(col - 2, row - 2, kGlyph, 0xFF0000);
    pictures.Draw(col - 4, row - 2, kButton, 0xC02020, 0xF0F0F0);
    const CaptureFrame frame = CaptureFrame::Of(region);
    ResultPoint at_label, at_picture;
    ASSERT_TRUE(FindGlyphInPixels(labels.p, label, Rgb(255, 0, 0), {}, 1, &at_label, frame));
    ASSERT_TRUE(FindImageInPixels(pictures.p, picture, frame, 1, &at_picture));
    EXPECT_EQ(std::make_pair(at_picture.x, at_picture.y), std::make_pair(wx, wy));
    EXPECT_EQ(std::make_pair(at_label.x, at_label.y), std::make_pair(wx + 2, wy + 2));
  }
}

TEST(TextTemplate, RefusalsLinesUnderlineAndSolidShapes) {
  platform::memory::BlockFonts fonts;
  GlyphTemplate t;
  EXPECT_FALSE(RenderTextTemplate(fonts, &t, "", "Blocks", -12));
  EXPECT_FALSE(RenderTextTemplate(fonts, &t, "AB", "", -12));
  EXPECT_FALSE(RenderTextTemplate(fonts, &t, "AB", "Blocks", 12)) << "a positive height is refused";
  EXPECT_FALSE(RenderTextTemplate(fonts, &t, "AB", "Blocks", 0));
  EXPECT_FALSE(RenderTextTemplate(fonts, &t, "AB", "Nothing", -12));
  EXPECT_FALSE(RenderTextTemplate(fonts, &t, "   ", "Blocks", -12)) << "nothing visible";
  EXPECT_TRUE(t.elements.empty());

  ASSERT_TRUE(RenderTextTemplate(fonts, &t, "AB", "Blocks", -12));
  EXPECT_EQ(t.elements[1], (std::array<int32_t, 3>{11, 9, 0})) << "the ink box: two 5-wide frames 1 apart, 9 high";
  EXPECT_EQ(t.elements[0], (std::array<int32_t, 3>{5, 4, 0}));

  ASSERT_TRUE(RenderTextTemplate(fonts, &t, "A\r\nB", "Blocks", -12));
  EXPECT_EQ(t.elements[1][1], 12 + 9) << "the second line one line height lower";
  EXPECT_EQ(t.elements[1][0], 5);

  ASSERT_TRUE(RenderTextTemplate(fonts, &t, "AB", "Blocks", -12, {false, false, true}));
  EXPECT_EQ(t.elements[1][1], 11) << "the underline row is part of the template";
  EXPECT_EQ(t.elements[1][0], 12);

  ASSERT_TRUE(RenderTextTemplate(fonts, &t, "AB", "Blocks", -12, {.character_extra = 3}));
  EXPECT_EQ(t.elements[1][0], 14);

  ASSERT_TRUE(RenderTextTemplate(fonts, &t, "■", "Blocks", -12));
  EXPECT_EQ(t.elements[1], (std::array<int32_t, 3>{7, 7, 0})) << "a solid block gets the halo";
}

}  // namespace
