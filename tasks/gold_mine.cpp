#include "tasks/gold_mine.h"

#include <string>

#include "tasks/chore_kit.h"
#include "tasks/close_windows.h"

namespace tasks {
namespace {

using S = GoldMineStep;
using R = GoldRenewStep;
using Counters = ChoreStates::GoldMine;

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
constexpr int32_t kSweepChanges = 11;
constexpr int32_t kUnownedMineTicks = 16;

struct Sweep {
  Counter Counters::*changes;
  Target mine;
  GoldMineStep exit;  // the state after the last area
};
constexpr Sweep kYellowSweep{&Counters::yellow_areas, kMineKinds[0], S::kReopenAfterYellow};
constexpr Sweep kGreenSweep{&Counters::green_areas, kMineKinds[1], S::kReopenAfterGreen};
constexpr Sweep kRedSweep{&Counters::red_areas, kMineKinds[2], S::kFinish};

// The renew mode's two areas: the units naming them, the band their
// countdown and prompt show in, their counters and states.
struct RenewArea {
  const char* visit;  // check box: visit the area
  const char* area;   // edit box: the area's text
  const char* kind;   // combo box: the kind of mine to take
  Where countdown;    // rows top to bottom
  Where prompt;       // the same band, rows bottom to top
  Counter Counters::*answers;
  Counter Counters::*occupies;
  GoldRenewStep unvisited, countdown_state, answer_state, take_state, no_countdown;
};
constexpr RenewArea kFirstArea{
    "选择框20", "编辑框19", "组合框31", InGameWindow(-1, -392, kTopDown), InGameWindow(-1, -392, kBottomUp),
    &Counters::answer_waits1, &Counters::occupy_misses1,
    R::kGoToArea2, R::kCountdown1, R::kAnswer1, R::kTake1, R::kGoToArea2};
constexpr RenewArea kSecondArea{
    "选择框21", "编辑框20", "组合框32", InGameWindow(-1, -284, kTopDown), InGameWindow(-1, -284, kBottomUp),
    &Counters::answer_waits2, &Counters::occupy_misses2,
    R::kWait, R::kCountdown2, R::kAnswer2, R::kTake2, R::kGiveUp};
constexpr int32_t kAnswerTicks = 5;
constexpr int32_t kTakeTicks = 8;
constexpr int32_t kWaitTicks = 6;
constexpr int32_t kGiveUpTicks = 6;

constexpr StepRow<S> kOccupySteps[] = {
    {.state = S::kOpenMap, .run = GoldMineOpenMap},
    {.state = S::kSweepYellow, .run = GoldMineSweepYellow},
    {.state = S::kFinish, .run = GoldMineFinish},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kTakeMine, .run = GoldMineTakeMine},
    {.state = S::kIdle, .role = StateRole::Idle},
    {.state = S::kReopenAfterYellow, .run = GoldMineReopenAfterYellow},
    {.state = S::kSweepGreen, .run = GoldMineSweepGreen},
    {.state = S::kReopenAfterGreen, .run = GoldMineReopenAfterGreen},
    {.state = S::kSweepRed, .run = GoldMineSweepRed},
};
constexpr StepRow<R> kRenewSteps[] = {
    {.state = R::kOpenMap, .run = GoldRenewOpenMap},
    {.state = R::kGoToArea1, .run = GoldRenewGoToArea1},
    {.state = R::kCountdown1, .run = GoldRenewCountdown1},
    {.state = R::kAnswer1, .run = GoldRenewAnswer1},
    {.state = R::kTake1, .run = GoldRenewTake1},
    {.state = R::kGoToArea2, .run = GoldRenewGoToArea2},
    {.state = R::kCountdown2, .run = GoldRenewCountdown2},
    {.state = R::kWait, .run = GoldRenewWait},
    {.state = R::kHandOver, .role = StateRole::HandOver},
    {.state = R::kAnswer2, .run = GoldRenewAnswer2},
    {.state = R::kTake2, .run = GoldRenewTake2},
    {.state = R::kFallBack, .role = StateRole::HandOver},
    {.state = R::kGiveUp, .run = GoldRenewGiveUp},
};
constexpr auto kOccupyTable = StateTable(kOccupySteps);
constexpr auto kRenewTable = StateTable(kRenewSteps);

// Goes to an area: a double click into the area box, the text typed, a
// moment for the game to take it, then "转到区域" itself.
void GoToArea(TaskContext& ctx, GamePoint go_to_area, std::string_view area) {
  ctx.game.LeftDoubleClick(Plus(go_to_area, kAreaBox));
  ctx.game.SendText(area);
  ctx.time.PumpingWait(kTypingSettleMs);
  ctx.game.LeftClick(go_to_area);
}

void SweepAreas(TaskContext& ctx, const Sweep& sweep) {
  Counter& changes = ctx.states.gold_mine.*sweep.changes;
  const std::string_view area = TableAt<const char*>(kAreaTexts, changes, "");
  if (ClickFound(ctx, kOccupy, {}, kMap)) {
    Go(ctx.states.GoldMineState, S::kTakeMine);
    return;
  }
  if (auto mine = Find(ctx, sweep.mine, kMap)) {
    ctx.game.LeftDoubleClick(*mine);
    return;  // the next tick finds the mine's "占领"
  }
  if (auto go_to = Find(ctx, kGoToArea, kMap)) {
    ++changes;
    GoToArea(ctx, *go_to, area);
  }
  if (Reached(changes, kSweepChanges)) Go(ctx.states.GoldMineState, sweep.exit);
}

// Clicks what a taking leaves open: "占领", "确定" and the closing notice's
// zero digit; whether a zero digit was clicked.
bool ClickLeftovers(TaskContext& ctx) {
  ClickFound(ctx, kOccupy, {}, kByColumns);
  ClickFound(ctx, kConfirm, {}, kByColumns);
  return ClickEachFound(ctx, kZeroDigits, kByColumns) > 0;
}

void ReopenMap(TaskContext& ctx, GoldMineStep next_sweep) {
  ClickLeftovers(ctx);
  if (ClickFound(ctx, kResources, {}, kByColumns)) Go(ctx.states.GoldMineState, next_sweep);
}

// The renew mode gives up: back to the occupy mode, closing what is open beside it.
void FallBack(TaskContext& ctx) {
  Go(ctx.states.GoldRenewState, R::kFallBack);
  StartStep(ctx, CloseOpenWindows);
}

void GoToRenewArea(TaskContext& ctx, const RenewArea& a) {
  if (!ctx.panel.Checked(a.visit)) {
    Go(ctx.states.GoldRenewState, a.unvisited);
    return;
  }
  if (auto go_to = Find(ctx, kGoToArea, kGameWindow)) GoToArea(ctx, *go_to, ctx.panel.Text(a.area));
  Go(ctx.states.GoldRenewState, a.countdown_state);
}

void CheckCountdown(TaskContext& ctx, const RenewArea& a) {
  const bool shown = FindFirstInOneCapture(ctx, kCountdowns, a.countdown).has_value();
  Go(ctx.states.GoldRenewState, shown ? a.answer_state : a.no_countdown);
}

void AnswerPrompt(TaskContext& ctx, const RenewArea& a) {
  Counter& tries = ctx.states.gold_mine.*a.answers;
  if (Reached(tries, kAnswerTicks)) {
    FallBack(ctx);
    return;
  }
  if (ClickFound(ctx, kYes, {}, a.prompt)) {
    Go(ctx.states.GoldRenewState, a.take_state);
    tries = 0;
  } else if (ClickFound(ctx, kGiveUp, {}, a.prompt)) {
    tries = 0;
  } else {
    ++tries;
  }
}

void TakeAgain(TaskContext& ctx, const RenewArea& a) {
  if (const Target* kind = EntryAt(kMineKinds, ctx.panel.Selection(a.kind))) {
    if (auto mine = Find(ctx, *kind, kGameWindow)) ctx.game.LeftDoubleClick(*mine);
  }
  if (ClickFound(ctx, kConfirm, {}, kGameWindow)) {
    Go(ctx.states.GoldRenewState, R::kWait);
    return;
  }
  ClickFound(ctx, kSkipBattle, {}, kGameWindow);
  Counter& misses = ctx.states.gold_mine.*a.occupies;
  if (!ClickFound(ctx, kOccupyAny, {}, kGameWindow)) ++misses;
  if (Reached(misses, kTakeTicks)) FallBack(ctx);
}

}  // namespace

