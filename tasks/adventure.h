// The adventure chore (历练): keep the voyage going until the game offers the
// reward ("点击可领取"), claim it, close the window and hand over to the
// treasure hunt.
#pragma once

#include "tasks/task_context.h"

namespace tasks {

// State 1: "点击可领取" seen goes on to the claim (nothing clicked); else
// AdventureMark1 and then AdventureMark2 are clicked where found.
void AdventureWaitToClaim(TaskContext& ctx);
// State 2: the reward, 15 pixels right of and 88 above "点击可领取", is
// clicked when the label is found; on to closing either way.
void AdventureClaim(TaskContext& ctx);
// State 3: Escape closes the window; hand over.
void AdventureClose(TaskContext& ctx);

}  // namespace tasks
