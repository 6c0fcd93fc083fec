#include "platform/qt/qt_fonts.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace platform::qt {
namespace {

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - suffix.size());
  return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// Whether FontSpec::face names a font file rather than a family.
bool LooksLikeFontFile(const std::string& face) {
  if (face.find('/') != std::string::npos || face.find('\\') != std::string::npos) return true;
  static constexpr std::array<std::string_view, 14> kExtensions = {
      ".ttf", ".ttc", ".otf", ".otc", ".pcf", ".pcf.gz", ".bdf",
      ".fon", ".fnt", ".pfa", ".pfb", ".woff", ".woff2", ".dfont"};
  return std::any_of(kExtensions.begin(), kExtensions.end(),
                     [&](std::string_view extension) { return EndsWithNoCase(face, extension); });
}

// The font the game's labels are drawn with: a single pixel size, one bit per
// pixel, bitmap strikes preferred, no kerning (Windows' text output, which
// the game's labels come from, does not kern).
QFont MakeFont(const std::string& family, const FontSpec& asked, int32_t character_extra) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(std::max(1, asked.pixel_height));
  font.setWeight(asked.bold ? QFont::Bold : QFont::Normal);
  font.setItalic(asked.italic);
  font.setUnderline(asked.underline);
  font.setStrikeOut(asked.strike_out);
  font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferBitmap));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  if (character_extra != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, character_extra);
  return font;
}

// Whether an sfnt face carries a 1-bit embedded bitmap strike of exactly
// `pixel_height` pixels per em (the EBLC table). The Windows SimSun file is
// such a face: outlines plus 1-bit strikes for the small sizes, and FreeType
// draws from the strike when one exists at the asked size.
bool HasOneBitStrike(const QFont& font, int pixel_height) {
  const QByteArray table = QRawFont::fromFont(font).fontTable("EBLC");
  // Header: version (4 bytes), number of strikes (4 bytes); then one 48-byte
  // record per strike with ppemX, ppemY and bitDepth at offsets 44, 45, 46.
  constexpr qsizetype kHeader = 8, kRecord = 48;
  if (table.size() < kHeader) return false;
  const auto* data = reinterpret_cast<const uchar*>(table.constData());
  const quint32 strikes = qFromBigEndian<quint32>(data + 4);
  for (quint32 i = 0; i < strikes; ++i) {
    const qsizetype at = kHeader + static_cast<qsizetype>(i) * kRecord;
    if (at + kRecord > table.size()) break;
    const int ppem_y = data[at + 45];
    const int bit_depth = data[at + 46];
    if (ppem_y == pixel_height && bit_depth == 1) return true;
  }
  return false;
}

// A Song (Ming) style face by its name: Latin names containing "Song", "Sung"
// or "Ming", or "SimSun" (case ignored), and Chinese names containing 宋 or 明.
// Covers SimSun, NSimSun, 宋体, 新宋体, WenQuanYi Bitmap Song, AR PL UMing,
// AR PL SungtiL, MingLiU. Faces named only "Serif" (Noto Serif CJK, Source
// Han Serif) are not recognised as Song faces.
bool LooksLikeSong(const QString& family) {
  static const QStringList kMarks = {QStringLiteral("song"), QStringLiteral("sung"),
                                     QStringLiteral("ming"), QStringLiteral("simsun"),
                                     QStringLiteral("宋"), QStringLiteral("明")};
  const QString lower = family.toLower();
  return std::any_of(kMarks.begin(), kMarks.end(),
                     [&](const QString& mark) { return lower.contains(mark); });
}

// The file fontconfig matches for `family` at `pixel_height` pixels, as Qt's
// font database on X11 asks it; empty when nothing matches.
std::string FontconfigFile(const std::string& family, int pixel_height) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixel_height);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
    file = reinterpret_cast<const char*>(path);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

std::optional<std::string> QtFonts::FamilyFor(const std::string& face) {
  if (!LooksLikeFontFile(face)) return face;
  auto known = file_families_.find(face);
  if (known == file_families_.end()) {
    std::string family;
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(face));
    if (id >= 0) {
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) family = families.front().toStdString();
    }
    known = file_families_.emplace(face, family).first;
  }
  if (known->second.empty()) return std::nullopt;
  return known->second;
}

