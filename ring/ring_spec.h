// The ring of chore drivers as data the engine walks: each driver's state
// table (the chore's own, in the order the driver compares its states), its
// timing, its pause and resume values, and the hand-over rows that say which
// chore comes next. The chores fill it in (chores/ring_table.h); the engine
// reaches it through the TaskContext.
#pragma once

#include <cstdint>
#include <span>

#include "ring/chore_states.h"
#include "ring/step_table.h"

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

// The whole ring: its drivers in DriverId's order, its hand-overs, and how a
// press of "开始" starts it (the first chore's check box, with its start and
// skip values as `checked` and `unchecked`).
struct RingTable {
  std::span<const DriverSpec> drivers;
  std::span<const HandOverRule> hand_overs;
  const HandOverRule& start;

  const DriverSpec& Driver(DriverId id) const { return drivers[static_cast<size_t>(id)]; }
  // The hand-over rule of `from` at state `at`, or nullptr.
  const HandOverRule* FindHandOver(DriverId from, int32_t at) const {
    for (const HandOverRule& rule : hand_overs) {
      if (rule.from == from && rule.at == at) return &rule;
    }
    return nullptr;
  }
};

}  // namespace tasks
