// Drivers outside the ring: the boss event, the banquet and map grinding.
// Each is the ring's polling loop without a hand-over: every tick it waits,
// reads its own on/off button (where it has one), reads its state variable
// once and starts that state's step on a new thread, never waiting for it; at
// its end state it runs its ending on its own thread and stops.
#pragma once

#include <cstdint>
#include <span>

#include "ring/step_table.h"
#include "ring/task_context.h"

namespace tasks {

inline constexpr int32_t kNoEndState = -1;

struct SideDriverTable {
  const char* name;
  StateField state;
  std::span<const StateEntry> states;  // step states only; a step of nullptr waits
  int wait_ms;  // slept at the start of every tick, before the events are dispatched
  int64_t max_ticks;
  const char* stop_button;  // its caption "开始" ends the driver; nullptr: nothing stops it
  int32_t end_state = kNoEndState;
  StepRoutine ending = nullptr;  // run at the end state, then the driver ends
  StepRoutine fresh = nullptr;   // run as the driver starts: clears its step counters
  bool parks_ring = false;       // it parks the ring while it runs, until its end state
};

// Starts `driver`'s loop on a new thread; its steps get `ctx` naming the
// driver's state variable. `driver` must live as long as the process (the
// chores' constants do).
void StartSideDriver(TaskContext ctx, const SideDriverTable& driver);

}  // namespace tasks
