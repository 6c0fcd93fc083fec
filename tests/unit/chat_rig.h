// The chat repeater under the virtual clock: the in-memory panel with 按钮6
// and 时钟2 wired as the program wires them, 时钟2 fired at its interval as
// the UI fires it, and a recorded game window the texts are typed into.
#pragma once

#include <string>
#include <vector>

#include "panel/memory_panel.h"
#include "platform/gbk.h"
#include "platform/memory/recording_windows.h"
#include "platform/memory/virtual_time.h"
#include "shell/chat_repeater.h"

namespace testing_rig {

struct ChatRig {
  static constexpr platform::WindowHandle kGame = 3;
  panel::MemoryPanel panel;
  game::GameWindow game;
  platform::memory::VirtualTimeThreads time;
  platform::memory::RecordingWindows windows{&time};
  input::BackgroundInput input{windows, time};
  shell::ChatRepeater chat{panel, time, input, game};

  ChatRig() {
    windows.AddWindow(kGame);
    game.GameWindowHandle = kGame;
    panel.OnEvent("按钮6", [this] { chat.OnButton(); });
    panel.OnEvent("时钟2", [this] { chat.OnTick(); });
    // The UI's timer: fires 时钟2 at its interval while it runs.
    time.StartThread([this] {
      for (;;) {
        const int interval = panel.TimerInterval("时钟2");
        time.Sleep(interval > 0 ? interval : 10);
        if (interval > 0 && panel.TimerInterval("时钟2") == interval) panel.Fire("时钟2");
      }
    });
  }
  ~ChatRig() { time.Shutdown(); }

  // The GBK bytes typed so far, one text per send, from the character messages.
  std::vector<std::string> Sends() {
    std::vector<std::string> out;
    std::string gbk;
    for (const auto& m : windows.Posted()) {
      if (m.message == platform::kChar) gbk.push_back(static_cast<char>(m.wparam));
      if (m.message == platform::kKeyUp && !gbk.empty()) out.push_back(std::move(gbk)), gbk.clear();
    }
    return out;
  }
  // The same in UTF-8.
  std::vector<std::string> Typed() {
    std::vector<std::string> out;
    for (const std::string& gbk : Sends()) out.push_back(platform::GbkToUtf8(gbk));
    return out;
  }
};

}  // namespace testing_rig
