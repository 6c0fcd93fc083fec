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
    {.state = S::kWaitToClaim, .name = "等待领取奖励", .run = AdventureWaitToClaim},
    {.state = S::kClaim, .name = "领取奖励", .run = AdventureClaim},
    {.state = S::kClose, .name = "关闭历练窗口", .run = AdventureClose},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);

constexpr DriverSpec kDriver[] = {{.name = "adventure", .state = StateIn<&Adventure::state>, .states = kTable,
                                   .wait = WaitKind::Sleep, .wait_ms = 1600, .max_ticks = 9999,
                                   .pause_value = StateNumber(S::kIdle), .resume_value = StateNumber(S::kHandOver)}};

constexpr Target kTargets[] = {kClaimable, kVoyageMarks[0], kVoyageMarks[1]};

}  // namespace

constexpr Chore kAdventureChore{
    .name = "历练",
    .check_box = "选择框12",
    .drivers = kDriver,
    .entry = {.start = GoTo(kDriver[0], S::kWaitToClaim, "启动历练"),
              .skip = GoTo(kDriver[0], S::kHandOver, "跳过历练")},
    .targets = kTargets,
};

void AdventureWaitToClaim(TaskContext& ctx) {
  if (Find(ctx, kClaimable)) {
    Go(ctx.states.Of<Adventure>().state, S::kClaim);
    return;
  }
  ClickEachFound(ctx, kVoyageMarks);
}

void AdventureClaim(TaskContext& ctx) {
  ClickFound(ctx, kClaimable, kReward);
  Go(ctx.states.Of<Adventure>().state, S::kClose);
}

void AdventureClose(TaskContext& ctx) {
  ctx.game.KeyPress(kEscapeKey);
  Go(ctx.states.Of<Adventure>().state, S::kHandOver);
}

}  // namespace tasks
