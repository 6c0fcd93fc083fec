// The label sheet movie (tests/movies/LabelSheet.hx) in the program's game
// browser through Ruffle: the locator binds it, its filled squares capture at
// their exact colours, and the program's own capture and search find every
// catalog label of tests/movies/labels.txt in its colour at its place, as the
// chores would find them in the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "screen_test_support.h"
#include "program_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/ruffle_server.h"
#include "platform/qt/font_setup.h"
#include "recognition/pixel_buffer.h"
#include "screen/label_catalog.h"
#include "chores/ring_table.h"

namespace {

using screen_test::OnWorker;
using screen_test::Program;
using screen_test::WaitFor;

// One row of labels.txt.
struct SheetRow {
  std::string text;
  int px = 12;
  int r = 0, g = 0, b = 0;
  int x = 0, y = 0;
  std::string face = "宋体";
  bool half = false;  // drawn at x + 0.5
  bool box = false;   // a filled px x px square, no text

  int32_t Colour() const { return recognition::Rgb(r, g, b); }
  bool InCatalog() const {
    for (const screen::CatalogLabel& label : tasks::CatalogLabels())
      if (text == label.text && px == label.height) return true;
    return false;
  }
  // The width of the text in full-width characters of px pixels.
  int Width() const {
    int characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters * px;
  }
};

// The table the movie embeds, read from the source tree; an empty list when it cannot be read.
std::vector<SheetRow> ReadSheet() {
  std::ifstream in(CHENFAN_SOURCE_DIR "/tests/movies/labels.txt");
  std::vector<SheetRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    SheetRow row;
    std::string colour, word;
    fields >> row.text >> row.px >> colour >> row.x >> row.y;
    if (std::sscanf(colour.c_str(), "%d,%d,%d", &row.r, &row.g, &row.b) != 3) return {};
    while (fields >> word) {
      if (word.rfind("face=", 0) == 0) row.face = word.substr(5);
      row.half |= word == "half";
      row.box |= word == "box";
    }
    rows.push_back(row);
  }
  return rows;
}

// The stage's background, as the build gives it in the movie's header.
constexpr uint32_t kBackground = 0x182030;

// The movie in a game browser of the program, opened once for all the tests.
struct Sheet {
  std::vector<SheetRow> rows;
  QTemporaryDir site;
  std::unique_ptr<host::RuffleServer> server;
  host::GameBrowserWindow* browser = nullptr;
  platform::WindowHandle surface = 0;
  std::string trouble;  // why the sheet is not there to test
};

Sheet* OpenSheet() {
  auto* sheet = new Sheet;
  const auto fail = [&](std::string why) {
    sheet->trouble = std::move(why);
    return sheet;
  };
  sheet->rows = ReadSheet();
  if (sheet->rows.empty()) return fail("tests/movies/labels.txt could not be read");
  const testing::AssertionResult copied =
      screen_test::CopyMovie(QStringLiteral("label_sheet.swf"), sheet->site.filePath("sheet.swf"));
  if (!copied) return fail(copied.message());
  // Ruffle hands the movie's trace to the console; the page shows the sheet's line as its title.
  QFile page(sheet->site.filePath("sheet.html"));
  if (!page.open(QIODevice::WriteOnly)) return fail("the page could not be written");
  // CHENFAN_SHEET_RENDERER asks Ruffle for a renderer ("webgl", "canvas").
  const QByteArray renderer = qgetenv("CHENFAN_SHEET_RENDERER");
  page.write("<!DOCTYPE html><html><head><script>"
             "window.RufflePlayer = window.RufflePlayer || {};"
             "window.RufflePlayer.config = Object.assign(window.RufflePlayer.config || {}, {logLevel: 'info'" +
             (renderer.isEmpty() ? QByteArray() : ", preferredRenderer: '" + renderer + "'") + "});"
             "for (const k of ['log', 'info', 'debug', 'warn']) { const f = console[k];"
             "  console[k] = (...a) => { const t = a.join(' ');"
             "    const m = t.match(/LabelSheet: \\d+ fields/); if (m) document.title = m[0]; f.apply(console, a); }; }"
             "</script></head><body style='margin:0'><embed src='sheet.swf' width='1000' height='600'></body></html>");
  page.close();
  sheet->server = std::make_unique<host::RuffleServer>(sheet->site.path());
  if (!sheet->server->Start()) return fail("the page server did not start");

  platform::WindowHandle before = 0;
  sheet->browser =
      screen_test::OpenGameBrowser(1, (sheet->server->BaseUrl() + "sheet.html").toStdString(), &before);
  if (!sheet->browser) return fail("no game browser opened");
  if (!WaitFor([&] { return screen_test::BoundAnew(before, "1000"); }, 30000))
    return fail("the locator did not bind the movie");
  sheet->surface = Program().Game().GameWindowHandle;
  if (!WaitFor([&] { return sheet->browser->View()->title().startsWith("LabelSheet:"); }, 30000))
    return fail("the movie did not run (no trace)");
  return sheet;
}

