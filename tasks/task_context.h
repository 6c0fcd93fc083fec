// Everything a driver or step works with, handed in by whoever owns it.
#pragma once

#include "platform/time_threads.h"
#include "shell/activity_log.h"
#include "shell/panel.h"
#include "tasks/chore_states.h"
#include "tasks/game_actions.h"

namespace tasks {

struct TaskContext {
  shell::Panel& panel;
  platform::TimeThreads& time;
  shell::ActivityLog& log;
  ChoreStates& states;
  GameActions& game;
};

// The run switch 按钮1 and its two captions.
inline constexpr const char* kRunButton = "按钮1";
inline constexpr const char* kStopped = "开始";
inline constexpr const char* kRunning = "停止";

}  // namespace tasks
