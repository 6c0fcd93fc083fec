// The trade order chore, the last of the ring: open the order screen from
// one of four small controls, click "订" entries (in a band of the window and
// a scan order that change every tick, in pairs) until "下订单" shows, place
// the order, press Escape three times and hand over to the arena.
#pragma once

#include "tasks/task_context.h"

namespace tasks {

// State 1: OrderMark1 or OrderMark2 clicked opens the order screen (on to 2);
// else OrderMark3 and OrderMark4 are clicked where seen.
// Run as the driver starts: every lap presses Escape exactly three times.
void OrderFresh(TaskContext& ctx);
void OrderOpen(TaskContext& ctx);
// State 2: "下订单" clicked moves on to 3; else a "订" entry in this tick's
// band and order is clicked; else the place beside "添加好友".
void OrderPick(TaskContext& ctx);
// State 3: one Escape per tick; the third moves on to the hand-over (4).
void OrderClose(TaskContext& ctx);

}  // namespace tasks
