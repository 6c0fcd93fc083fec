#include "shell/run_notes.h"

namespace shell {
namespace {

struct ChoreBox {
  const char* unit;
  const char* chore;
};

// The check boxes that take a chore into the ring, in the ring's order.
constexpr ChoreBox kChoreBoxes[] = {
    {"选择框2", "竞技"}, {"选择框1", "强化"},  {"选择框3", "训练"},  {"选择框5", "科技"},  {"选择框12", "历练"},
    {"选择框6", "寻宝"}, {"选择框13", "船舱"}, {"选择框14", "金矿"}, {"选择框15", "下单"},
};

}  // namespace

std::string TickedChores(panel::Panel& panel) {
  std::string out;
  for (const ChoreBox& box : kChoreBoxes) {
    if (!panel.Checked(box.unit)) continue;
    if (!out.empty()) out += "、";
    out += box.chore;
  }
  return out.empty() ? "无" : out;
}

std::string RunStartedNote(panel::Panel& panel) { return "开始运行，勾选的任务：" + TickedChores(panel); }

std::string RunStoppedNote(panel::Panel& panel, int64_t laps) {
  return "停止运行，已完成 " + std::to_string(laps) + " 圈，勾选的任务：" + TickedChores(panel);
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
