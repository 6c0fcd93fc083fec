// The research chore: open the research list from the main screen, start the
// researches of the player's three priorities in turn (each name's control
// lies 38 pixels below it), close the list and hand over to the adventure.
#pragma once

#include <cstdint>

#include "tasks/task_context.h"

namespace tasks {

// State 1: the list open ("研究列表") is logged and goes on to the first
// priority; else "研究冷却" is clicked to open it; neither hands over.
void ResearchOpenList(TaskContext& ctx);

// States 2, 7 and 8: the priority of that state's combo box (组合框10, 11,
// 30): its current text, found in the list, is clicked 38 pixels below; found
// or not, on to the next priority (the last goes on to closing).
void ResearchPriorityAt(TaskContext& ctx, int32_t state);

// State 3: Escape closes the list; hand over.
void ResearchClose(TaskContext& ctx);

}  // namespace tasks