class LabelSheet : public testing::Test {
 protected:
  static void TearDownTestSuite() {
    if (sheet_ && sheet_->browser) screen_test::CloseBrowser(sheet_->browser);
  }

  void SetUp() override {
    SCREEN_TEST_NEEDS_RUFFLE();
    SCREEN_TEST_NEEDS_MOVIE("label_sheet.swf");
    if (!sheet_) sheet_ = OpenSheet();
    ASSERT_EQ(sheet_->trouble, "");
  }

  // The stage's pixels exactly as captured (0x00RRGGBB), row by row.
  static std::vector<uint32_t> CaptureStage() {
    std::optional<platform::CapturedImage> image;
    OnWorker([&] {
      recognition::CaptureRegion whole{1, 1, 1000, 600};
      image = Program().Capture().CaptureWindow(sheet_->surface, whole);
    });
    std::vector<uint32_t> pixels;
    if (!image || image->depth != 32 || image->width < 1000 || image->height < 600) return pixels;
    pixels.resize(1000 * 600);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 1000; ++x) {
        const uint8_t* p = &image->bytes[size_t(y) * image->stride + size_t(x) * 4];
        pixels[size_t(y) * 1000 + x] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
      }
    }
    return pixels;
  }

  static Sheet* sheet_;
};

Sheet* LabelSheet::sheet_ = nullptr;

uint32_t PixelOf(const SheetRow& row) { return uint32_t(row.r) << 16 | uint32_t(row.g) << 8 | uint32_t(row.b); }

TEST_F(LabelSheet, PlaysBoundAtTheStageSizeWithEveryFieldOfTheTable) {
  EXPECT_EQ(Program().Windows().ClassName(sheet_->surface), "MacromediaFlashPlayerActiveX");
  EXPECT_TRUE(WaitFor([&] { return Program().Panel().Text("标签6") == "600"; }, 5000));
  int fields = 0;
  for (const SheetRow& row : sheet_->rows) fields += !row.box;
  EXPECT_EQ(sheet_->browser->View()->title().toStdString(), "LabelSheet: " + std::to_string(fields) + " fields")
      << "the movie read the same table";
  // The renderer Ruffle draws with: its canvas takes a 2D context or a WebGL one.
  QString drawn;
  sheet_->browser->View()->page()->runJavaScript(
      "(() => { const p = document.querySelector('ruffle-embed, ruffle-object, ruffle-player');"
      "  const c = p && p.shadowRoot && p.shadowRoot.querySelector('canvas');"
      "  if (!c) return 'none';"
      "  return c.getContext('2d') ? 'canvas' : (c.getContext('webgl2') || c.getContext('webgl')) ? 'webgl' : 'other'; })()",
      [&](const QVariant& v) { drawn = v.toString(); });
  ASSERT_TRUE(WaitFor([&] { return !drawn.isEmpty(); }, 5000));
  screen_test::Measure("Ruffle renderer: %s", drawn.toUtf8().constData());
  if (const QByteArray asked = qgetenv("CHENFAN_SHEET_RENDERER"); !asked.isEmpty()) {
    EXPECT_EQ(drawn.toStdString(), asked.toStdString()) << "the renderer asked for";
  }
}

