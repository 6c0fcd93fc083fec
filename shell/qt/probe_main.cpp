// chenfan-probe: runs one of the program's searches on a screenshot, or shows
// the template a text becomes, so a player or developer can see why a chore
// does not find something.
//
//   chenfan-probe find SHOT.png (--label TEXT | --picture NAME) [--colour -1|R,G,B]
//                 [--region X,Y,W,H] [--order 1..5] [--font FACE_OR_FILE]
//   chenfan-probe render TEXT OUT.png [--height 12] [--font FACE_OR_FILE]
//   chenfan-probe check SHOT.png [--font FACE_OR_FILE] [--pictures DIR]
//   chenfan-probe device-font OUT.swf [--font FACE_OR_FILE]
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <filesystem>

#include "assets/embedded_pictures.h"
#include "host/device_font.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/qt_fonts.h"
#include "recognition/glyph_search.h"
#include "recognition/image_search.h"
#include "recognition/text_colour.h"
#include "recognition/text_template.h"
#include "shell/colour_text.h"
#include "shell/user_pictures.h"
#include "screen/catalog_check.h"
#include "screen/label_catalog.h"
#include "chores/ring_table.h"

namespace {

int Usage(const char* why) {
  std::fprintf(stderr,
               "%s\nusage:\n  chenfan-probe find SHOT.png (--label TEXT | --picture NAME) [--colour -1|R,G,B]\n"
               "                [--region X,Y,W,H] [--order 1..5] [--font FACE_OR_FILE]\n"
               "  chenfan-probe render TEXT OUT.png [--height 12] [--font FACE_OR_FILE]\n"
               "  chenfan-probe check SHOT.png [--font FACE_OR_FILE] [--pictures DIR]\n"
               "  chenfan-probe device-font OUT.swf [--font FACE_OR_FILE]\n",
               why);
  return 2;
}

recognition::PixelBuffer PixelsOf(const QImage& source) {
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  recognition::PixelBuffer p{img.width(), img.height(), {}};
  p.pixels.reserve(size_t(img.width()) * img.height());
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) p.pixels.push_back(row[x] & recognition::kPixelMask);
  }
  return p;
}

std::optional<std::span<const uint8_t>> Shipped(std::string_view name) {
  const assets::EmbeddedFile* f = assets::FindPicture(name);
  if (!f) return std::nullopt;
  return std::span<const uint8_t>(f->data, f->size);
}

}  // namespace

