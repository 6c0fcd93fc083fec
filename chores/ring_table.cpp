#include "chores/ring_table.h"

#include <vector>

#include "chores/adventure.h"
#include "chores/arena.h"
#include "chores/cabin.h"
#include "ring/chore_kit.h"
#include "chores/close_windows.h"
#include "chores/research.h"
#include "chores/treasure_hunt.h"
#include "chores/gold_mine.h"
#include "chores/trade_order.h"
#include "chores/enhancement.h"
#include "chores/training.h"

namespace tasks {
namespace {

using D = DriverId;

constexpr int64_t kLong = 999999, kAdventureTicks = 9999, kVeryLong = 9999999;
constexpr WaitKind kSleep = WaitKind::Sleep, kPump = WaitKind::Pumping;

// A named state as the number the tables hold.
template <class State>
constexpr int32_t N(State state) {
  return StateNumber(state);
}

// The drivers in DriverId's order. The pause value is the chore's idle state
// and the resume value its hand-over (training row 6 has no idle state, so
// its park is its hand-over).
std::vector<DriverSpec> MakeDrivers() {
  using E = EnhanceStep;
  using T = TrainStep;
  // The enhancement and training rows differ only in their state variable and row.
  auto enhance = [](DriverId id, const char* name, StateField state, int row) {
    return DriverSpec{.id = id, .name = name, .state = state, .states = EnhanceRowSteps(), .wait = kSleep,
                      .wait_ms = 1600, .max_ticks = kLong, .pause_value = N(E::kIdle),
                      .resume_value = N(E::kHandOver), .row = row};
  };
  auto train = [](DriverId id, const char* name, StateField state, int row) {
    return DriverSpec{.id = id, .name = name, .state = state, .states = TrainRowSteps(), .wait = kPump,
                      .wait_ms = 1200, .max_ticks = kLong, .pause_value = N(T::kIdle),
                      .resume_value = N(T::kRowDone), .row = row, .fresh = TrainRowFresh};
  };
  DriverSpec last_enhance = enhance(D::EnhanceRow4, "enhancement row 4", &ChoreStates::EnhanceRow4State, 4);
  last_enhance.states = EnhanceLastRowSteps();
  last_enhance.pause_value = N(E::kLastRowIdle);
  DriverSpec last_train = train(D::TrainRow6, "training row 6", &ChoreStates::TrainRow6State, 6);
  last_train.states = TrainLastRowSteps();
  last_train.pause_value = last_train.resume_value = N(T::kLastRowHandOver);
  return {
      {.id = D::Arena, .name = "arena", .state = &ChoreStates::ArenaState, .states = ArenaSteps(),
       .wait = kSleep, .wait_ms = 1600, .max_ticks = kLong,
       .pause_value = N(ArenaStep::kIdle), .resume_value = N(ArenaStep::kHandOver), .fresh = ArenaFresh},
      enhance(D::EnhanceRow1, "enhancement row 1", &ChoreStates::EnhanceRow1State, 1),
      enhance(D::EnhanceRow2, "enhancement row 2", &ChoreStates::EnhanceRow2State, 2),
      enhance(D::EnhanceRow3, "enhancement row 3", &ChoreStates::EnhanceRow3State, 3),
      last_enhance,
      train(D::TrainRow1, "training row 1", &ChoreStates::TrainRow1State, 1),
      train(D::TrainRow2, "training row 2", &ChoreStates::TrainRow2State, 2),
      train(D::TrainRow3, "training row 3", &ChoreStates::TrainRow3State, 3),
      train(D::TrainRow4, "training row 4", &ChoreStates::TrainRow4State, 4),
      train(D::TrainRow5, "training row 5", &ChoreStates::TrainRow5State, 5),
      last_train,
      {.id = D::Research, .name = "research", .state = &ChoreStates::ResearchState, .states = ResearchSteps(),
       .wait = kSleep, .wait_ms = 1600, .max_ticks = kLong,
       .pause_value = N(ResearchStep::kIdle), .resume_value = N(ResearchStep::kHandOver)},
      {.id = D::Adventure, .name = "adventure", .state = &ChoreStates::AdventureState,
       .states = AdventureSteps(), .wait = kSleep, .wait_ms = 1600, .max_ticks = kAdventureTicks,
       .pause_value = N(AdventureStep::kIdle), .resume_value = N(AdventureStep::kHandOver)},
      {.id = D::Treasure, .name = "treasure hunt", .state = &ChoreStates::TreasureState,
       .states = TreasureSteps(), .wait = kSleep, .wait_ms = 1600, .max_ticks = kLong,
       .pause_value = N(TreasureStep::kIdle), .resume_value = N(TreasureStep::kHandOver),
       .fresh = TreasureFresh},
      {.id = D::Cabin, .name = "cabin", .state = &ChoreStates::CabinState, .states = CabinSteps(),
       .wait = kSleep, .wait_ms = 1600, .max_ticks = kLong,
       .pause_value = N(CabinStep::kIdle), .resume_value = N(CabinStep::kHandOver), .fresh = CabinFresh},
      {.id = D::GoldMine, .name = "gold mine", .state = &ChoreStates::GoldMineState, .states = GoldMineSteps(),
       .wait = kSleep, .wait_ms = 2000, .max_ticks = kVeryLong,
       .pause_value = N(GoldMineStep::kIdle), .resume_value = N(GoldMineStep::kHandOver),
       .fresh = GoldMineFresh},
      // The renew mode is left alone by a park and a release.
      {.id = D::GoldRenew, .name = "gold mine renew", .state = &ChoreStates::GoldRenewState,
       .states = GoldRenewSteps(), .wait = kSleep, .wait_ms = 2000, .max_ticks = kVeryLong,
       .pause_value = kUntouched, .resume_value = kUntouched, .fresh = GoldRenewFresh},
      {.id = D::Order, .name = "trade orders", .state = &ChoreStates::OrderState, .states = OrderSteps(),
       .wait = kSleep, .wait_ms = 1600, .max_ticks = kVeryLong,
       .pause_value = N(OrderStep::kIdle), .resume_value = N(OrderStep::kHandOver), .fresh = OrderFresh},
  };
}

const std::vector<DriverSpec>& DriverTable() {
  static const std::vector<DriverSpec> drivers = MakeDrivers();
  return drivers;
}

constexpr HandOverOutcome kNone{.next = D::Arena, .value = 0};

// From one row to the next, with no check box and no line.
template <class State>
constexpr HandOverRule NextRow(DriverId from, State at, DriverId next, State start) {
  return {.from = from, .at = N(at), .checked = {.next = next, .value = N(start)}, .checked_radio_off = kNone,
          .unchecked = kNone};
}

constexpr HandOverRule kRingStart{
    .from = D::Order, .at = N(OrderStep::kHandOver), .check = "选择框2",
    .checked = {.next = D::Arena, .value = N(ArenaStep::kFindArena), .log = "启动竞技"},
    .checked_radio_off = kNone,
    .unchecked = {.next = D::Arena, .value = N(ArenaStep::kHandOver), .log = "跳过竞技"}};

constexpr HandOverRule kHandOvers[] = {
    {.from = D::Arena, .at = N(ArenaStep::kHandOver), .check = "选择框1",
     .checked = {.next = D::EnhanceRow1, .value = N(EnhanceStep::kOpenList), .log = "启动强化"},
     .checked_radio_off = kNone,
     .unchecked = {.next = D::EnhanceRow4, .value = N(EnhanceStep::kHandOver), .log = "跳过强化"}},
    NextRow(D::EnhanceRow1, EnhanceStep::kHandOver, D::EnhanceRow2, EnhanceStep::kOpenList),
    NextRow(D::EnhanceRow2, EnhanceStep::kHandOver, D::EnhanceRow3, EnhanceStep::kOpenList),
    NextRow(D::EnhanceRow3, EnhanceStep::kHandOver, D::EnhanceRow4, EnhanceStep::kOpenList),
    {.from = D::EnhanceRow4, .at = N(EnhanceStep::kHandOver), .check = "选择框3",
     .checked = {.next = D::TrainRow1, .value = N(TrainStep::kOpenList), .log = "开启训练"},
     .checked_radio_off = kNone,
     .unchecked = {.next = D::TrainRow6, .value = N(TrainStep::kRowDone), .log = "跳过训练"}},
    NextRow(D::TrainRow1, TrainStep::kRowDone, D::TrainRow2, TrainStep::kOpenList),
    NextRow(D::TrainRow2, TrainStep::kRowDone, D::TrainRow3, TrainStep::kOpenList),
    NextRow(D::TrainRow3, TrainStep::kRowDone, D::TrainRow4, TrainStep::kOpenList),
    NextRow(D::TrainRow4, TrainStep::kRowDone, D::TrainRow5, TrainStep::kOpenList),
    NextRow(D::TrainRow5, TrainStep::kRowDone, D::TrainRow6, TrainStep::kOpenList),
    {.from = D::TrainRow6, .at = N(TrainStep::kLastRowHandOver), .check = "选择框5",
     .checked = {.next = D::Research, .value = N(ResearchStep::kOpenList), .log = "启动科技"},
     .checked_radio_off = kNone,
     .unchecked = {.next = D::Research, .value = N(ResearchStep::kHandOver), .log = "跳过科技"}},
    {.from = D::Research, .at = N(ResearchStep::kHandOver), .check = "选择框12",
     .checked = {.next = D::Adventure, .value = N(AdventureStep::kWaitToClaim), .log = "启动历练"},
     .checked_radio_off = kNone,
     .unchecked = {.next = D::Adventure, .value = N(AdventureStep::kHandOver), .log = "跳过历练"}},
    {.from = D::Adventure, .at = N(AdventureStep::kHandOver), .check = "选择框6",
     .checked = {.next = D::Treasure, .value = N(TreasureStep::kOpen), .log = "启动寻宝"},
     .checked_radio_off = kNone,
     .unchecked = {.next = D::Treasure, .value = N(TreasureStep::kHandOver), .log = "跳过寻宝"}},
    {.from = D::Treasure, .at = N(TreasureStep::kHandOver), .check = "选择框13",
     .checked = {.next = D::Cabin, .value = N(CabinStep::kOpenShip), .log = "启动船舱"},
     .checked_radio_off = kNone,
     .unchecked = {.next = D::Cabin, .value = N(CabinStep::kHandOver), .log = "跳过船舱"}},
    {.from = D::Cabin, .at = N(CabinStep::kHandOver), .check = "选择框14", .radio = "单选框5",
     .checked = {.next = D::GoldMine, .value = N(GoldMineStep::kOpenMap), .log = "启动金矿"},
     .checked_radio_off = {.next = D::GoldRenew, .value = N(GoldRenewStep::kOpenMap), .log = "启动续矿1"},
     .unchecked = {.next = D::GoldMine, .value = N(GoldMineStep::kHandOver), .log = "跳过金矿"}},
    {.from = D::GoldMine, .at = N(GoldMineStep::kHandOver), .check = "选择框15",
     .checked = {.next = D::Order, .value = N(OrderStep::kOpen), .log = "启动下单"},
     .checked_radio_off = kNone,
     .unchecked = {.next = D::Order, .value = N(OrderStep::kHandOver), .log = "跳过下单"}},
    {.from = D::GoldRenew, .at = N(GoldRenewStep::kHandOver), .check = "选择框15",
     .checked = {.next = D::Order, .value = N(OrderStep::kOpen), .log = "启动下单"},
     .checked_radio_off = kNone,
     .unchecked = {.next = D::Order, .value = N(OrderStep::kHandOver), .log = "跳过下单"}},
    // The renew mode falls back to occupying, quietly.
    {.from = D::GoldRenew, .at = N(GoldRenewStep::kFallBack),
     .checked = {.next = D::GoldMine, .value = N(GoldMineStep::kOpenMap), .log = "启动金矿", .select = false},
     .checked_radio_off = kNone, .unchecked = kNone},
    {.from = D::Order, .at = N(OrderStep::kHandOver), .check = kRingStart.check,
     .checked = kRingStart.checked, .checked_radio_off = kNone, .unchecked = kRingStart.unchecked},
};

}  // namespace

const RingTable& ChoreRing() {
  static const RingTable ring{.drivers = DriverTable(), .hand_overs = kHandOvers, .start = kRingStart};
  return ring;
}

}  // namespace tasks
