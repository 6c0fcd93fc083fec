#include "chores/banquet.h"

#include "chores/boss_event.h"
#include "ring/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kBanquet = Picture("BanquetMark1");
constexpr Target kWayToBanquet = Picture("BanquetMark2");
constexpr Target kLeaveClub = Label("离开公会俱乐部");

constexpr const char* kStayTimer = "时钟3";
constexpr int kStayMs = 300000;

using S = BanquetStep;

void EndBanquet(TaskContext& ctx) {
  ResumeChain(ctx);
  ctx.panel.SetTimerInterval(kStayTimer, 0);
}

constexpr StepRow<S> kSteps[] = {
    {.state = S::kJoin, .run = BanquetJoin},
    {.state = S::kStay},  // 时钟3 ends the stay
    {.state = S::kLeave, .run = BanquetLeave},
};
constexpr auto kTable = StateTable(kSteps);
const SideDriverTable kBanquetDriver{.name = "banquet",
                                     .state = &ChoreStates::BanquetState,
                                     .states = kTable,
                                     .wait_ms = 1600,
                                     .max_ticks = 99999,
                                     .stop_button = nullptr,
                                     .end_state = StateNumber(S::kOver),
                                     .ending = EndBanquet};

}  // namespace

void BanquetJoin(TaskContext& ctx) {
  if (!Find(ctx, kBanquet, kGameWindow)) {
    ClickFound(ctx, kWayToBanquet, {}, kGameWindow);
    return;
  }
  Go(ctx.states.BanquetState, S::kStay);
  PauseChain(ctx);
  Go(ctx.states.EventState, EventStep::kInspire);
  ctx.panel.SetTimerInterval(kStayTimer, kStayMs);
}

void BanquetLeave(TaskContext& ctx) {
  if (ClickFound(ctx, kLeaveClub, {}, kGameWindow)) {
    Go(ctx.states.BanquetState, S::kOver);
    return;
  }
  ClickFound(ctx, kBanquet, {}, kGameWindow);
}

const SideDriverTable& BanquetDriver() { return kBanquetDriver; }

void StartBanquet(TaskContext ctx) {
  Go(ctx.states.BanquetState, S::kJoin);
  StartSideDriver(ctx, kBanquetDriver);
}

void OnBanquetTimer(TaskContext ctx) { Go(ctx.states.BanquetState, S::kLeave); }

}  // namespace tasks