// Latin text needs no device font of ours: every "OK" field draws something.
TEST_F(LabelSheet, LatinTextDraws) {
  std::vector<uint32_t> stage;
  ASSERT_TRUE(WaitFor([&] { stage = CaptureStage(); return !stage.empty() && stage[0] == kBackground; }, 20000))
      << "the stage's background";
  int latin = 0;
  for (const SheetRow& row : sheet_->rows) {
    if (row.text != "OK") continue;
    ++latin;
    int inked = 0;
    for (int y = row.y; y < row.y + row.px; ++y)
      for (int x = row.x; x < row.x + row.Width(); ++x) inked += stage[size_t(y) * 1000 + x] != kBackground;
    screen_test::Measure("\"OK\" in %s: %d pixels drawn", row.face.c_str(), inked);
    EXPECT_GE(inked, 10) << "\"OK\" in " << row.face;
  }
  EXPECT_EQ(latin, 3);
}

// The filled squares come back at exactly their greys and places; the grey
// glyphs (the text colour path) are counted.
TEST_F(LabelSheet, TheGreyRampCapturesAtTheExactGreys) {
  std::vector<uint32_t> stage;
  ASSERT_TRUE(WaitFor([&] { stage = CaptureStage(); return !stage.empty() && stage[0] == kBackground; }, 20000));
  const auto at = [&](int x, int y) { return stage[size_t(y) * 1000 + x]; };
  int boxes = 0, glyphs = 0, glyphs_exact = 0;
  for (const SheetRow& row : sheet_->rows) {
    if (row.box) {
      ++boxes;
      const uint32_t grey = PixelOf(row);
      const int last = row.px - 1;
      EXPECT_EQ(at(row.x, row.y), grey) << "top-left of the square of grey " << row.r;
      EXPECT_EQ(at(row.x + last, row.y + last), grey) << "bottom-right of the square of grey " << row.r;
      EXPECT_EQ(at(row.x - 1, row.y - 1), kBackground) << "outside the square of grey " << row.r;
      EXPECT_EQ(at(row.x + row.px, row.y + row.px), kBackground) << "outside the square of grey " << row.r;
    } else if (row.text == "田") {
      ++glyphs;
      bool exact = false;
      for (int y = row.y; y < row.y + row.px; ++y)
        for (int x = row.x; x < row.x + row.px; ++x) exact |= at(x, y) == PixelOf(row);
      glyphs_exact += exact;
    }
  }
  EXPECT_EQ(boxes, 64);
  screen_test::Measure("grey glyphs drawn in their exact grey: %d of %d", glyphs_exact, glyphs);
}

