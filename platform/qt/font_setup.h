// Activates the fontconfig set-up the program ships (assets/fonts/fonts.conf),
// which maps the game's Song face names to a 1-bit bitmap Song face.
#pragma once

#include <string>

namespace platform::qt {

// Points FONTCONFIG_FILE at `conf_path` when that file exists and the variable
// is not already set (a set variable is the user's choice and is kept).
// fontconfig reads the variable once, when first used, so call this at the
// start of main, before the QApplication is constructed.
void UseShippedFontConfig(const std::string& conf_path);

}  // namespace platform::qt
