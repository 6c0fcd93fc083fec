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
constexpr SideDriverTable kBanquetDriver{.name = "banquet",
                                         .state = StateIn<&Banquet::state>,
                                         .states = kTable,
                                         .wait_ms = 1600,
                                         .max_ticks = 99999,
                                         .stop_button = nullptr,
                                         .end_state = StateNumber(S::kOver),
                                         .ending = EndBanquet,
                                         .parks_ring = true};

constexpr Target kTargets[] = {kBanquet, kWayToBanquet, kLeaveClub};

}  // namespace

constexpr Chore kBanquetChore{.name = "宴会", .targets = kTargets, .side = &kBanquetDriver};

void BanquetJoin(TaskContext& ctx) {
  if (!Find(ctx, kBanquet, kGameWindow)) {
    ClickFound(ctx, kWayToBanquet, {}, kGameWindow);
    return;
  }
  Go(ctx.states.Of<Banquet>().state, S::kStay);
  PauseChain(ctx);
  GoToInspiration(ctx);
  ctx.panel.SetTimerInterval(kStayTimer, kStayMs);
}

void BanquetLeave(TaskContext& ctx) {
  if (ClickFound(ctx, kLeaveClub, {}, kGameWindow)) {
    Go(ctx.states.Of<Banquet>().state, S::kOver);
    return;
  }
  ClickFound(ctx, kBanquet, {}, kGameWindow);
}

const SideDriverTable& BanquetDriver() { return kBanquetDriver; }

void StartBanquet(TaskContext ctx) {
  Go(ctx.states.Of<Banquet>().state, S::kJoin);
  StartSideDriver(ctx, kBanquetDriver);
}

void OnBanquetTimer(TaskContext ctx) { Go(ctx.states.Of<Banquet>().state, S::kLeave); }

}  // namespace tasks
