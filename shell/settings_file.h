// The settings file: the panel's check boxes, edit boxes and combo-box
// selections saved to an INI file on request and loaded back on request,
// and the game address saved and loaded on its own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "panel/panel.h"

namespace shell {

inline constexpr const char* kSettingsFileName = "Tefira_rxhzw.ini";

// Where the settings file is kept: saves go to `write`; while no file is
// there, loads read `fallback` (when not empty).
struct SettingsPaths {
  std::string write;
  std::string fallback;
};

// Beside the program when its folder is writable. Otherwise saves go to the
// user's configuration folder (`config_home`/chenfan), so a save into an
// installed program's read-only folder is not lost, and a file beside the
// program is still read until the first save makes the user's own copy.
SettingsPaths ChooseSettingsPaths(const std::string& program_dir, bool program_dir_writable,
                                  const std::string& config_home);

// Told the path of a settings file that a save could not write.
using WriteFailureReport = std::function<void(const std::string& path)>;

// The program's report: one line on standard error naming the file.
void ReportOnStandardError(const std::string& path);

// What a save or a load did, for the status line and the saved log.
struct SettingsOutcome {
  std::string path;  // the file written or read
  size_t count = 0;  // values written; keys found by a load
  bool ok = true;    // the save was written whole; the load's file exists
};

class SettingsFile {
 public:
  SettingsFile(panel::Panel& panel, platform::Profile& profile, std::string path)
      : panel_(panel), profile_(profile), path_(std::move(path)) {}

  // The file loads read while none is at Path(); the first save starts the
  // file at Path() as a copy of it, foreign lines and all.
  void SetFallbackPath(std::string path) { fallback_ = std::move(path); }
  // Called once for each save (of any number of values) that could not be
  // written completely.
  void OnWriteFailure(WriteFailureReport report) { report_ = std::move(report); }

  // 按钮9: check boxes 1..14 ("1" / "0"), the 15 kept edit boxes, the 27 kept
  // combo selections ("-1" for none), one write each, in that order.
  SettingsOutcome SaveSettings();
  // 按钮10: every kept unit from the file. A missing check-box key checks the
  // box (only "0" unchecks); a missing edit key empties the box; a combo value
  // is read as a number ("-1" clears, past the end selects the last item).
  // Sets values only: no click handler runs.
  SettingsOutcome LoadSettings();
  // "GO" with 选择框19 checked: 编辑框5 alone.
  void SaveAddress();
  // 按钮18: 编辑框5 alone (empty when never saved).
  void LoadAddress();

  const std::string& Path() const { return path_; }

 private:
  std::string Read(const std::string& path, const char* section, const std::string& key);
  // The file a load reads: Path(), or the fallback while Path() has no file.
  std::string LoadPath();
  // Writes the values, in order, to Path(); reports a failure. False when not written whole.
  bool Save(const std::vector<std::array<std::string, 3>>& values);

  panel::Panel& panel_;
  platform::Profile& profile_;
  std::string path_;
  std::string fallback_;
  WriteFailureReport report_;
};

}  // namespace shell
