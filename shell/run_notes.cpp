#include "shell/run_notes.h"

namespace shell {

std::string TickedChores(panel::Panel& panel, const tasks::RingTable& ring) {
  std::string out;
  for (const tasks::Chore* chore : ring.Chores()) {
    if (!chore->check_box || !panel.Checked(chore->check_box)) continue;
    if (!out.empty()) out += "、";
    out += chore->name;
  }
  return out.empty() ? "无" : out;
}

std::string RunStartedNote(panel::Panel& panel, const tasks::RingTable& ring) {
  return "开始运行，勾选的任务：" + TickedChores(panel, ring);
}

std::string RunStoppedNote(panel::Panel& panel, const tasks::RingTable& ring, int64_t laps) {
  return "停止运行，已完成 " + std::to_string(laps) + " 圈，勾选的任务：" + TickedChores(panel, ring);
}

std::string SettingsSavedNote(const SettingsOutcome& saved) {
  if (!saved.ok) return "设置未能写入 " + saved.path;
  return "已保存 " + std::to_string(saved.count) + " 项设置到 " + saved.path;
}

std::string SettingsLoadedNote(const SettingsOutcome& loaded) {
  if (!loaded.ok) return "没有找到设置文件 " + loaded.path + "，未读取到设置";
  return "已从 " + loaded.path + " 读取 " + std::to_string(loaded.count) + " 项设置";
}

std::string TutorialNotOpenedNote(const std::string& page) {
  return "没有可用的网页浏览器打开视频教程，请手动打开 " + page;
}

}  // namespace shell
