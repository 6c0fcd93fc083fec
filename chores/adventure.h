// The adventure chore (历练): keep the voyage going until the game offers the
// reward ("点击可领取"), claim it, close the window and hand over to the
// treasure hunt.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

enum class AdventureStep : int32_t { kWaitToClaim = 1, kClaim, kClose, kHandOver, kIdle };

// The adventure's state variable.
struct Adventure {
  StateVariable state{0};
};

// The adventure as the ring runs it ("历练", 选择框12): it gives up after 9,999 ticks.
extern const Chore kAdventureChore;

// kWaitToClaim: "点击可领取" seen goes on to the claim (nothing clicked); else
// AdventureMark1 and then AdventureMark2 are clicked where found.
void AdventureWaitToClaim(TaskContext& ctx);
// kClaim: the reward, 15 pixels right of and 88 above "点击可领取", is
// clicked when the label is found; on to closing either way.
void AdventureClaim(TaskContext& ctx);
// kClose: Escape closes the window; hand over.
void AdventureClose(TaskContext& ctx);

}  // namespace tasks
