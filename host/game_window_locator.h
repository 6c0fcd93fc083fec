// Finds the game's drawing window (the Flash surface, class
// "MacromediaFlashPlayerActiveX") inside the program's game browser window,
// publishes it for every capture and click, lists the game tabs found in
// 组合框1, measures the window into 标签4 / 标签6, and offers the binding
// test of 按钮3.
#pragma once

#include <atomic>
#include <string>

#include "game/game_window.h"
#include "platform/time_threads.h"
#include "platform/windows.h"
#include "capture/window_capture.h"
#include "panel/activity_log.h"
#include "panel/panel.h"
#include "game/game_actions.h"

namespace host {

using game::GameWindow;
using game::GameWindowRect;

class GameWindowLocator {
 public:
  GameWindowLocator(panel::Panel& panel, platform::TimeThreads& time, platform::Windows& windows,
                    capture::WindowCapture& capture, GameWindow& game, panel::ActivityLog& log,
                    game::GameActions& actions)
      : panel_(panel), time_(time), windows_(windows), capture_(capture), game_(game), log_(log),
        actions_(actions) {}

  // Ends every title the locator gives the panel (" - NAME" for a profile);
  // set before Start.
  void SetTitleSuffix(std::string suffix) { title_suffix_ = std::move(suffix); }
  // Starts the search on its own thread (at start-up).
  void Start();
  // The search: every 200 ms the first top-level window whose title holds
  // "晨帆辅助浏览器" is walked for Flash windows (the last one wins) while the
  // panel's title animates; once found, the title comes back and the window
  // is measured on another thread, and watched: when it goes away (the
  // browser closed, the page left) the game window is "not found" again and
  // the search starts over, so a new browser is bound without 按钮5.
  void FindGameWindow();
  // The game window's rectangle into GameWindowRect, 标签4 and 标签6.
  void MeasureGameWindow();
  // 按钮5: "等待开启游戏", a second's pause, a new search.
  void OnReactivate();
  // 按钮3: clicks "主船" when the game's main screen shows and logs the outcome.
  void OnBindingTest();

 private:
  void TestChild(platform::WindowHandle child, platform::WindowHandle top);
  // Checks every second that `game` still exists while no newer search has started.
  void WatchGameWindow(platform::WindowHandle game, uint64_t search);

  panel::Panel& panel_;
  platform::TimeThreads& time_;
  platform::Windows& windows_;
  capture::WindowCapture& capture_;
  GameWindow& game_;
  panel::ActivityLog& log_;
  game::GameActions& actions_;
  std::string title_suffix_;
  std::atomic<uint64_t> searches_{0};  // searches started; a watch ends when a newer one starts
};

}  // namespace host
