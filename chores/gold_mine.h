// The gold mine chore, in two modes. Occupy: open the resource map and sweep
// its areas "01".."10" for a mine of one kind after the other (黄矿, 绿矿,
// 红矿), taking the first that offers "占领". Renew: visit the one or two
// areas the player names, and where a mine's countdown shows 00:05 or 00:04,
// answer the prompt and take the mine of the chosen kind again; failing
// that, fall back to the occupy mode. Both hand over to the trade orders.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

// The occupy driver's states, numbered as stored in its state variable: the
// reopenings and the green and red sweeps follow the idle state.
enum class GoldMineStep : int32_t {
  kOpenMap = 1, kSweepYellow, kFinish, kHandOver, kTakeMine, kIdle,
  kReopenAfterYellow, kSweepGreen, kReopenAfterGreen, kSweepRed,
};
// The renew driver's states: kFallBack hands over to the occupy driver.
enum class GoldRenewStep : int32_t {
  kOpenMap = 1, kGoToArea1, kCountdown1, kAnswer1, kTake1, kGoToArea2, kCountdown2, kWait,
  kHandOver, kAnswer2, kTake2, kFallBack, kGiveUp,
};

// The two modes' state variables and the gold mine's counters.
struct GoldMine {
  StateVariable occupy_state{0}, renew_state{0};
  // Area changes made in the occupy sweeps for 黄矿, 绿矿 and 红矿.
  Counter yellow_areas{0}, green_areas{0}, red_areas{0};
  Counter unowned_looks{0};  // occupy ticks spent looking for an unowned mine
  // Renew mode, first and second area: ticks without an answer to the prompt, ticks without "占领".
  Counter answer_waits1{0}, answer_waits2{0};
  Counter occupy_misses1{0}, occupy_misses2{0};
  Counter renew_waits{0};     // ticks waited before handing over
  Counter give_up_misses{0};  // ticks without "放弃"
};

// The gold mine as the ring runs it ("金矿", 选择框14): the occupy driver, or
// with 单选框5 not selected the renew driver ("金矿续约"), which may fall
// back to occupying.
extern const Chore kGoldMineChore;

// Run as the occupy driver starts: every sweep starts from its box's own
// area, and the unowned mine is looked for anew.
void GoldMineFresh(TaskContext& ctx);
// Run as the renew driver starts: its waits and misses count anew.
void GoldRenewFresh(TaskContext& ctx);

// kOpenMap of either mode: the map open ("转到区域" seen) moves on to the
// first sweep / the first area; else the pale yellow "资源" is clicked.
void GoldMineOpenMap(TaskContext& ctx);
void GoldRenewOpenMap(TaskContext& ctx);

// kSweepYellow, kSweepGreen and kSweepRed (`state`): the area sweep for 黄矿,
// 绿矿 and 红矿. An orange "占领" is clicked (on to kTakeMine), else the
// kind's marker double-clicked, else the next area typed in: first the text
// the box holds, then "01".."10"; after the eleventh change the sweep ends
// (on to kReopenAfterYellow, kReopenAfterGreen and kFinish). kSweepGreen
// first clicks a "资源" it sees and does nothing else.
void GoldMineSweepAt(TaskContext& ctx, GoldMineStep state);

// kFinish: leftovers of the taking clicked; the zero digit of the closing
// notice clicked ends the chore (on to kHandOver).
void GoldMineFinish(TaskContext& ctx);

// kTakeMine: the battle's "确定" and "跳过战斗" clicked; the orange "是"
// clicked moves on to kFinish; else (occupy mode) an unowned mine is
// double-clicked, sixteen ticks at most; in renew mode straight on to kFinish.
void GoldMineTakeMine(TaskContext& ctx);

// kReopenAfterYellow and kReopenAfterGreen (`state`): leftovers clicked, then
// "资源" clicked starts the next sweep.
void GoldMineReopenAt(TaskContext& ctx, GoldMineStep state);

// The renew mode's steps of its first and second area, each given its state:
// kGoToArea1 and kGoToArea2: the area named in 编辑框19 / 编辑框20 typed in
// when its check box is on (on to its countdown), else on to the second
// area / the wait.
void GoldRenewGoToAreaAt(TaskContext& ctx, GoldRenewStep state);
// kCountdown1 and kCountdown2: a countdown 00:05 or 00:04 in the upper band
// of the window (above the bottom 392 / 284 rows), seen in one capture: on to
// the answer; else on to the second area / the give-up watch.
void GoldRenewCountdownAt(TaskContext& ctx, GoldRenewStep state);
// kAnswer1 and kAnswer2: "是" clicked moves on to the taking; "放弃" is
// clicked too; five ticks without either fall back to occupy.
void GoldRenewAnswerAt(TaskContext& ctx, GoldRenewStep state);
// kTake1 and kTake2: the chosen kind's marker double-clicked, then "确定"
// ends the taking (on to kWait); else "跳过战斗" and "占领" clicked; eight
// ticks without "占领" fall back to occupy.
void GoldRenewTakeAt(TaskContext& ctx, GoldRenewStep state);
// kWait: six ticks of waiting, then the open windows closed and on to the
// hand-over.
void GoldRenewWait(TaskContext& ctx);
// kGiveUp: "放弃" seen (not clicked) moves on to kWait; six ticks without it
// fall back to occupy.
void GoldRenewGiveUp(TaskContext& ctx);

}  // namespace tasks