std::span<const StateEntry> GoldMineSteps() { return kOccupyTable; }
std::span<const StateEntry> GoldRenewSteps() { return kRenewTable; }

void GoldMineFresh(TaskContext& ctx) {
  auto& c = ctx.states.gold_mine;
  ClearCounters({&c.yellow_areas, &c.green_areas, &c.red_areas, &c.unowned_looks});
}

void GoldRenewFresh(TaskContext& ctx) {
  auto& c = ctx.states.gold_mine;
  ClearCounters({&c.answer_waits1, &c.answer_waits2, &c.occupy_misses1, &c.occupy_misses2,
                 &c.renew_waits, &c.give_up_misses});
}

void GoldMineOpenMap(TaskContext& ctx) {
  if (OpenWindow(ctx, kGoToArea, kResources, kGameWindow) == WindowSeen::kOpen)
    Go(ctx.states.GoldMineState, S::kSweepYellow);
}

void GoldRenewOpenMap(TaskContext& ctx) {
  if (OpenWindow(ctx, kGoToArea, kResources, kGameWindow) == WindowSeen::kOpen)
    Go(ctx.states.GoldRenewState, R::kGoToArea1);
}

void GoldMineSweepYellow(TaskContext& ctx) { SweepAreas(ctx, kYellowSweep); }

