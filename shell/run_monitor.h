// Watches the run for the player: the status line under the log (running or
// stopped, the chore now running and for how long, laps, the game window),
// a warning when a running chore's state has not moved for a set time (in the
// saved log, a tray message and a report folder, the step named in words), the
// game window's coming and going in the saved log, and short confirmations
// of what the player just did. It only reads the ring; it never steers it.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_window.h"
#include "panel/panel.h"
#include "platform/time_threads.h"
#include "platform/tray.h"
#include "shell/log_file.h"
#include "ring/chore_states.h"
#include "screen/search_history.h"
#include "ring/ring.h"

namespace shell {

class RunMonitor {
 public:
  static constexpr int64_t kDefaultStuckMs = 5 * 60 * 1000;

  RunMonitor(panel::Panel& panel, platform::TimeThreads& time, const tasks::Ring& ring,
             tasks::ChoreStates& states, const game::GameWindow& game, LogFile& log, platform::Tray& tray,
             screen::SearchHistory* history, int64_t stuck_ms = kDefaultStuckMs)
      : panel_(panel), time_(time), ring_(ring), states_(states), game_(game), log_(log), tray_(tray),
        history_(history), stuck_ms_(stuck_ms) {}

  // Looks once; call it about every second. Returns the status line.
  std::string Poll();
  // A short confirmation ("已保存 56 项设置到 …") at the end of the status
  // line for the next kToldMs.
  void Tell(std::string text);
  static constexpr int64_t kToldMs = 10000;

  int StuckWarnings() const { return warnings_; }
  const std::string& LastReport() const { return last_report_; }

 private:
  void WatchGame();
  std::string Stuck(const tasks::Ring::Status& status, bool running);
  void WatchGiveUp(const tasks::Ring::Status& status, bool running);
  std::string GaveUp(const tasks::DriverSpec& driver) const;

  panel::Panel& panel_;
  platform::TimeThreads& time_;
  const tasks::Ring& ring_;
  tasks::ChoreStates& states_;
  const game::GameWindow& game_;
  LogFile& log_;
  platform::Tray& tray_;
  screen::SearchHistory* history_;
  const int64_t stuck_ms_;
  std::string told_;
  int64_t told_until_ms_ = 0;

  // The driver (none: no driver while the run is on) and state last seen, and
  // since when they have not changed.
  bool seen_ = false;
  const tasks::DriverSpec* seen_driver_ = nullptr;
  int32_t seen_state_ = 0;
  int64_t seen_since_ms_ = 0;
  int64_t episode_from_ms_ = 0;  // the look before the change: searches from here go into the report
  int64_t last_look_ms_ = 0;
  bool warned_ = false;
  int warnings_ = 0;
  std::string last_report_;
  uint64_t seen_game_ = 0;
  int64_t logged_give_up_ms_ = -1;
};

}  // namespace shell
