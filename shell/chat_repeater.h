// The chat repeater of the page "其他功能": while 按钮6 shows "停止", every
// 时钟2 tick types one of the texts of 编辑框1..3 into the game's chat, in
// rotation (Enter, the text, Enter).
#pragma once

#include <atomic>
#include <cstdint>

#include "game/game_window.h"
#include "input/background_input.h"
#include "platform/time_threads.h"
#include "panel/panel.h"

namespace shell {

class ChatRepeater {
 public:
  ChatRepeater(panel::Panel& panel, platform::TimeThreads& time, input::BackgroundInput& input,
               game::GameWindow& game)
      : panel_(panel), time_(time), input_(input), game_(game) {}

  // 按钮6: "开始" restarts the rotation at text 1 and starts 时钟2 with the
  // interval of 编辑框4 in seconds ("000" appended; a non-numeric text gives 0
  // and the timer stays stopped); "停止" stops 时钟2.
  void OnButton();
  // 时钟2: looks at the rotation once on a new thread and starts the send of
  // that text on another; never waits for it.
  void OnTick();

  // Which text the next tick sends: 1..3, 0 = none.
  std::atomic<int32_t> ChatRepeatState{0};

 private:
  void Send(int which);

  panel::Panel& panel_;
  platform::TimeThreads& time_;
  input::BackgroundInput& input_;
  game::GameWindow& game_;
};

}  // namespace shell
