// The program's own per-user choices, kept apart from the settings file that
// Windows installations share: $XDG_CONFIG_HOME/chenfan/chenfan.conf (by
// default ~/.config/chenfan/chenfan.conf), lines "key = value", "#" comments.
#pragma once

#include <string>

namespace shell {

struct UserConfig {
  std::string font;  // "font": the game's own font file (or a face name) for the labels; "" = the stand-in
};

std::string UserConfigPath(const char* xdg_config_home, const char* home);

// The choices in the file at `path`; defaults for a missing or unreadable
// file; unknown keys and lines without "=" are ignored.
UserConfig ReadUserConfig(const std::string& path);

}  // namespace shell
