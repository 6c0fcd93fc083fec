// Start and stop of the task run: 按钮1 and the F11 hot key, and the F9 / F10
// hot keys that move the open game browser off screen and back.
#pragma once

#include <array>
#include <vector>
#include <string>
#include <functional>

#include "host/browser_placement.h"
#include "platform/hotkeys.h"
#include "platform/sound.h"
#include "panel/panel.h"
#include "ring/ring.h"

namespace shell {

class RunSwitch {
 public:
  RunSwitch(panel::Panel& panel, tasks::Ring& ring, platform::Sound& sound,
            host::OpenBrowser& open, host::BrowserPlacement& browsers)
      : panel_(panel), ring_(ring), sound_(sound), open_(open), browsers_(browsers) {}

  // 按钮1: "开始" starts the ring and shows "停止"; "停止" shows "开始",
  // which every driver sees at its next tick.
  void OnRunButton();
  // Told after every start (true) and stop (false), by the button or F11.
  void OnToggled(std::function<void(bool started)> told) { told_ = std::move(told); }
  // F11: the same as 按钮1, with a 200 Hz beep on start and 400 Hz on stop.
  void OnF11();
  // F9: the open game browser to (-2000, -2000); F10: centred. Both do
  // nothing while 按钮12 is disabled or no game browser was opened.
  void OnF9();
  void OnF10();

  // Takes those of F9, F10 and F11 (in that order) not held yet and keeps
  // what each registration returned (0 = the key is unavailable: another
  // program, such as a second profile's, holds it). Called again, it takes
  // over a key the other program has let go, so the keys belong to the
  // program started first and pass on when it ends. Returns the names of the
  // keys taken by this call ("F11").
  std::vector<std::string> RegisterHotKeys(platform::HotKeys& keys);
  const std::array<int, 3>& HotKeyResults() const { return hot_keys_; }
  // "" when every key is held here; else the status line's note of the keys
  // another program holds ("热键 F11 在其他程序").
  std::string HotKeysElsewhere() const;
  static constexpr const char* kHotKeyNames[] = {"F9", "F10", "F11"};

 private:
  panel::Panel& panel_;
  tasks::Ring& ring_;
  platform::Sound& sound_;
  host::OpenBrowser& open_;
  host::BrowserPlacement& browsers_;
  std::array<int, 3> hot_keys_{};
  std::function<void(bool)> told_;
};

}  // namespace shell
