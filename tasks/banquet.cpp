#include "tasks/banquet.h"

#include "tasks/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kBanquet = Picture("BanquetMark1");
constexpr Target kWayToBanquet = Picture("BanquetMark2");
constexpr Target kLeaveClub = Label("离开公会俱乐部");
constexpr Where kGameWindow = InGameWindow();

constexpr const char* kStayTimer = "时钟3";
constexpr int kStayMs = 300000;
// The boss driver's inspiration state, where a banquet's start puts it.
constexpr int32_t kBossInspiration = 4;

void EndBanquet(TaskContext& ctx) {
  ResumeChain(ctx);
  ctx.panel.SetTimerInterval(kStayTimer, 0);
}

constexpr SideState kBanquetStates[] = {{1, BanquetJoin}, {2, nullptr}, {3, BanquetLeave}};
constexpr int32_t kBanquetOver = 4;
const SideDriverTable kBanquetDriver{
    "banquet", &ChoreStates::BanquetState, kBanquetStates, 1600, 99999, nullptr, kBanquetOver, EndBanquet};

}  // namespace

void BanquetJoin(TaskContext& ctx) {
  if (!Find(ctx, kBanquet, kGameWindow)) {
    ClickFound(ctx, kWayToBanquet, {}, kGameWindow);
    return;
  }
  ctx.states.BanquetState = 2;
  PauseChain(ctx);
  ctx.states.EventState = kBossInspiration;
  ctx.panel.SetTimerInterval(kStayTimer, kStayMs);
}

void BanquetLeave(TaskContext& ctx) {
  if (ClickFound(ctx, kLeaveClub, {}, kGameWindow)) {
    ctx.states.BanquetState = kBanquetOver;
    return;
  }
  ClickFound(ctx, kBanquet, {}, kGameWindow);
}

const SideDriverTable& BanquetDriver() { return kBanquetDriver; }

void StartBanquet(TaskContext ctx) {
  ctx.states.BanquetState = 1;
  StartSideDriver(ctx, kBanquetDriver);
}

void OnBanquetTimer(TaskContext ctx) { ctx.states.BanquetState = 3; }

}  // namespace tasks
