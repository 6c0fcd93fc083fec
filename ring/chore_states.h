// The chores' state variables: one 32-bit integer per driver, initially 0,
// written whole by drivers, steps, the start button and the timed events; the
// last writer wins.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace tasks {

// A chore's counter, kept for the whole process (never reset by a stop).
using Counter = std::atomic<int32_t>;

struct ChoreStates {
  std::atomic<int32_t> ArenaState{0};
  std::atomic<int32_t> EnhanceRow1State{0}, EnhanceRow2State{0}, EnhanceRow3State{0},
      EnhanceRow4State{0};
  std::atomic<int32_t> TrainRow1State{0}, TrainRow2State{0}, TrainRow3State{0}, TrainRow4State{0},
      TrainRow5State{0}, TrainRow6State{0};
  std::atomic<int32_t> ResearchState{0};
  std::atomic<int32_t> AdventureState{0};
  std::atomic<int32_t> TreasureState{0};
  std::atomic<int32_t> CabinState{0};
  std::atomic<int32_t> GoldMineState{0};
  std::atomic<int32_t> GoldRenewState{0};
  std::atomic<int32_t> OrderState{0};
  std::atomic<int32_t> MapGrindState{0};
  // The timed events, outside the ring: the boss-event driver and the banquet driver.
  std::atomic<int32_t> EventState{0};
  std::atomic<int32_t> BanquetState{0};
  // Releases of the ring by a chore outside it, so a late second park knows
  // the ring was released meanwhile.
  Counter RingReleases{0};
  // Held while the park or the release is written, together with the check or
  // the count of RingReleases, so a park never lands after a release it did
  // not see. Never held across a sleep or a panel read.
  std::mutex RingParkLock;

  // The chores' counters, kept for the whole process (never reset by a stop).
  struct Arena {
    Counter entries{0};       // arena opened from the main screen
    Counter counted_runs{0};  // entries made while the run limit was on
    Counter challenges{0};    // challenge steps, back to 0 after the third and as the driver starts
  } arena;
  struct Treasure {
    Counter misses{0};  // ticks of TreasureStep::kFindOffer in a row that found nothing
  } treasure;
  struct Cabin {
    Counter waited{0};  // ticks spent in CabinStep::kFirstPlace, back to 0 at the first place's click
  } cabin;
  struct Enhancement {
    // Enhance clicks per row.
    Counter row1{0}, row2{0}, row3{0}, row4{0};
  } enhancement;
  struct Training {
    Counter finish_tries{0};  // finish runs without a confirmation box, back to 0 when a row ends
  } training;
  struct GoldMine {
    // Area changes made in the occupy sweeps for 黄矿, 绿矿 and 红矿.
    Counter yellow_areas{0}, green_areas{0}, red_areas{0};
    Counter unowned_looks{0};  // occupy ticks spent looking for an unowned mine
    // Renew mode, first and second area: ticks without an answer to the prompt, ticks without "占领".
    Counter answer_waits1{0}, answer_waits2{0};
    Counter occupy_misses1{0}, occupy_misses2{0};
    Counter renew_waits{0};     // ticks waited before handing over
    Counter give_up_misses{0};  // ticks without "放弃"
  } gold_mine;
  struct Order {
    Counter scan_cycle{0};  // picks the scan order of the "订" search, 1..4
    Counter band_cycle{0};  // picks the band searched for "订", 1..4, in step with the order
    Counter escapes{0};     // Escape presses made after the order was placed
  } order;
  struct Events {
    Counter scans{0};         // ticks of EventStep::kJoinFromList, back to 0 when it reaches 3
    Counter inspirations{0};  // inspirations of EventStep::kInspire, back to 0 at the limit
    // Direct revives of the manual and the automatic battle, never reset.
    Counter manual_revives{0}, auto_revives{0};
  } events;
};

using StateField = std::atomic<int32_t> ChoreStates::*;

}  // namespace tasks
