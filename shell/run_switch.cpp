#include "shell/run_switch.h"

namespace shell {
namespace {
constexpr const char* kBackgroundButton = "按钮12";
constexpr int kF9 = 0x78, kF10 = 0x79, kF11 = 0x7A;
}  // namespace

void RunSwitch::OnRunButton() {
  if (panel_.Text(tasks::kRunButton) == tasks::kStopped) {
    ring_.StartRing();
    panel_.SetText(tasks::kRunButton, tasks::kRunning);
    if (told_) told_(true);
  } else {
    panel_.SetText(tasks::kRunButton, tasks::kStopped);
    if (told_) told_(false);
  }
}

void RunSwitch::OnF11() {
  if (panel_.Text(tasks::kRunButton) == tasks::kStopped) {
    OnRunButton();
    sound_.Beep(200, 200);
    panel_.SetText(tasks::kRunButton, tasks::kRunning);
  } else {
    OnRunButton();
    sound_.Beep(400, 200);
    panel_.SetText(tasks::kRunButton, tasks::kStopped);
  }
}

void RunSwitch::OnF9() {
  if (!panel_.Enabled(kBackgroundButton)) return;
  if (int kind = open_.OpenBrowserKind; kind != 0) browsers_.Move(kind, -2000, -2000);
}

void RunSwitch::OnF10() {
  if (!panel_.Enabled(kBackgroundButton)) return;
  if (int kind = open_.OpenBrowserKind; kind != 0) browsers_.Centre(kind);
}

std::vector<std::string> RunSwitch::RegisterHotKeys(platform::HotKeys& keys) {
  const std::array<std::pair<int, std::function<void()>>, 3> wanted = {{
      {kF9, [this] { OnF9(); }}, {kF10, [this] { OnF10(); }}, {kF11, [this] { OnF11(); }}}};
  std::vector<std::string> taken;
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (hot_keys_[i] != 0) continue;
    hot_keys_[i] = keys.Register(wanted[i].first, wanted[i].second);
    if (hot_keys_[i] != 0) taken.push_back(kHotKeyNames[i]);
  }
  return taken;
}

std::string RunSwitch::HotKeysElsewhere() const {
  std::string names;
  for (size_t i = 0; i < hot_keys_.size(); ++i)
    if (hot_keys_[i] == 0) names += (names.empty() ? "" : "/") + std::string(kHotKeyNames[i]);
  return names.empty() ? "" : "热键 " + names + " 在其他程序";
}

}  // namespace shell