int main(int argc, char** argv) {
  const auto exe_dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  platform::qt::UseShippedFontConfig((exe_dir / "assets/fonts/fonts.conf").string());
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser cli;
  cli.addPositionalArgument("command", "find or render");
  cli.addOptions({{"label", "label text", "TEXT"},        {"picture", "picture name", "NAME"},
                  {"colour", "-1 or R,G,B", "COLOUR", "-1"}, {"region", "X,Y,W,H", "REGION"},
                  {"order", "scan order 1..5", "N", "2"},  {"font", "face or font file", "FONT", "宋体"},
                  {"height", "character height", "PX", "12"},
                  {"pictures", "the player's own pictures (default: the per-user folder)", "DIR"}});
  cli.process(app);
  const QStringList args = cli.positionalArguments();
  if (args.isEmpty()) return Usage("no command");
  platform::qt::QtFonts fonts;
  const std::string face = cli.value("font").toStdString();
  for (int h : {12, 14}) {
    const std::string warning = platform::qt::FontWarning(fonts.Describe({face, h}), h);
    if (!warning.empty()) {
      std::fprintf(stderr, "%s\n", warning.c_str());
      break;
    }
  }

  if (args[0] == "render") {
    if (args.size() != 3) return Usage("render needs TEXT and OUT.png");
    recognition::GlyphTemplate t;
    if (!recognition::RenderTextTemplate(fonts, &t, args[1].toStdString(), face, -cli.value("height").toInt())) {
      std::printf("nothing to render\n");
      return 1;
    }
    // Glyph points white, the points that must differ grey, on black.
    QImage out(t.elements[1][0] + 2, t.elements[1][1] + 2, QImage::Format_RGB32);
    out.fill(Qt::black);
    for (size_t i = 2; i < t.elements.size(); ++i)
      out.setPixel(t.elements[i][0], t.elements[i][1], t.elements[i][2] ? qRgb(255, 255, 255) : qRgb(90, 90, 90));
    out.save(args[2]);
    std::printf("template: %zu points, extent %d x %d, offset %d, %d; written to %s\n", t.elements.size() - 2,
                t.elements[1][0], t.elements[1][1], t.elements[0][0], t.elements[0][1], qPrintable(args[2]));
    return 0;
  }

  if (args[0] == "device-font") {
    // Ruffle's device font as the program builds it, with what it costs.
    if (args.size() != 2) return Usage("device-font needs OUT.swf");
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point from) {
      return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    std::string labels;
    for (const screen::CatalogLabel& label : tasks::CatalogLabels()) labels += label.text;
    const std::vector<char32_t> codes = host::DeviceFontCodePoints(labels);
    const platform::FontSpec font{.face = face, .pixel_height = 12};
    std::string error;
    const Clock::time_point start = Clock::now();
    const std::optional<host::Strike> strike = host::ReadStrike(fonts, font, codes, &error);
    if (!strike) return Usage(error.c_str());
    const double drawn = ms(start);
    const Clock::time_point packing = Clock::now();
    const auto plain = host::BuildDeviceFontSwf(*strike, host::kDeviceFontNames, false, &error);
    const double plain_ms = ms(packing);
    const Clock::time_point compressing = Clock::now();
    const auto packed = host::BuildDeviceFontSwf(*strike, host::kDeviceFontNames, true, &error);
    const double packed_ms = ms(compressing);
    if (!plain || !packed) return Usage(error.c_str());
    size_t rects = 0;
    for (const host::StrikeGlyph& g : strike->glyphs) rects += g.rects.size();
    std::ofstream(args[1].toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(packed->data()), static_cast<std::streamsize>(packed->size()));
    std::printf("face file %s\n%zu glyphs, %zu rectangles, ascent %d, descent %d\n"
                "glyphs read in %.0f ms; SWF %zu bytes in %.0f ms, compressed %zu bytes in %.0f ms; written to %s\n",
                fonts.Describe(font).file.c_str(), strike->glyphs.size(), rects, strike->ascent, strike->descent,
                drawn, plain->size(), plain_ms, packed->size(), packed_ms, qPrintable(args[1]));
    return 0;
  }

  if (args[0] == "check") {
    // Every label and picture of the catalog on one screenshot: which work there.
    if (args.size() != 2) return Usage("check needs SHOT.png");
    const QImage shot(args[1]);
    if (shot.isNull()) return Usage("the screenshot cannot be read (PNG or BMP)");
    const std::string dir = cli.isSet("pictures") ? cli.value("pictures").toStdString()
                                                   : shell::UserPictureDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    shell::UserPictures pictures(dir, Shipped, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    screen::GameLabelCatalog catalog;
    catalog.Build(fonts, face, tasks::CatalogLabels(), pictures.Source());
    int found = 0;
    for (const screen::CheckResult& r : screen::CheckCatalog(catalog, PixelsOf(shot))) {
      std::printf("%s\n", screen::CheckLine(r).c_str());
      found += r.found;
    }
    std::printf("%d found\n", found);
    return 0;
  }

  if (args[0] != "find" || args.size() != 2) return Usage("find needs SHOT.png");
  const QImage shot(args[1]);
  if (shot.isNull()) return Usage("the screenshot cannot be read (PNG or BMP)");
  const recognition::PixelBuffer pixels = PixelsOf(shot);
  recognition::CaptureRegion region{1, 1, pixels.width, pixels.height};
  if (cli.isSet("region")) {
    const QStringList r = cli.value("region").split(',');
    if (r.size() != 4) return Usage("--region wants X,Y,W,H");
    region = {r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
  }
  const int order = cli.value("order").toInt();
  screen::GameLabelCatalog catalog;
  catalog.Build(fonts, face, tasks::CatalogLabels(), Shipped);
  recognition::ResultPoint at;
  bool found = false;
  if (cli.isSet("label") || (cli.isSet("picture") && catalog.Glyph(cli.value("picture").toStdString()).Usable())) {
    const std::string name = (cli.isSet("label") ? cli.value("label") : cli.value("picture")).toStdString();
    const std::optional<int32_t> colour = shell::ParseColourText(cli.value("colour").toStdString());
    if (!colour) return Usage("--colour wants -1 or R,G,B with each of R, G and B from 0 to 255");
    // A text outside the catalog is rendered the way the catalog renders its labels.
    recognition::GlyphTemplate t = catalog.Glyph(name);
    if (!t.Usable() && !recognition::RenderTextTemplate(fonts, &t, name, face, -cli.value("height").toInt()))
      return Usage("the label renders to nothing");
    // The game's Flash player may draw the text one lower in each channel.
    for (const int32_t c : recognition::LabelColours(*colour)) {
      found = recognition::FindGlyphInPixels(pixels, t, c, {}, order, &at, recognition::CaptureFrame::Of(region));
      if (found) break;
    }
  } else if (cli.isSet("picture")) {
    const auto& t = catalog.Picture(cli.value("picture").toStdString());
    if (t.runs.empty()) return Usage("no such picture");
    found = recognition::FindImageInPixels(pixels, t, region, order, &at);
  } else {
    return Usage("find needs --label or --picture");
  }
  if (found) {
    std::printf("found at %d,%d\n", at.x, at.y);
    return 0;
  }
  std::printf("not found\n");
  return 1;
}
