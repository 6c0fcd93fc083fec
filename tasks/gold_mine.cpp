#include "tasks/gold_mine.h"

#include <iterator>
#include <string>

#include "tasks/chore_kit.h"
#include "tasks/close_windows.h"

namespace tasks {
namespace {

using Counters = ChoreStates::GoldMine;

constexpr int32_t kOrange = Rgb(255, 185, 50);
constexpr int32_t kPaleYellow = Rgb(255, 237, 136);

constexpr Target kGoToArea = Label("转到区域");
constexpr Target kResources = Label("资源", kPaleYellow);
constexpr Target kOccupy = Label("占领", kOrange);
constexpr Target kOccupyAny = Label("占领");
constexpr Target kConfirm = Label("确定");
constexpr Target kSkipBattle = Label("跳过战斗");
constexpr Target kYes = Label("是", kOrange);
constexpr Target kYesAny = Label("是");
constexpr Target kGiveUp = Label("放弃");
constexpr Target kUnownedMine = Picture("UnownedMineMark");
// The zero digit of the notice that closes a taking.
constexpr Target kZeroDigits[] = {Picture("ZeroDigitMark1"), Picture("ZeroDigitMark2")};
constexpr Target kCountdowns[] = {GlyphPicture("TimerMark0005"), GlyphPicture("TimerMark0004")};
// The mine kinds by the selection of a kind combo box: 黄矿, 绿矿, 红矿.
constexpr Target kMineKinds[] = {Picture("MineMarkYellow"), Picture("MineMarkGreen"),
                                 Picture("MineMarkRed")};

constexpr Where kWindow = InGameWindow();
constexpr Where kWindowByColumns = InGameWindow(0, 0, kLeftRight);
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
  int32_t exit;  // the state after the last area
};
constexpr Sweep kSweeps[] = {
    {&Counters::MineAreaCount1, kMineKinds[0], 7},
    {&Counters::MineAreaCount2, kMineKinds[1], 9},
    {&Counters::MineAreaCount3, kMineKinds[2], 3},
};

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
  int32_t unvisited, countdown_state, answer_state, take_state, no_countdown;
};
constexpr RenewArea kRenewAreas[] = {
    {"选择框20", "编辑框19", "组合框31", InGameWindow(-1, -392, kTopDown), InGameWindow(-1, -392, kBottomUp),
     &Counters::RenewAnswerCount1, &Counters::RenewOccupyCount1, 6, 3, 4, 5, 6},
    {"选择框21", "编辑框20", "组合框32", InGameWindow(-1, -284, kTopDown), InGameWindow(-1, -284, kBottomUp),
     &Counters::RenewAnswerCount2, &Counters::RenewOccupyCount2, 8, 7, 10, 11, 13},
};
constexpr int32_t kAnswerTicks = 5;
constexpr int32_t kTakeTicks = 8;
constexpr int32_t kWaitTicks = 6;
constexpr int32_t kGiveUpTicks = 6;
constexpr int32_t kRenewWait = 8, kRenewHandOver = 9, kRenewFallBack = 12;

// Goes to an area: a double click into the area box, the text typed, a
// moment for the game to take it, then "转到区域" itself.
void GoToArea(TaskContext& ctx, GamePoint go_to_area, std::string_view area) {
  ctx.game.LeftDoubleClick(Plus(go_to_area, kAreaBox));
  ctx.game.SendText(area);
  ctx.time.PumpingWait(kTypingSettleMs);
  ctx.game.LeftClick(go_to_area);
}

// The close step on a thread of its own, not waited for.
void CloseWindowsBeside(TaskContext& ctx) {
  ctx.time.StartThread([ctx]() mutable { CloseOpenWindows(ctx); });
}

