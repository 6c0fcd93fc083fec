// The ring of chore drivers as data: each driver's state table (the chore's
// own, in the order the driver compares its states), its timing, its pause
// and resume values, and the hand-over rows that say which chore comes next.
#pragma once

#include <cstdint>
#include <span>

#include "tasks/chore_states.h"
#include "tasks/step_table.h"
#include "tasks/task_context.h"

namespace tasks {

enum class DriverId {
  Arena, EnhanceRow1, EnhanceRow2, EnhanceRow3, EnhanceRow4,
  TrainRow1, TrainRow2, TrainRow3, TrainRow4, TrainRow5, TrainRow6,
  Research, Adventure, Treasure, Cabin, GoldMine, GoldRenew, Order,
};

enum class WaitKind { Sleep, Pumping };

inline constexpr int32_t kUntouched = -1;

struct DriverSpec {
  DriverId id;
  const char* name;
  StateField state;
  std::span<const StateEntry> states;  // the chore's table, in the order the driver compares
  WaitKind wait;
  int wait_ms;
  int64_t max_ticks;
  int32_t pause_value;   // written by PauseChain, kUntouched = left alone
  int32_t resume_value;  // written by ResumeChain
  int row = 0;           // the row of a chore of several drivers, from 1
  StepRoutine fresh = nullptr;  // run as the driver starts: clears the chore's step counters
};

struct HandOverOutcome {
  DriverId next;
  int32_t value;
  const char* log = nullptr;  // the line, without its indent; nullptr: no line
  bool select = true;         // the log line moves the selection
};

struct HandOverRule {
  DriverId from;
  int32_t at;
  const char* check = nullptr;  // the check box read; nullptr: always `checked`
  const char* radio = nullptr;  // read when checked; when not selected, `checked_radio_off`
  HandOverOutcome checked;
  HandOverOutcome checked_radio_off;
  HandOverOutcome unchecked;
};

std::span<const DriverSpec> Drivers();
const DriverSpec& Driver(DriverId id);
// The hand-over rule of `from` at state `at`, or nullptr.
const HandOverRule* FindHandOver(DriverId from, int32_t at);
// How a press of "开始" starts the ring: the first chore's check box and its
// start and skip values (`checked` and `unchecked`).
const HandOverRule& RingStart();

}  // namespace tasks
