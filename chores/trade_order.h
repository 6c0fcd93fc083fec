// The trade order chore, the last of the ring: open the order screen from
// one of four small controls, click "订" entries (in a band of the window and
// a scan order that change every tick, in pairs) until "下订单" shows, place
// the order, press Escape three times and hand over to the arena.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

enum class OrderStep : int32_t { kOpen = 1, kPick, kClose, kHandOver, kIdle };

// The trade orders' state variable and counters.
struct TradeOrder {
  StateVariable state{0};
  Counter scan_cycle{0};  // picks the scan order of the "订" search, 1..4
  Counter band_cycle{0};  // picks the band searched for "订", 1..4, in step with the order
  Counter escapes{0};     // Escape presses made after the order was placed
};

// The trade orders as the ring runs them ("下单", 选择框15), the ring's last chore.
extern const Chore kTradeOrderChore;

// Run as the driver starts: every lap presses Escape exactly three times.
void OrderFresh(TaskContext& ctx);
// kOpen: OrderMark1 or OrderMark2 clicked opens the order screen (on to
// kPick); else OrderMark3 and OrderMark4 are clicked where seen.
void OrderOpen(TaskContext& ctx);
// kPick: "下订单" clicked moves on to kClose; else a "订" entry in this tick's
// band and order is clicked; else the place beside "添加好友".
void OrderPick(TaskContext& ctx);
// kClose: one Escape per tick; the third moves on to the hand-over.
void OrderClose(TaskContext& ctx);

}  // namespace tasks
