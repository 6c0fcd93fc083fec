#include "chores/treasure_hunt.h"

#include "ring/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kWaysIn[] = {Picture("TreasureMark1"), Picture("TreasureMark2")};
constexpr Target kOfferOpen = Label("刷新披风");  // the cape refresh shows with the offer
constexpr Target kToTheOffer[] = {Picture("TreasureMark3"), Picture("TreasureMark4")};
constexpr Target kBestGrade = Label("已达最高");
constexpr Target kGoldToGoOn = Label("金币继续");
constexpr Target kStartHunt = Label("开始寻宝");
constexpr Target kConfirmHunt[] = {Picture("TreasureMark5"), Picture("TreasureMark6")};

// The offers refreshed, by the radio unit that asks for each, in this order.
struct Refresh {
  const char* radio;
  Target button;
};
constexpr Refresh kRefreshes[] = {
    {"单选框3", Label("刷新帽子")},  // hats
    {"单选框4", Label("刷新披风")},  // capes
};

constexpr int32_t kMissLimit = 6;        // empty ticks of state 2 before giving up
constexpr int64_t kRefreshWaitMs = 100;  // after each refresh, for the offer to change

using S = TreasureStep;
constexpr StepRow<S> kSteps[] = {
    {.state = S::kOpen, .run = TreasureOpen},
    {.state = S::kFindOffer, .run = TreasureFindOffer},
    {.state = S::kRefresh, .run = TreasureRefresh},
    {.state = S::kStart, .run = TreasureStart},
    {.state = S::kConfirm, .run = TreasureConfirm},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);

// "已达最高" seen: logged, and on to starting the hunt.
bool BestGradeReached(TaskContext& ctx) {
  if (!Find(ctx, kBestGrade, kGameWindow)) return false;
  LogLine(ctx, "已刷到最高");
  Go(ctx.states.TreasureState, S::kStart);
  return true;
}

}  // namespace

std::span<const StateEntry> TreasureSteps() { return kTable; }

void TreasureFresh(TaskContext& ctx) { ClearCounters({&ctx.states.treasure.misses}); }

void TreasureOpen(TaskContext& ctx) {
  for (const Target& way : kWaysIn) {
    if (ClickFound(ctx, way, {}, kGameWindow)) LogLine(ctx, "打开寻宝");
  }
  Go(ctx.states.TreasureState, S::kFindOffer);
}

void TreasureFindOffer(TaskContext& ctx) {
  Counter& misses = ctx.states.treasure.misses;
  if (Find(ctx, kOfferOpen, kGameWindow)) {
    LogLine(ctx, "无阅历刷新关闭");
    misses = 0;
    Go(ctx.states.TreasureState, S::kRefresh);
  } else if (const std::optional<FirstFound> way = FindFirst(ctx, kToTheOffer, kGameWindow)) {
    ctx.game.LeftClick(way->at);
    misses = 0;
  } else {
    ++misses;
  }
  if (Reached(misses, kMissLimit)) Go(ctx.states.TreasureState, S::kConfirm);
}

void TreasureRefresh(TaskContext& ctx) {
  if (BestGradeReached(ctx)) return;
  if (Find(ctx, kGoldToGoOn, kGameWindow)) {
    ctx.game.KeyPress(kEscapeKey);  // no gold spent on refreshing
    Go(ctx.states.TreasureState, S::kStart);
    return;
  }
  for (const Refresh& r : kRefreshes) {
    if (!ctx.panel.Checked(r.radio)) continue;
    ClickFound(ctx, r.button, {}, kGameWindow);
    ctx.time.Sleep(kRefreshWaitMs);
  }
  BestGradeReached(ctx);
}

void TreasureStart(TaskContext& ctx) {
  ClickFound(ctx, kStartHunt, {}, kGameWindow);
  Go(ctx.states.TreasureState, S::kConfirm);
}

void TreasureConfirm(TaskContext& ctx) {
  ClickEachFound(ctx, kConfirmHunt, kGameWindow);
  Go(ctx.states.TreasureState, S::kHandOver);
}

}  // namespace tasks
