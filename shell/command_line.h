// The program's command line: the options it knows, --help and --version, and
// a clear word on anything else. Read before Qt starts, so that a mistyped
// option never opens a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/player_profile.h"

namespace shell {

inline constexpr const char* kProgramVersion = "1.0.0";

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  std::string error;  // for Error: what was wrong, one line

  std::string notice_url;     // --notice-url URL
  std::string font;           // --font FILE
  std::string go;             // --go ADDRESS
  bool practice = false;      // --practice
  bool timings = false;       // --timings
  bool new_instance = false;  // --new-instance: start even when one is running
  int stuck_minutes = 5;      // --stuck-minutes N (1..1440)
  std::string state_dir;      // --state-dir DIR: the saved log and stuck bundles
  std::optional<ProfileName> profile;  // --profile NAME: this account's own files and window titles
  // Qt's own options (-platform NAME, -display NAME, ...), handed on to Qt as they came.
  std::vector<std::string> qt_args;
};

// `args` without the program's name. Options take their value as the next
// argument or after "=" (--go=ADDRESS).
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText(const std::string& program);

}  // namespace shell
