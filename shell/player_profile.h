// Profiles: one program per game account on the same machine. A profile is a
// name the player gives with --profile; each has its own settings file, saved
// log, stuck reports and practice pages, in a folder of its own named after
// it. Without a profile every file stays where it always was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/settings_file.h"

namespace shell {

// A profile name that has passed the rule below; the only way to one is
// Parse, so a name that could change which folder is written never reaches a path.
class ProfileName {
 public:
  static constexpr size_t kMaxCharacters = 32;

  // Letters, digits, Chinese characters (CJK ideographs), "-", "_" and ".",
  // 1 to 32 characters, not starting with "." or "-", valid UTF-8. Otherwise
  // nullopt, and `problem` (when given) says what is wrong in one line.
  static std::optional<ProfileName> Parse(std::string_view text, std::string* problem = nullptr);

  const std::string& Text() const { return text_; }

 private:
  explicit ProfileName(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

// Where one program keeps what it writes.
struct ProfileLocations {
  SettingsPaths settings;
  std::string state_dir;     // the saved log and the stuck reports
  std::string practice_dir;  // the practice game's pages
  std::string title_suffix;  // ends the panel's and the browsers' titles: "" or " - NAME"
};

// The folders the caller knows today (without a profile they are used as
// they are): the program's folder and whether it is writable, the user's
// configuration folder ($XDG_CONFIG_HOME or ~/.config), the state folder
// (--state-dir, else StateDir()) and the cache folder ($XDG_CACHE_HOME or ~/.cache).
struct BaseLocations {
  std::string program_dir;
  bool program_dir_writable = true;
  std::string config_home;
  std::string state_dir;
  std::string cache_home;
};

// Without a profile: today's places. With profile NAME: the settings file
// in "profiles/NAME/" where today's file would be (beside the program, or
// under config_home/chenfan/ reading the one beside a read-only program
// until the first save), the state in state_dir/profiles/NAME, the practice
// pages in cache_home/chenfan/profiles/NAME/practice.
ProfileLocations LocationsFor(const std::optional<ProfileName>& profile, const BaseLocations& base);

// The folder holding one state folder per profile that has ever started
// (state_dir/profiles), for listing the profiles there are.
std::string ProfilesStateDir(const BaseLocations& base);

}  // namespace shell
