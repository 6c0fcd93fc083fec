// Label text drawn with Qt Gui, without anti-aliasing, for building the
// templates the recognition matches the game's labels against.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/fonts.h"

namespace platform::qt {

// Needs a QGuiApplication (or QApplication) to exist; may then be used from
// any thread. Qt's fonts and a QPainter on a QImage work off the GUI thread,
// but registering font files does not, so every call runs under one lock.
//
// FontSpec::face is a family name, or the path of a font file (it contains a
// '/' or '\\', or ends with a font file extension such as .ttf, .ttc, .otf,
// .pcf or .fon). A file is registered once and its first family is used; a
// file that cannot be registered makes Measure and Draw return nothing. A
// family name always resolves: Qt falls back to some installed face, which
// Describe reports.
class QtFonts : public Fonts {
 public:
  std::optional<TextSize> Measure(const FontSpec& font, const std::string& utf8,
                                  int32_t character_extra) override;
  std::optional<std::vector<uint32_t>> Draw(const FontSpec& font, int32_t width, int32_t height,
                                            const std::vector<PlacedLine>& lines,
                                            int32_t character_extra) override;
  // FaceReport::file is the file fontconfig picks for the family at the
  // asked pixel size (the one Qt draws from), or the font file itself.
  FaceReport Describe(const FontSpec& font) override;
  std::optional<int32_t> Ascent(const FontSpec& font) override;

 private:
  // The family to ask Qt for (UTF-8), or nothing when `face` is a font file
  // that cannot be registered. Called with mutex_ held.
  std::optional<std::string> FamilyFor(const std::string& face);

  std::mutex mutex_;
  // Font file path -> its first family, or "" when the file failed to load.
  std::map<std::string, std::string> file_families_;
};

// "" when `report` is a 1-bit bitmap Song face (at the height it was made
// for, `pixel_height`); otherwise a warning for the player, in Chinese and
// English, that labels will not be recognised, with what to do about it.
std::string FontWarning(const platform::FaceReport& report, int pixel_height);

}  // namespace platform::qt
