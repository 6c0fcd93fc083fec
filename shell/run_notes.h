// The program's own lines about what the player did, for the saved log
// ("[note]") and the status line: the run started or stopped with the chores
// ticked, the settings saved or loaded (which file, how many values), the
// tutorial page that no browser opened, the program ending.
#pragma once

#include <cstdint>
#include <string>

#include "panel/panel.h"
#include "ring/ring_spec.h"
#include "shell/settings_file.h"

namespace shell {

// The chores of `ring` whose check boxes are ticked on the panel, in the
// ring's order, as the player names them: "竞技、强化、历练"; "无" when none is.
std::string TickedChores(panel::Panel& panel, const tasks::RingTable& ring);

// "开始运行，勾选的任务：竞技、强化".
std::string RunStartedNote(panel::Panel& panel, const tasks::RingTable& ring);
// "停止运行，已完成 3 圈，勾选的任务：竞技、强化".
std::string RunStoppedNote(panel::Panel& panel, const tasks::RingTable& ring, int64_t laps);

// "已保存 56 项设置到 PATH", or that it could not be written.
std::string SettingsSavedNote(const SettingsOutcome& saved);
// "已从 PATH 读取 56 项设置", or that there is no such file.
std::string SettingsLoadedNote(const SettingsOutcome& loaded);

// The tutorial page could not be opened in a web browser: where it is, to open by hand.
std::string TutorialNotOpenedNote(const std::string& page);

inline constexpr const char* kQuitNote = "晨帆辅助 退出";

}  // namespace shell
