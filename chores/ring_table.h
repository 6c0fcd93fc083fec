// The ring's table: the chores' drivers in ring order and the hand-overs
// between them, with the player's check boxes that choose each next chore.
#pragma once

#include <cstdint>
#include <span>

#include "ring/ring_spec.h"

namespace tasks {

// The ring of this program's chores.
const RingTable& ChoreRing();

std::span<const DriverSpec> Drivers();
const DriverSpec& Driver(DriverId id);
// The hand-over rule of `from` at state `at`, or nullptr.
const HandOverRule* FindHandOver(DriverId from, int32_t at);
// How a press of "开始" starts the ring: the first chore's check box and its
// start and skip values (`checked` and `unchecked`).
const HandOverRule& RingStart();

}  // namespace tasks
