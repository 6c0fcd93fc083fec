#include "chores/adventure.h"

#include "ring/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kClaimable = Label("点击可领取");
// The voyage's controls: the way into the adventure, then the one that sails on.
constexpr Target kVoyageMarks[] = {Picture("AdventureMark1"), Picture("AdventureMark2")};

// The reward, from the point found for "点击可领取".
constexpr GamePoint kReward{15, -88};

using S = AdventureStep;
constexpr StepRow<S> kSteps[] = {
    {.state = S::kWaitToClaim, .run = AdventureWaitToClaim},
    {.state = S::kClaim, .run = AdventureClaim},
    {.state = S::kClose, .run = AdventureClose},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);

}  // namespace

std::span<const StateEntry> AdventureSteps() { return kTable; }

void AdventureWaitToClaim(TaskContext& ctx) {
  if (Find(ctx, kClaimable)) {
    Go(ctx.states.AdventureState, S::kClaim);
    return;
  }
  ClickEachFound(ctx, kVoyageMarks);
}

void AdventureClaim(TaskContext& ctx) {
  ClickFound(ctx, kClaimable, kReward);
  Go(ctx.states.AdventureState, S::kClose);
}

void AdventureClose(TaskContext& ctx) {
  ctx.game.KeyPress(kEscapeKey);
  Go(ctx.states.AdventureState, S::kHandOver);
}

}  // namespace tasks