std::optional<TextSize> QtFonts::Measure(const FontSpec& font, const std::string& utf8,
                                         int32_t character_extra) {
  std::lock_guard lock(mutex_);
  const std::optional<std::string> family = FamilyFor(font.face);
  if (!family) return std::nullopt;
  // The extra space is added per character, as Windows does, rather than
  // through QFont's letter spacing, so the plain advance is measured.
  const QFontMetrics metrics(MakeFont(*family, font, 0));
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  TextSize size;
  size.width = metrics.horizontalAdvance(text) +
               character_extra * static_cast<int32_t>(text.size());
  size.height = metrics.height();
  return size;
}

std::optional<std::vector<uint32_t>> QtFonts::Draw(const FontSpec& font, int32_t width,
                                                   int32_t height,
                                                   const std::vector<PlacedLine>& lines,
                                                   int32_t character_extra) {
  std::lock_guard lock(mutex_);
  const std::optional<std::string> family = FamilyFor(font.face);
  if (!family) return std::nullopt;
  if (width <= 0 || height <= 0) return std::vector<uint32_t>();

  const QFont qfont = MakeFont(*family, font, character_extra);
  const int ascent = QFontMetrics(qfont).ascent();
  QImage canvas(width, height, QImage::Format_RGB32);
  canvas.fill(QColor(0, 0, 0));
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(qfont);
    painter.setPen(QColor(255, 0, 0));
    for (const PlacedLine& line : lines) {
      const QString text =
          QString::fromUtf8(line.utf8.data(), static_cast<qsizetype>(line.utf8.size()));
      // drawText places the baseline; the line's position is its top-left.
      painter.drawText(QPointF(line.x, line.y + ascent), text);
    }
  }

  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    uint32_t* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) out[x] = static_cast<uint32_t>(row[x]) & 0x00FFFFFFu;
  }
  return pixels;
}

FaceReport QtFonts::Describe(const FontSpec& font) {
  std::lock_guard lock(mutex_);
  FaceReport report;
  const std::optional<std::string> family = FamilyFor(font.face);
  if (!family) return report;
  const QFont qfont = MakeFont(*family, font, 0);
  const QFontInfo info(qfont);
  const QString used = info.family();
  report.family = used.toStdString();
  // A bitmap-only face counts when Qt found a strike of exactly the asked
  // height (otherwise it would draw the nearest strike, at the wrong size).
  // An outline face counts when it embeds a 1-bit strike of that height.
  const bool bitmap_only =
      !QFontDatabase::isScalable(used) && !QFontDatabase::isSmoothlyScalable(used);
  report.bitmap = bitmap_only ? info.pixelSize() == font.pixel_height
                              : HasOneBitStrike(qfont, font.pixel_height);
  report.song = LooksLikeSong(used);
  report.file = LooksLikeFontFile(font.face) ? font.face : FontconfigFile(used.toStdString(), font.pixel_height);
  return report;
}

std::optional<int32_t> QtFonts::Ascent(const FontSpec& font) {
  std::lock_guard lock(mutex_);
  const std::optional<std::string> family = FamilyFor(font.face);
  if (!family) return std::nullopt;
  return QFontMetrics(MakeFont(*family, font, 0)).ascent();
}

std::string FontWarning(const platform::FaceReport& report, int pixel_height) {
  if (report.bitmap && report.song) return "";
  const std::string got = report.family.empty() ? std::string("?") : report.family;
  const std::string px = std::to_string(pixel_height);
  return "标签字体不是 " + px + " 像素的点阵宋体（实际为 " + got +
         "）：游戏标签将无法识别。请安装 xfonts-wqy 或用 --font 指定游戏的宋体字体文件。 / "
         "The label face is not a 1-bit " + px + "-px Song face (got " + got +
         "): game labels will not be recognised. Install xfonts-wqy or point --font at the "
         "game's SimSun file.";
}

}  // namespace platform::qt
