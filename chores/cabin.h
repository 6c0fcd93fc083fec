// The cabin chore (升级船舱): open the main ship, select its ten places one
// after the other and press the orange "升级" wherever an upgrade is offered,
// then hand over to the gold mine. Each place is reached from the orange
// "升级贝里" at an offset of its own; a grey "升级" says the place selected has
// nothing (more) to upgrade.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

// kToPlace2 .. kToPlace10: the place selected is upgraded, then place 2 .. 10 selected.
enum class CabinStep : int32_t {
  kOpenShip = 1, kFirstPlace,
  kToPlace2, kToPlace3, kToPlace4, kToPlace5, kToPlace6, kToPlace7, kToPlace8, kToPlace9, kToPlace10,
  kLastPlace, kHandOver, kIdle,
};

// The cabin's state variable and counter.
struct Cabin {
  StateVariable state{0};
  Counter waited{0};  // ticks spent in CabinStep::kFirstPlace, back to 0 at the first place's click
};

// The cabin as the ring runs it ("船舱", 选择框13).
extern const Chore kCabinChore;

// Run as the driver starts: a run stopped or parked in kFirstPlace leaves its
// ticks behind; this visit waits its own three, so the first place is never
// clicked before the ship shows.
void CabinFresh(TaskContext& ctx);
// kOpenShip: the yellow "主船" is clicked where found; on to kFirstPlace,
// whose wait starts from 0.
void CabinOpenShip(TaskContext& ctx);
// kFirstPlace: waits for the ship; on the third tick here the first place,
// at (507, 382), is clicked and the upgrades begin.
void CabinFirstPlace(TaskContext& ctx);

// kToPlace2 .. kToPlace10: a grey "升级" means the place is done: the next
// place, at its offset from the orange "升级贝里", is clicked (when that is
// found) and the chore moves on; an orange "升级" is clicked and the state
// kept for another look; neither moves on without a click.
void CabinNextPlaceAt(TaskContext& ctx, CabinStep state);

// kLastPlace: an orange "升级" is clicked and the state kept; otherwise
// ZeroDigitMark1 and then ZeroDigitMark2 are clicked where found and the
// chore hands over.
void CabinLastPlace(TaskContext& ctx);

}  // namespace tasks
