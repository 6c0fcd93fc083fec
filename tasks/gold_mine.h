// The gold mine chore, in two modes. Occupy: open the resource map and sweep
// its areas "01".."10" for a mine of one kind after the other (黄矿, 绿矿,
// 红矿), taking the first that offers "占领". Renew: visit the one or two
// areas the player names, and where a mine's countdown shows 00:05 or 00:04,
// answer the prompt and take the mine of the chosen kind again; failing
// that, fall back to the occupy mode. Both hand over to the trade orders.
#pragma once

#include "tasks/task_context.h"

namespace tasks {

// Occupy state 1 and renew state 1 (on the running driver's own state): the
// map open ("转到区域" seen) moves on to 2; else the pale yellow "资源" is clicked.
// Run as the occupy driver starts: every sweep starts from its box's own
// area, and the unowned mine is looked for anew.
void GoldMineFresh(TaskContext& ctx);
// Run as the renew driver starts: its waits and misses count anew.
void GoldRenewFresh(TaskContext& ctx);
void GoldMineOpenMap(TaskContext& ctx);

// Occupy states 2, 8 and 10: the area sweep for 黄矿, 绿矿 and 红矿. An orange
// "占领" is clicked (on to 5), else the kind's marker double-clicked, else the
// next area typed in: first the text the box holds, then "01".."10"; after
// the eleventh change the sweep ends (on to 7, 9 and 3). State 8 first
// clicks a "资源" it sees and does nothing else.
void GoldMineSweepYellow(TaskContext& ctx);
void GoldMineSweepGreen(TaskContext& ctx);
void GoldMineSweepRed(TaskContext& ctx);

// Occupy state 3: leftovers of the taking clicked; the zero digit of the
// closing notice clicked ends the chore (on to 4).
void GoldMineFinish(TaskContext& ctx);

// Occupy state 5: the battle's "确定" and "跳过战斗" clicked; the orange "是"
// clicked moves on to 3; else (occupy mode) an unowned mine is double-clicked,
// sixteen ticks at most; in renew mode straight on to 3.
void GoldMineTakeMine(TaskContext& ctx);

// Occupy states 7 and 9: leftovers clicked, then "资源" clicked starts the
// next sweep (8 and 10).
void GoldMineReopenAfterYellow(TaskContext& ctx);
void GoldMineReopenAfterGreen(TaskContext& ctx);

// Renew states 2 and 6: the area named in 编辑框19 / 编辑框20 typed in when its
// check box is on (on to 3 / 7), else on to the second area (6) / the wait (8).
void GoldRenewGoToArea1(TaskContext& ctx);
void GoldRenewGoToArea2(TaskContext& ctx);
// Renew states 3 and 7: a countdown 00:05 or 00:04 in the upper band of the
// window (above the bottom 392 / 284 rows), seen in one capture: on to the
// answer (4 / 10); else on to the second area (6) / the give-up watch (13).
void GoldRenewCountdown1(TaskContext& ctx);
void GoldRenewCountdown2(TaskContext& ctx);
// Renew states 4 and 10: "是" clicked moves on to the taking (5 / 11); "放弃"
// is clicked too; five ticks without either fall back to occupy (12).
void GoldRenewAnswer1(TaskContext& ctx);
void GoldRenewAnswer2(TaskContext& ctx);
// Renew states 5 and 11: the chosen kind's marker double-clicked, then "确定"
// ends the taking (on to 8); else "跳过战斗" and "占领" clicked; eight ticks
// without "占领" fall back to occupy (12).
void GoldRenewTake1(TaskContext& ctx);
void GoldRenewTake2(TaskContext& ctx);
// Renew state 8: six ticks of waiting, then the open windows closed and on
// to the hand-over (9).
void GoldRenewWait(TaskContext& ctx);
// Renew state 13: "放弃" seen (not clicked) moves on to the wait (8); six
// ticks without it fall back to occupy (12).
void GoldRenewGiveUp(TaskContext& ctx);

}  // namespace tasks
