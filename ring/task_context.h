// Everything a driver or step works with, handed in by whoever owns it.
#pragma once

#include <string>
#include <string_view>

#include "platform/time_threads.h"
#include "panel/activity_log.h"
#include "panel/panel.h"
#include "ring/chore_states.h"
#include "game/game_actions.h"

namespace tasks {

class RingTable;

// Steps speak of the game in its own words.
using game::GameActions;
using game::GamePoint;
using game::SearchRegion;

struct TaskContext {
  panel::Panel& panel;
  platform::TimeThreads& time;
  panel::ActivityLog& log;
  ChoreStates& states;
  GameActions& game;
  // The ring's drivers and hand-overs, which a chore outside the ring parks
  // and releases.
  const RingTable& ring;
  // Which driver runs the step: its state variable and its row (1-based for
  // the enhancement and training rows, 0 for a chore of one driver), so one
  // step function serves every row.
  StateField state = nullptr;
  int row = 0;
};

// A run's lines in the activity log stand eight spaces in, under their time stamp.
inline constexpr std::string_view kLineIndent = "        ";
inline std::string Indented(std::string_view text) { return std::string(kLineIndent).append(text); }

// The run switch 按钮1 and its two captions.
inline constexpr const char* kRunButton = "按钮1";
inline constexpr const char* kStopped = "开始";
inline constexpr const char* kRunning = "停止";

}  // namespace tasks