void GoldMineSweepGreen(TaskContext& ctx) {
  // The map may not have opened from the last "资源" click yet.
  if (ClickFound(ctx, kResources, {}, kMap)) return;
  SweepAreas(ctx, kGreenSweep);
}

void GoldMineSweepRed(TaskContext& ctx) { SweepAreas(ctx, kRedSweep); }

void GoldMineFinish(TaskContext& ctx) {
  if (ClickLeftovers(ctx)) Go(ctx.states.GoldMineState, S::kHandOver);
}

void GoldMineTakeMine(TaskContext& ctx) {
  Counter& looked = ctx.states.gold_mine.unowned_looks;
  ClickFound(ctx, kConfirm, {}, kByColumns);
  ClickFound(ctx, kSkipBattle, {}, kByColumns);
  if (ClickFound(ctx, kOrangeYes, {}, kByColumns)) {
    Go(ctx.states.GoldMineState, S::kFinish);
    looked = 0;
    return;
  }
  if (ctx.panel.Checked(kOccupyMode)) {
    if (auto mine = Find(ctx, kUnownedMine, kByColumns)) ctx.game.LeftDoubleClick(*mine);
    ++looked;
  } else {
    Go(ctx.states.GoldMineState, S::kFinish);
  }
  if (Reached(looked, kUnownedMineTicks)) Go(ctx.states.GoldMineState, S::kFinish);
}

void GoldMineReopenAfterYellow(TaskContext& ctx) { ReopenMap(ctx, S::kSweepGreen); }
void GoldMineReopenAfterGreen(TaskContext& ctx) { ReopenMap(ctx, S::kSweepRed); }

void GoldRenewGoToArea1(TaskContext& ctx) { GoToRenewArea(ctx, kFirstArea); }
void GoldRenewGoToArea2(TaskContext& ctx) { GoToRenewArea(ctx, kSecondArea); }
void GoldRenewCountdown1(TaskContext& ctx) { CheckCountdown(ctx, kFirstArea); }
void GoldRenewCountdown2(TaskContext& ctx) { CheckCountdown(ctx, kSecondArea); }
void GoldRenewAnswer1(TaskContext& ctx) { AnswerPrompt(ctx, kFirstArea); }
void GoldRenewAnswer2(TaskContext& ctx) { AnswerPrompt(ctx, kSecondArea); }
void GoldRenewTake1(TaskContext& ctx) { TakeAgain(ctx, kFirstArea); }
void GoldRenewTake2(TaskContext& ctx) { TakeAgain(ctx, kSecondArea); }

void GoldRenewWait(TaskContext& ctx) {
  if (!Counted(ctx.states.gold_mine.renew_waits, kWaitTicks)) return;
  StartStep(ctx, CloseOpenWindows);
  Go(ctx.states.GoldRenewState, R::kHandOver);
}

void GoldRenewGiveUp(TaskContext& ctx) {
  Counter& missed = ctx.states.gold_mine.give_up_misses;
  if (Reached(missed, kGiveUpTicks)) FallBack(ctx);
  if (Find(ctx, kGiveUp, kSecondArea.prompt)) {
    Go(ctx.states.GoldRenewState, R::kWait);
  } else {
    ++missed;
  }
}

}  // namespace tasks
