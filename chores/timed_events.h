// The page 活动's schedule: while 按钮11 is on, 时钟5 runs a time check every
// 6 s; at the hour and minute set for BOSS1, BOSS2 or the banquet it starts
// that event's driver and writes the minute back one lower, so the same
// minute does not start it again (a minute 0 becomes -1).
#pragma once

#include "ring/task_context.h"

namespace tasks {

// 按钮11: "开始" starts 时钟5 at 6000 ms and shows "停止"; "停止" stops it and
// shows "开始" (which also ends a running boss driver at its next tick).
void OnEventsButton(TaskContext ctx);
// 时钟5: the time check, on a new thread.
void OnTimeCheckTick(TaskContext ctx);
// The time check itself: each wanted event whose hour and minute are the
// local time's is started.
void CheckEventTimes(TaskContext ctx);

}  // namespace tasks
