// The research chore: open the research list from the main screen, start the
// researches of the player's three priorities in turn (each name's control
// lies 38 pixels below it), close the list and hand over to the adventure.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

// The numbers are those stored in the research's state variable; the second and third
// priorities follow the idle state, and 4 is none.
enum class ResearchStep : int32_t {
  kOpenList = 1, kFirstPriority = 2, kClose = 3, kHandOver = 5, kIdle = 6,
  kSecondPriority = 7, kThirdPriority = 8,
};

// The research's state variable.
struct Research {
  StateVariable state{0};
};

// The research as the ring runs it ("科技", 选择框5).
extern const Chore kResearchChore;

// kOpenList: the list open ("研究列表") is logged and goes on to the first
// priority; else "研究冷却" is clicked to open it; neither hands over.
void ResearchOpenList(TaskContext& ctx);

// kFirstPriority, kSecondPriority and kThirdPriority: the priority of that state's combo box (组合框10, 11,
// 30): its current text, found in the list, is clicked 38 pixels below; found
// or not, on to the next priority (the last goes on to closing).
void ResearchPriorityAt(TaskContext& ctx, ResearchStep state);

// kClose: Escape closes the list; hand over.
void ResearchClose(TaskContext& ctx);

}  // namespace tasks
