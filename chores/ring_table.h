// The ring's table: the chores' drivers in ring order and the hand-overs
// between them, with the player's check boxes that choose each next chore.
#pragma once

#include "ring/ring_spec.h"

namespace tasks {

// The ring of this program's chores: its drivers (`ChoreRing().Driver(id)`),
// its hand-overs and how a press of "开始" starts it.
const RingTable& ChoreRing();

}  // namespace tasks