void SweepAreas(TaskContext& ctx, const Sweep& sweep) {
  Counter& changes = ctx.states.gold_mine.*sweep.changes;
  const int32_t done = changes;
  const std::string_view area = done >= 0 && done < static_cast<int32_t>(std::size(kAreaTexts)) ? kAreaTexts[done] : "";
  if (ClickFound(ctx, kOccupy, {}, kMap)) {
    ctx.states.GoldMineState = 5;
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
  if (changes >= kSweepChanges) {
    changes = 0;
    ctx.states.GoldMineState = sweep.exit;
  }
}

// Clicks what a taking leaves open: "占领", "确定" and the closing notice's
// zero digit; whether a zero digit was clicked.
bool ClickLeftovers(TaskContext& ctx) {
  ClickFound(ctx, kOccupy, {}, kWindowByColumns);
  ClickFound(ctx, kConfirm, {}, kWindowByColumns);
  bool closed = false;
  for (const Target& zero : kZeroDigits) closed = ClickFound(ctx, zero, {}, kWindowByColumns) || closed;
  return closed;
}

void ReopenMap(TaskContext& ctx, int32_t next_sweep) {
  ClickLeftovers(ctx);
  if (ClickFound(ctx, kResources, {}, kWindowByColumns)) ctx.states.GoldMineState = next_sweep;
}

void GoToRenewArea(TaskContext& ctx, const RenewArea& a) {
  if (!ctx.panel.Checked(a.visit)) {
    ctx.states.GoldRenewState = a.unvisited;
    return;
  }
  if (auto go_to = Find(ctx, kGoToArea, kWindow)) GoToArea(ctx, *go_to, ctx.panel.Text(a.area));
  ctx.states.GoldRenewState = a.countdown_state;
}

void CheckCountdown(TaskContext& ctx, const RenewArea& a) {
  const bool shown = FindFirstInOneCapture(ctx, kCountdowns, a.countdown).has_value();
  ctx.states.GoldRenewState = shown ? a.answer_state : a.no_countdown;
}

void AnswerPrompt(TaskContext& ctx, const RenewArea& a) {
  Counter& tries = ctx.states.gold_mine.*a.answers;
  if (tries >= kAnswerTicks) {
    tries = 0;
    ctx.states.GoldRenewState = kRenewFallBack;
    CloseWindowsBeside(ctx);
    return;
  }
  if (ClickFound(ctx, kYesAny, {}, a.prompt)) {
    ctx.states.GoldRenewState = a.take_state;
    tries = 0;
  } else if (ClickFound(ctx, kGiveUp, {}, a.prompt)) {
    tries = 0;
  } else {
    ++tries;
  }
}

void TakeAgain(TaskContext& ctx, const RenewArea& a) {
  const int kind = ctx.panel.Selection(a.kind);
  if (kind >= 0 && kind < static_cast<int>(std::size(kMineKinds))) {
    if (auto mine = Find(ctx, kMineKinds[kind], kWindow)) ctx.game.LeftDoubleClick(*mine);
  }
  if (ClickFound(ctx, kConfirm, {}, kWindow)) {
    ctx.states.GoldRenewState = kRenewWait;
    return;
  }
  ClickFound(ctx, kSkipBattle, {}, kWindow);
  Counter& misses = ctx.states.gold_mine.*a.occupies;
  if (!ClickFound(ctx, kOccupyAny, {}, kWindow)) ++misses;
  if (misses >= kTakeTicks) {
    CloseWindowsBeside(ctx);
    misses = 0;
    ctx.states.GoldRenewState = kRenewFallBack;
  }
}

}  // namespace

void GoldMineOpenMap(TaskContext& ctx) {
  if (Find(ctx, kGoToArea, kWindow)) {
    OwnState(ctx) = 2;
    return;
  }
  ClickFound(ctx, kResources, {}, kWindow);
}

void GoldMineSweepYellow(TaskContext& ctx) { SweepAreas(ctx, kSweeps[0]); }

void GoldMineSweepGreen(TaskContext& ctx) {
  // The map may not have opened from the last "资源" click yet.
  if (ClickFound(ctx, kResources, {}, kMap)) return;
  SweepAreas(ctx, kSweeps[1]);
}

