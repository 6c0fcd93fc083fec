// The arena chore: open the arena from the main screen's green cool-down
// label, challenge three times at the opponent the player chose, confirm,
// then close what is left open (the shared close step) and hand over.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

enum class ArenaStep : int32_t { kFindArena = 1, kChallenge, kConfirm, kClose, kHandOver, kIdle };

// The arena's state variable and its counters; the entries are kept for the
// whole process, the challenges cleared as the driver starts.
struct Arena {
  StateVariable state{0};
  Counter entries{0};       // arena opened from the main screen
  Counter counted_runs{0};  // entries made while the run limit was on
  Counter challenges{0};    // challenge steps, back to 0 after the third and as the driver starts
};

// The arena as the ring runs it ("竞技", 选择框2).
extern const Chore kArenaChore;

// As the arena's driver starts: a challenge count left by a run stopped or
// parked halfway is cleared, so every lap challenges three times.
void ArenaFresh(TaskContext& ctx);
// kFindArena: the arena window open goes on to the challenge; else, below the
// run limit, the green "竞技冷却" is clicked (and counted) or, missing, the
// chore hands over.
void ArenaFindArena(TaskContext& ctx);
// kChallenge: one challenge click at "我的排名" plus the chosen offset; the
// third moves on.
void ArenaChallenge(TaskContext& ctx);
// kConfirm: "确定" clicked, or the ranking header seen, moves on to closing.
void ArenaConfirm(TaskContext& ctx);

}  // namespace tasks
