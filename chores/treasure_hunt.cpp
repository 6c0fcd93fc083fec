#include "chores/treasure_hunt.h"

#include "ring/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kWaysIn[] = {Picture("TreasureMark1"), Picture("TreasureMark2")};
constexpr Target kOfferOpen = Label("刷新披风");  // the cape refresh shows with the offer
constexpr Target kToTheOffer[] = {Picture("TreasureMark3"), Picture("TreasureMark4")};
constexpr Target kBestGrade = LargeLabel("已达最高", 14);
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
    {.state = S::kOpen, .name = "打开寻宝", .run = TreasureOpen},
    {.state = S::kFindOffer, .name = "寻找刷新界面", .run = TreasureFindOffer},
    {.state = S::kRefresh, .name = "刷新帽子或披风", .run = TreasureRefresh},
    {.state = S::kStart, .name = "开始寻宝", .run = TreasureStart},
    {.state = S::kConfirm, .name = "确认寻宝", .run = TreasureConfirm},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);

constexpr DriverSpec kDriver[] = {{.name = "treasure hunt", .state = StateIn<&TreasureHunt::state>,
                                   .states = kTable, .wait = WaitKind::Sleep, .wait_ms = 1600, .max_ticks = 999999,
                                   .pause_value = StateNumber(S::kIdle), .resume_value = StateNumber(S::kHandOver),
                                   .fresh = TreasureFresh}};

constexpr Target kTargets[] = {kWaysIn[0],     kWaysIn[1],          kOfferOpen,           kToTheOffer[0],
                               kToTheOffer[1], kBestGrade,          kGoldToGoOn,          kStartHunt,
                               kConfirmHunt[0], kConfirmHunt[1],    kRefreshes[0].button, kRefreshes[1].button};

// "已达最高" seen: logged, and on to starting the hunt.
bool BestGradeReached(TaskContext& ctx) {
  if (!Find(ctx, kBestGrade, kGameWindow)) return false;
  LogLine(ctx, "已刷到最高");
  Go(ctx.states.Of<TreasureHunt>().state, S::kStart);
  return true;
}

}  // namespace

constexpr Chore kTreasureHuntChore{
    .name = "寻宝",
    .check_box = "选择框6",
    .drivers = kDriver,
    .entry = {.start = GoTo(kDriver[0], S::kOpen, "启动寻宝"),
              .skip = GoTo(kDriver[0], S::kHandOver, "跳过寻宝")},
    .targets = kTargets,
};

void TreasureFresh(TaskContext& ctx) { ClearCounters({&ctx.states.Of<TreasureHunt>().misses}); }

void TreasureOpen(TaskContext& ctx) {
  for (const Target& way : kWaysIn) {
    if (ClickFound(ctx, way, {}, kGameWindow)) LogLine(ctx, "打开寻宝");
  }
  Go(ctx.states.Of<TreasureHunt>().state, S::kFindOffer);
}

void TreasureFindOffer(TaskContext& ctx) {
  Counter& misses = ctx.states.Of<TreasureHunt>().misses;
  if (Find(ctx, kOfferOpen, kGameWindow)) {
    LogLine(ctx, "无阅历刷新关闭");
    misses = 0;
    Go(ctx.states.Of<TreasureHunt>().state, S::kRefresh);
  } else if (const std::optional<FirstFound> way = FindFirst(ctx, kToTheOffer, kGameWindow)) {
    ctx.game.LeftClick(way->at);
    misses = 0;
  } else {
    ++misses;
  }
  if (Reached(misses, kMissLimit)) Go(ctx.states.Of<TreasureHunt>().state, S::kConfirm);
}

void TreasureRefresh(TaskContext& ctx) {
  if (BestGradeReached(ctx)) return;
  if (Find(ctx, kGoldToGoOn, kGameWindow)) {
    ctx.game.KeyPress(kEscapeKey);  // no gold spent on refreshing
    Go(ctx.states.Of<TreasureHunt>().state, S::kStart);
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
  Go(ctx.states.Of<TreasureHunt>().state, S::kConfirm);
}

void TreasureConfirm(TaskContext& ctx) {
  ClickEachFound(ctx, kConfirmHunt, kGameWindow);
  Go(ctx.states.Of<TreasureHunt>().state, S::kHandOver);
}

}  // namespace tasks
