// The program's chores: the ring in its order, the chores beside it, and
// the label catalog's list, all from the chores' own descriptions.
#pragma once

#include <span>

#include "game/catalog_label.h"
#include "ring/ring_spec.h"

namespace tasks {

// The ring of this program's chores and the chores that run beside it.
const RingTable& ChoreRing();

// Every label the program's chores search, once each: the catalog's labels.
std::span<const game::CatalogLabel> CatalogLabels();

}  // namespace tasks