// Each catalog label drawn at a whole pixel in 宋体, searched as a chore
// searches it: FindLabel in its colour, in a small region around its place.
TEST_F(LabelSheet, EveryWholePixelLabelIsFoundInItsColourAtItsPlace) {
  // The movie draws before the player has loaded the device font its Chinese
  // fields need; they show once it has: wait for the first label's ink.
  const SheetRow& first = sheet_->rows.front();
  const auto first_inked = [&] {
    const std::vector<uint32_t> stage = CaptureStage();
    if (stage.empty() || stage[0] != kBackground) return false;
    for (int y = first.y; y < first.y + first.px + 4; ++y)
      for (int x = first.x; x < first.x + first.Width(); ++x)
        if (stage[size_t(y) * 1000 + x] != kBackground) return true;
    return false;
  };
  ASSERT_TRUE(WaitFor(first_inked, 20000)) << first.text << " never drawn: is the device font served?";
  struct Outcome {
    const SheetRow* row;
    bool found = false, placed = false;
    double ms = 0;
  };
  std::vector<Outcome> outcomes;
  for (const SheetRow& row : sheet_->rows)
    if (!row.box && row.InCatalog()) outcomes.push_back({&row});
  OnWorker([&] {
    for (Outcome& o : outcomes) {
      const SheetRow& row = *o.row;
      const game::SearchRegion near{row.x - 3, row.y - 3, row.Width() + 8, row.px + 8};
      QElapsedTimer clock;
      clock.start();
      const std::optional<game::GamePoint> at = Program().Screen().FindLabel(row.text, game::Colour{row.Colour()}, near,
                                                                               game::ScanOrder::kTopDown);
      o.ms = double(clock.nsecsElapsed()) / 1e6;
      if (!at) continue;
      o.found = true;
      // The reported point is the template's offset into the text's glyph box,
      // found 3 px down from the place (the text field's 2-px gutter, and the
      // device font's ascent, the stand-in face's 12, a pixel below the top of
      // the box the template is drawn in) and 1 px right (2 px for a label whose
      // first character, such as 升, 占 or 竞, Ruffle sets a pixel further in).
      // A font placed a pixel off vertically fails here.
      const auto& offset = Program().Catalog().Glyph(row.text).elements[0];
      const int dx = at->x - (row.x + offset[0]), dy = at->y - (row.y + offset[1]);
      o.placed = (dx == 1 || dx == 2) && dy == 3;
    }
  });

  const auto tally = [&](const char* what, auto chosen) {
    int found = 0, placed = 0;
    std::vector<double> ms;
    for (const Outcome& o : outcomes) {
      if (!chosen(*o.row)) continue;
      found += o.found;
      placed += o.placed;
      ms.push_back(o.ms);
    }
    const int all = static_cast<int>(ms.size());
    std::sort(ms.begin(), ms.end());
    screen_test::Measure("%s: %d found of %d, %d at their place; capture + search median %.2f ms, slowest %.2f ms",
                         what, found, all, placed, all ? ms[ms.size() / 2] : 0.0, all ? ms.back() : 0.0);
    return std::pair{placed, all};
  };
  const auto whole_12px = [](const SheetRow& r) { return r.px == 12 && !r.half && r.face == "宋体"; };
  tally("14-px labels", [](const SheetRow& r) { return r.px == 14; });
  tally("12-px labels half a pixel off the grid", [](const SheetRow& r) { return r.half; });
  tally("12-px labels in SimSun or _sans", [](const SheetRow& r) { return r.face != "宋体"; });
  const auto [placed, all] = tally("whole-pixel 12-px labels in 宋体", whole_12px);

  // To see what was drawn: CHENFAN_SHEET_PNG=file.png saves the stage as captured.
  if (const QString png = qEnvironmentVariable("CHENFAN_SHEET_PNG"); !png.isEmpty()) {
    std::vector<uint32_t> stage = CaptureStage();
    if (!stage.empty()) {
      QImage(reinterpret_cast<const uchar*>(stage.data()), 1000, 600, QImage::Format_RGB32).save(png);
    }
  }

  // THE ASSERTION THIS SHEET IS FOR: every whole-pixel 12-px label is found in
  // its colour at its place. It holds only once Ruffle draws 宋体 as the game's
  // bitmap Song; without that face Ruffle draws no Chinese text at all.
  EXPECT_GE(all, 40);
  for (const Outcome& o : outcomes) {
    if (!whole_12px(*o.row)) continue;
    EXPECT_TRUE(o.placed) << o.row->text << " in " << o.row->r << "," << o.row->g << "," << o.row->b << " at "
                          << o.row->x << "," << o.row->y << (o.found ? ": found elsewhere" : ": not found");
  }
  EXPECT_EQ(placed, all);
}

}  // namespace

int main(int argc, char** argv) {
  platform::qt::UseShippedFontConfig(CHENFAN_FONTS_CONF);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  screen_test::EndTestProcess(RUN_ALL_TESTS());
}
