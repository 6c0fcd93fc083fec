#include "chores/gold_mine.h"

#include <iterator>
#include <string>

#include "ring/chore_kit.h"
#include "chores/close_windows.h"

namespace tasks {
namespace {

using S = GoldMineStep;
using R = GoldRenewStep;
using Counters = GoldMine;

constexpr Target kGoToArea = Label("转到区域");
constexpr Target kResources = Label("资源", palette::kTownYellow);
constexpr Target kOccupy = Label("占领", palette::kActionOrange);
constexpr Target kOccupyAny = Label("占领");
constexpr Target kSkipBattle = Label("跳过战斗");
constexpr Target kOrangeYes = Label("是", palette::kActionOrange);
constexpr Target kGiveUp = Label("放弃");
constexpr Target kUnownedMine = Picture("UnownedMineMark");
constexpr Target kCountdowns[] = {GlyphPicture("TimerMark0005"), GlyphPicture("TimerMark0004")};
// The mine kinds by the selection of a kind combo box: 黄矿, 绿矿, 红矿.
constexpr Target kMineKinds[] = {Picture("MineMarkYellow"), Picture("MineMarkGreen"),
                                 Picture("MineMarkRed")};

constexpr Where kByColumns = InGameWindow(0, 0, kLeftRight);
// The map without the panel on its right and the bottom edge.
constexpr Where kMap = InGameWindow(-228, -10);

// The occupy mode's radio unit; it also allows taking unowned mines.
constexpr const char* kOccupyMode = "单选框5";

// The area input box, left of "转到区域".
constexpr GamePoint kAreaBox{-90, 0};
constexpr int kTypingSettleMs = 300;

// The text typed at each area change of a sweep: first nothing (the box's own
// text is kept), then the areas in turn.
constexpr const char* kAreaTexts[] = {"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
constexpr int32_t kSweepChanges = static_cast<int32_t>(std::size(kAreaTexts));
constexpr int32_t kUnownedMineTicks = 16;

// The sweeps, one per kind of mine: the state that sweeps, its count of area
// changes, the kind's marker and the state after the last area. The green
// sweep first clicks a "资源" it sees: the map may not have opened from the
// last click yet.
struct Sweep {
  GoldMineStep state;
  Counter Counters::*changes;
  Target mine;
  GoldMineStep exit;
  bool resources_first = false;
};
constexpr Sweep kSweeps[] = {
    {S::kSweepYellow, &Counters::yellow_areas, kMineKinds[0], S::kReopenAfterYellow},
    {S::kSweepGreen, &Counters::green_areas, kMineKinds[1], S::kReopenAfterGreen, true},
    {S::kSweepRed, &Counters::red_areas, kMineKinds[2], S::kFinish},
};
// The reopenings of the map between the sweeps, and the sweep each starts.
struct Reopening {
  GoldMineStep state;
  GoldMineStep next;
};
constexpr Reopening kReopenings[] = {
    {S::kReopenAfterYellow, S::kSweepGreen},
    {S::kReopenAfterGreen, S::kSweepRed},
};

// The renew mode's two areas: each area's states, the units naming it, the
// band its countdown and prompt show in, its counters, and where it is left
// for when it is not visited or shows no countdown.
struct RenewArea {
  GoldRenewStep go_to, countdown, answer, take;
  const char* visit;  // check box: visit the area
  const char* area;   // edit box: the area's text
  const char* kind;   // combo box: the kind of mine to take
  Where band;         // rows top to bottom; its prompt is looked for bottom to top
  Counter Counters::*answers;
  Counter Counters::*occupies;
  GoldRenewStep unvisited, no_countdown;
};
constexpr RenewArea kAreas[] = {
    {.go_to = R::kGoToArea1, .countdown = R::kCountdown1, .answer = R::kAnswer1, .take = R::kTake1,
     .visit = "选择框20", .area = "编辑框19", .kind = "组合框31",
     .band = InGameWindow(-1, -392, kTopDown),
     .answers = &Counters::answer_waits1, .occupies = &Counters::occupy_misses1,
     .unvisited = R::kGoToArea2, .no_countdown = R::kGoToArea2},
    {.go_to = R::kGoToArea2, .countdown = R::kCountdown2, .answer = R::kAnswer2, .take = R::kTake2,
     .visit = "选择框21", .area = "编辑框20", .kind = "组合框32",
     .band = InGameWindow(-1, -284, kTopDown),
     .answers = &Counters::answer_waits2, .occupies = &Counters::occupy_misses2,
     .unvisited = R::kWait, .no_countdown = R::kGiveUp},
};
constexpr Where PromptOf(const RenewArea& a) { return Scanned(a.band, kBottomUp); }
constexpr Where kSecondPrompt = PromptOf(kAreas[1]);
constexpr int32_t kAnswerTicks = 5;
constexpr int32_t kTakeTicks = 8;
constexpr int32_t kWaitTicks = 6;
constexpr int32_t kGiveUpTicks = 6;

constexpr StepRow<S> kOccupySteps[] = {
    {.state = S::kOpenMap, .name = "打开金矿地图", .run = GoldMineOpenMap},
    {.state = S::kSweepYellow, .name = "寻找黄矿", .run = StepAt<GoldMineSweepAt, S::kSweepYellow>},
    {.state = S::kFinish, .name = "结束占矿", .run = GoldMineFinish},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kTakeMine, .name = "占领无人矿", .run = GoldMineTakeMine},
    {.state = S::kIdle, .role = StateRole::Idle},
    {.state = S::kReopenAfterYellow, .name = "黄矿后重新打开", .run = StepAt<GoldMineReopenAt, S::kReopenAfterYellow>},
    {.state = S::kSweepGreen, .name = "寻找绿矿", .run = StepAt<GoldMineSweepAt, S::kSweepGreen>},
    {.state = S::kReopenAfterGreen, .name = "绿矿后重新打开", .run = StepAt<GoldMineReopenAt, S::kReopenAfterGreen>},
    {.state = S::kSweepRed, .name = "寻找红矿", .run = StepAt<GoldMineSweepAt, S::kSweepRed>},
};
constexpr StepRow<R> kRenewSteps[] = {
    {.state = R::kOpenMap, .name = "打开金矿地图", .run = GoldRenewOpenMap},
    {.state = R::kGoToArea1, .name = "前往续矿一区", .run = StepAt<GoldRenewGoToAreaAt, R::kGoToArea1>},
    {.state = R::kCountdown1, .name = "等待一区倒计时", .run = StepAt<GoldRenewCountdownAt, R::kCountdown1>},
    {.state = R::kAnswer1, .name = "回答一区提示", .run = StepAt<GoldRenewAnswerAt, R::kAnswer1>},
    {.state = R::kTake1, .name = "续占一区矿", .run = StepAt<GoldRenewTakeAt, R::kTake1>},
    {.state = R::kGoToArea2, .name = "前往续矿二区", .run = StepAt<GoldRenewGoToAreaAt, R::kGoToArea2>},
    {.state = R::kCountdown2, .name = "等待二区倒计时", .run = StepAt<GoldRenewCountdownAt, R::kCountdown2>},
    {.state = R::kWait, .name = "续矿后等待", .run = GoldRenewWait},
    {.state = R::kHandOver, .role = StateRole::HandOver},
    {.state = R::kAnswer2, .name = "回答二区提示", .run = StepAt<GoldRenewAnswerAt, R::kAnswer2>},
    {.state = R::kTake2, .name = "续占二区矿", .run = StepAt<GoldRenewTakeAt, R::kTake2>},
    {.state = R::kFallBack, .role = StateRole::HandOver},
    {.state = R::kGiveUp, .name = "等待放弃提示", .run = GoldRenewGiveUp},
};
constexpr auto kOccupyTable = StateTable(kOccupySteps);
constexpr auto kRenewTable = StateTable(kRenewSteps);

// The occupy driver, and the renew driver, which a park and a release leave alone.
constexpr DriverSpec kDrivers[] = {
    {.name = "gold mine", .state = StateIn<&GoldMine::occupy_state>, .states = kOccupyTable,
     .wait = WaitKind::Sleep, .wait_ms = 2000, .max_ticks = 9999999, .pause_value = StateNumber(S::kIdle),
     .resume_value = StateNumber(S::kHandOver), .fresh = GoldMineFresh},
    {.name = "gold mine renew", .state = StateIn<&GoldMine::renew_state>, .states = kRenewTable,
     .wait = WaitKind::Sleep, .wait_ms = 2000, .max_ticks = 9999999, .pause_value = kUntouched,
     .resume_value = kUntouched, .fresh = GoldRenewFresh, .title = "金矿续约"},
};
constexpr const DriverSpec& kOccupyDriver = kDrivers[0];
constexpr const DriverSpec& kRenewDriver = kDrivers[1];

// The renew mode falls back to occupying, quietly.
constexpr HandOverRule kFallBackToOccupy[] = {
    {.from = &kRenewDriver, .at = StateNumber(R::kFallBack),
     .to = {.next = &kOccupyDriver, .value = StateNumber(S::kOpenMap), .log = "启动金矿", .select = false}},
};

constexpr Target kTargets[] = {kGoToArea,     kResources,    kOccupy,       kOccupyAny,    kSkipBattle,
                               kOrangeYes,    kGiveUp,       kUnownedMine,  kCountdowns[0], kCountdowns[1],
                               kMineKinds[0], kMineKinds[1], kMineKinds[2], kConfirm,      kYes,
                               kZeroDigits[0], kZeroDigits[1]};

// Goes to an area: a double click into the area box, the text typed, a
// moment for the game to take it, then "转到区域" itself.
void GoToArea(TaskContext& ctx, GamePoint go_to_area, std::string_view area) {
  ctx.game.LeftDoubleClick(Plus(go_to_area, kAreaBox));
  ctx.game.SendText(area);
  ctx.time.PumpingWait(kTypingSettleMs);
  ctx.game.LeftClick(go_to_area);
}

// Clicks what a taking leaves open: "占领", "确定" and the closing notice's
// zero digit; whether a zero digit was clicked.
bool ClickLeftovers(TaskContext& ctx) {
  ClickFound(ctx, kOccupy, {}, kByColumns);
  ClickFound(ctx, kConfirm, {}, kByColumns);
  return ClickEachFound(ctx, kZeroDigits, kByColumns) > 0;
}

// The renew mode gives up: back to the occupy mode, closing what is open beside it.
void FallBack(TaskContext& ctx) {
  Go(ctx.states.Of<GoldMine>().renew_state, R::kFallBack);
  StartStep(ctx, CloseOpenWindows);
}

}  // namespace

constexpr Chore kGoldMineChore{
    .name = "金矿",
    .check_box = "选择框14",
    .drivers = kDrivers,
    .entry = {.start = GoTo(kOccupyDriver, S::kOpenMap, "启动金矿"),
              .skip = GoTo(kOccupyDriver, S::kHandOver, "跳过金矿"),
              .radio = kOccupyMode,
              .radio_off = GoTo(kRenewDriver, R::kOpenMap, "启动续矿1")},
    .hand_overs = kFallBackToOccupy,
    .targets = kTargets,
};

void GoldMineFresh(TaskContext& ctx) {
  auto& c = ctx.states.Of<GoldMine>();
  ClearCounters({&c.yellow_areas, &c.green_areas, &c.red_areas, &c.unowned_looks});
}

void GoldRenewFresh(TaskContext& ctx) {
  auto& c = ctx.states.Of<GoldMine>();
  ClearCounters({&c.answer_waits1, &c.answer_waits2, &c.occupy_misses1, &c.occupy_misses2,
                 &c.renew_waits, &c.give_up_misses});
}

void GoldMineOpenMap(TaskContext& ctx) {
  if (OpenWindow(ctx, kGoToArea, kResources, kGameWindow) == WindowSeen::kOpen)
    Go(ctx.states.Of<GoldMine>().occupy_state, S::kSweepYellow);
}

void GoldRenewOpenMap(TaskContext& ctx) {
  if (OpenWindow(ctx, kGoToArea, kResources, kGameWindow) == WindowSeen::kOpen)
    Go(ctx.states.Of<GoldMine>().renew_state, R::kGoToArea1);
}

void GoldMineSweepAt(TaskContext& ctx, GoldMineStep state) {
  const Sweep* sweep = RowAt(kSweeps, state);
  if (!sweep) return;
  if (sweep->resources_first && ClickFound(ctx, kResources, {}, kMap)) return;
  Counter& changes = ctx.states.Of<GoldMine>().*sweep->changes;
  const std::string_view area = TableAt<const char*>(kAreaTexts, changes, "");
  if (ClickFound(ctx, kOccupy, {}, kMap)) {
    Go(ctx.states.Of<GoldMine>().occupy_state, S::kTakeMine);
    return;
  }
  if (DoubleClickFound(ctx, sweep->mine, {}, kMap)) return;  // the next tick finds the mine's "占领"
  if (auto go_to = Find(ctx, kGoToArea, kMap)) {
    ++changes;
    GoToArea(ctx, *go_to, area);
  }
  if (Reached(changes, kSweepChanges)) Go(ctx.states.Of<GoldMine>().occupy_state, sweep->exit);
}

void GoldMineFinish(TaskContext& ctx) {
  if (ClickLeftovers(ctx)) Go(ctx.states.Of<GoldMine>().occupy_state, S::kHandOver);
}

void GoldMineTakeMine(TaskContext& ctx) {
  Counter& looked = ctx.states.Of<GoldMine>().unowned_looks;
  ClickFound(ctx, kConfirm, {}, kByColumns);
  ClickFound(ctx, kSkipBattle, {}, kByColumns);
  if (ClickFound(ctx, kOrangeYes, {}, kByColumns)) {
    Go(ctx.states.Of<GoldMine>().occupy_state, S::kFinish);
    looked = 0;
    return;
  }
  if (ctx.panel.Checked(kOccupyMode)) {
    DoubleClickFound(ctx, kUnownedMine, {}, kByColumns);
    ++looked;
  } else {
    Go(ctx.states.Of<GoldMine>().occupy_state, S::kFinish);
  }
  if (Reached(looked, kUnownedMineTicks)) Go(ctx.states.Of<GoldMine>().occupy_state, S::kFinish);
}

void GoldMineReopenAt(TaskContext& ctx, GoldMineStep state) {
  const Reopening* reopening = RowAt(kReopenings, state);
  if (!reopening) return;
  ClickLeftovers(ctx);
  if (ClickFound(ctx, kResources, {}, kByColumns)) Go(ctx.states.Of<GoldMine>().occupy_state, reopening->next);
}

void GoldRenewGoToAreaAt(TaskContext& ctx, GoldRenewStep state) {
  const RenewArea* a = RowAt(kAreas, state, &RenewArea::go_to);
  if (!a) return;
  if (!ctx.panel.Checked(a->visit)) {
    Go(ctx.states.Of<GoldMine>().renew_state, a->unvisited);
    return;
  }
  if (auto go_to = Find(ctx, kGoToArea, kGameWindow)) GoToArea(ctx, *go_to, ctx.panel.Text(a->area));
  Go(ctx.states.Of<GoldMine>().renew_state, a->countdown);
}

void GoldRenewCountdownAt(TaskContext& ctx, GoldRenewStep state) {
  const RenewArea* a = RowAt(kAreas, state, &RenewArea::countdown);
  if (!a) return;
  const bool shown = FindFirstInOneCapture(ctx, kCountdowns, a->band).has_value();
  Go(ctx.states.Of<GoldMine>().renew_state, shown ? a->answer : a->no_countdown);
}

void GoldRenewAnswerAt(TaskContext& ctx, GoldRenewStep state) {
  const RenewArea* a = RowAt(kAreas, state, &RenewArea::answer);
  if (!a) return;
  Counter& tries = ctx.states.Of<GoldMine>().*a->answers;
  if (Reached(tries, kAnswerTicks)) {
    FallBack(ctx);
    return;
  }
  if (ClickFound(ctx, kYes, {}, PromptOf(*a))) {
    Go(ctx.states.Of<GoldMine>().renew_state, a->take);
    tries = 0;
  } else if (ClickFound(ctx, kGiveUp, {}, PromptOf(*a))) {
    tries = 0;
  } else {
    ++tries;
  }
}

void GoldRenewTakeAt(TaskContext& ctx, GoldRenewStep state) {
  const RenewArea* a = RowAt(kAreas, state, &RenewArea::take);
  if (!a) return;
  if (const Target* kind = EntryAt(kMineKinds, ctx.panel.Selection(a->kind)))
    DoubleClickFound(ctx, *kind, {}, kGameWindow);
  if (ClickFound(ctx, kConfirm, {}, kGameWindow)) {
    Go(ctx.states.Of<GoldMine>().renew_state, R::kWait);
    return;
  }
  ClickFound(ctx, kSkipBattle, {}, kGameWindow);
  Counter& misses = ctx.states.Of<GoldMine>().*a->occupies;
  if (!ClickFound(ctx, kOccupyAny, {}, kGameWindow)) ++misses;
  if (Reached(misses, kTakeTicks)) FallBack(ctx);
}

void GoldRenewWait(TaskContext& ctx) {
  if (!Counted(ctx.states.Of<GoldMine>().renew_waits, kWaitTicks)) return;
  StartStep(ctx, CloseOpenWindows);
  Go(ctx.states.Of<GoldMine>().renew_state, R::kHandOver);
}

void GoldRenewGiveUp(TaskContext& ctx) {
  Counter& missed = ctx.states.Of<GoldMine>().give_up_misses;
  if (Reached(missed, kGiveUpTicks)) FallBack(ctx);
  if (Find(ctx, kGiveUp, kSecondPrompt)) {
    Go(ctx.states.Of<GoldMine>().renew_state, R::kWait);
  } else {
    ++missed;
  }
}

}  // namespace tasks
