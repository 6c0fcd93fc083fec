#include "chores/ring_table.h"

#include <vector>

#include "chores/adventure.h"
#include "chores/arena.h"
#include "chores/banquet.h"
#include "chores/boss_event.h"
#include "chores/cabin.h"
#include "chores/enhancement.h"
#include "chores/gold_mine.h"
#include "chores/map_grinding.h"
#include "chores/research.h"
#include "chores/trade_order.h"
#include "chores/training.h"
#include "chores/treasure_hunt.h"

namespace tasks {
namespace {

// The ring in its order: each chore hands over to the next, the trade orders
// back to the arena, where a press of "开始" starts.
constexpr const Chore* kRing[] = {
    &kArenaChore,        &kEnhancementChore, &kTrainingChore, &kResearchChore,    &kAdventureChore,
    &kTreasureHuntChore, &kCabinChore,       &kGoldMineChore, &kTradeOrderChore,
};

// Started by the page 活动's schedule and 按钮14, beside the ring.
constexpr const Chore* kBeside[] = {&kBossEventChore, &kBanquetChore, &kMapGrindingChore};

}  // namespace

const RingTable& ChoreRing() {
  static const RingTable ring(kRing, kBeside);
  return ring;
}

std::span<const game::CatalogLabel> CatalogLabels() {
  static const std::vector<game::CatalogLabel> labels = LabelsOf(ChoreRing());
  return labels;
}

}  // namespace tasks
