// The guild banquet (宴会 of the page 活动), a driver outside the ring: get
// into the guild club's banquet (parking the ring), stay five minutes (时钟3
// moves the driver on), leave the club, release the ring and stop 时钟3.
// Nothing stops it but its end: 按钮11 does not.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

enum class BanquetStep : int32_t { kJoin = 1, kStay, kLeave, kOver };

// The banquet driver's state variable.
struct Banquet {
  StateVariable state{0};
};

// The banquet beside the ring ("宴会"): it parks the ring while it runs.
extern const Chore kBanquetChore;

// kJoin: the banquet seen: parks the ring, sends a boss driver running now on
// to its inspiration, starts 时钟3 at five minutes and waits (kStay); else
// the way to the banquet is clicked.
void BanquetJoin(TaskContext& ctx);
// kLeave: "离开公会俱乐部" clicked ends the banquet (kOver); else the banquet
// is clicked.
void BanquetLeave(TaskContext& ctx);

// The driver: 1600 ms ticks, at most 99999; kOver releases the ring, stops
// 时钟3 and ends.
const SideDriverTable& BanquetDriver();
// The banquet's state := kJoin and the driver started.
void StartBanquet(TaskContext ctx);
// 时钟3: the stay is over, on to kLeave.
void OnBanquetTimer(TaskContext ctx);

}  // namespace tasks
