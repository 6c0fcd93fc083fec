// The arena chore: open the arena from the main screen's green cool-down
// label, challenge three times at the opponent the player chose, confirm,
// then close what is left open (the shared close step) and hand over.
#pragma once

#include "tasks/task_context.h"

namespace tasks {

// State 1: the arena window open goes on to the challenge; else, below the
// run limit, the green "竞技冷却" is clicked (and counted) or, missing, the
// chore hands over.
void ArenaFindArena(TaskContext& ctx);
// State 2: one challenge click at "我的排名" plus the chosen offset; the third
// moves on.
void ArenaChallenge(TaskContext& ctx);
// State 3: "确定" clicked, or the ranking header seen, moves on to closing.
void ArenaConfirm(TaskContext& ctx);

}  // namespace tasks