void GoldMineSweepRed(TaskContext& ctx) { SweepAreas(ctx, kSweeps[2]); }

void GoldMineFinish(TaskContext& ctx) {
  if (ClickLeftovers(ctx)) ctx.states.GoldMineState = 4;
}

void GoldMineFresh(TaskContext& ctx) {
  auto& c = ctx.states.gold_mine;
  ClearCounters({&c.MineAreaCount1, &c.MineAreaCount2, &c.MineAreaCount3, &c.UnownedMineCount});
}

void GoldRenewFresh(TaskContext& ctx) {
  auto& c = ctx.states.gold_mine;
  ClearCounters({&c.RenewAnswerCount1, &c.RenewAnswerCount2, &c.RenewOccupyCount1, &c.RenewOccupyCount2,
                 &c.RenewWaitCount, &c.RenewGiveUpCount});
}

void GoldMineTakeMine(TaskContext& ctx) {
  Counter& looked = ctx.states.gold_mine.UnownedMineCount;
  ClickFound(ctx, kConfirm, {}, kWindowByColumns);
  ClickFound(ctx, kSkipBattle, {}, kWindowByColumns);
  if (ClickFound(ctx, kYes, {}, kWindowByColumns)) {
    ctx.states.GoldMineState = 3;
    looked = 0;
    return;
  }
  if (ctx.panel.Checked(kOccupyMode)) {
    if (auto mine = Find(ctx, kUnownedMine, kWindowByColumns)) ctx.game.LeftDoubleClick(*mine);
    ++looked;
  } else {
    ctx.states.GoldMineState = 3;
  }
  if (looked >= kUnownedMineTicks) {
    ctx.states.GoldMineState = 3;
    looked = 0;
  }
}

void GoldMineReopenAfterYellow(TaskContext& ctx) { ReopenMap(ctx, 8); }
void GoldMineReopenAfterGreen(TaskContext& ctx) { ReopenMap(ctx, 10); }

void GoldRenewGoToArea1(TaskContext& ctx) { GoToRenewArea(ctx, kRenewAreas[0]); }
void GoldRenewGoToArea2(TaskContext& ctx) { GoToRenewArea(ctx, kRenewAreas[1]); }
void GoldRenewCountdown1(TaskContext& ctx) { CheckCountdown(ctx, kRenewAreas[0]); }
void GoldRenewCountdown2(TaskContext& ctx) { CheckCountdown(ctx, kRenewAreas[1]); }
void GoldRenewAnswer1(TaskContext& ctx) { AnswerPrompt(ctx, kRenewAreas[0]); }
void GoldRenewAnswer2(TaskContext& ctx) { AnswerPrompt(ctx, kRenewAreas[1]); }
void GoldRenewTake1(TaskContext& ctx) { TakeAgain(ctx, kRenewAreas[0]); }
void GoldRenewTake2(TaskContext& ctx) { TakeAgain(ctx, kRenewAreas[1]); }

void GoldRenewWait(TaskContext& ctx) {
  Counter& waited = ctx.states.gold_mine.RenewWaitCount;
  if (++waited >= kWaitTicks) {
    waited = 0;
    CloseWindowsBeside(ctx);
    ctx.states.GoldRenewState = kRenewHandOver;
  }
}

void GoldRenewGiveUp(TaskContext& ctx) {
  Counter& missed = ctx.states.gold_mine.RenewGiveUpCount;
  if (missed >= kGiveUpTicks) {
    missed = 0;
    ctx.states.GoldRenewState = kRenewFallBack;
    CloseWindowsBeside(ctx);
  }
  if (Find(ctx, kGiveUp, kRenewAreas[1].prompt)) {
    ctx.states.GoldRenewState = kRenewWait;
  } else {
    ++missed;
  }
}

}  // namespace tasks
