// The guild banquet (宴会 of the page 活动), a driver outside the ring: get
// into the guild club's banquet (parking the ring), stay five minutes (时钟3
// moves the driver on), leave the club, release the ring and stop 时钟3.
// Nothing stops it but its end: 按钮11 does not.
#pragma once

#include "tasks/side_driver.h"
#include "tasks/task_context.h"

namespace tasks {

// State 1: the banquet seen: parks the ring, sets `EventState` to 4 (a boss
// driver running now goes on to its inspiration), starts 时钟3 at five
// minutes and waits (2); else the way to the banquet is clicked.
void BanquetJoin(TaskContext& ctx);
// State 3: "离开公会俱乐部" clicked ends the banquet (4); else the banquet is
// clicked.
void BanquetLeave(TaskContext& ctx);

// The driver: 1600 ms ticks, at most 99999; state 4 releases the ring, stops
// 时钟3 and ends.
const SideDriverTable& BanquetDriver();
// `BanquetState` := 1 and the driver started.
void StartBanquet(TaskContext ctx);
// 时钟3: the stay is over, on to state 3.
void OnBanquetTimer(TaskContext ctx);

}  // namespace tasks
