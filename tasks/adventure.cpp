#include "tasks/adventure.h"

#include "tasks/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kClaimable = Label("点击可领取");
// The voyage's controls: the way into the adventure, then the one that sails on.
constexpr Target kVoyageMarks[] = {Picture("AdventureMark1"), Picture("AdventureMark2")};

// The reward, from the point found for "点击可领取".
constexpr GamePoint kReward{15, -88};

}  // namespace

void AdventureWaitToClaim(TaskContext& ctx) {
  if (Find(ctx, kClaimable)) {
    ctx.states.AdventureState = 2;
    return;
  }
  ClickEachFound(ctx, kVoyageMarks);
}

void AdventureClaim(TaskContext& ctx) {
  ClickFound(ctx, kClaimable, kReward);
  ctx.states.AdventureState = 3;
}

void AdventureClose(TaskContext& ctx) {
  ctx.game.KeyPress(kEscapeKey);
  ctx.states.AdventureState = 4;
}

}  // namespace tasks
