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

void RunSwitch::RegisterHotKeys(platform::HotKeys& keys) {
  hot_keys_[0] = keys.Register(kF9, [this] { OnF9(); });
  hot_keys_[1] = keys.Register(kF10, [this] { OnF10(); });
  hot_keys_[2] = keys.Register(kF11, [this] { OnF11(); });
}

}  // namespace shell
