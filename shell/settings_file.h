// The settings file: the panel's check boxes, edit boxes and combo-box
// selections saved to an INI file on request and loaded back on request,
// and the game address saved and loaded on its own.
#pragma once

#include <string>

#include "platform/profile.h"
#include "panel/panel.h"

namespace shell {

inline constexpr const char* kSettingsFileName = "Tefira_rxhzw.ini";

// The settings file's path: beside the program when its folder is writable;
// otherwise in the user's configuration folder (`config_home`/chenfan), so a
// save into an installed program's read-only folder is not silently lost.
std::string SettingsPath(const std::string& program_dir, bool program_dir_writable,
                         const std::string& config_home);

class SettingsFile {
 public:
  SettingsFile(panel::Panel& panel, platform::Profile& profile, std::string path)
      : panel_(panel), profile_(profile), path_(std::move(path)) {}

  // 按钮9: check boxes 1..14 ("1" / "0"), the 15 kept edit boxes, the 27 kept
  // combo selections ("-1" for none), one write each, in that order.
  void SaveSettings();
  // 按钮10: every kept unit from the file. A missing check-box key checks the
  // box (only "0" unchecks); a missing edit key empties the box; a combo value
  // is read as a number ("-1" clears, past the end selects the last item).
  // Sets values only: no click handler runs.
  void LoadSettings();
  // "GO" with 选择框19 checked: 编辑框5 alone.
  void SaveAddress();
  // 按钮18: 编辑框5 alone (empty when never saved).
  void LoadAddress();

  const std::string& Path() const { return path_; }

 private:
  std::string Read(const char* section, const std::string& key);

  panel::Panel& panel_;
  platform::Profile& profile_;
  std::string path_;
};

}  // namespace shell
