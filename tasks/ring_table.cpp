#include "tasks/ring_table.h"

#include "tasks/adventure.h"
#include "tasks/arena.h"
#include "tasks/cabin.h"
#include "tasks/chore_kit.h"
#include "tasks/close_windows.h"
#include "tasks/research.h"
#include "tasks/treasure_hunt.h"
#include "tasks/gold_mine.h"
#include "tasks/trade_order.h"
#include "tasks/enhancement.h"
#include "tasks/training.h"

namespace tasks {
namespace {

using R = StateRole;
using D = DriverId;

constexpr StateEntry kArena[] = {{1, R::Step, ArenaFindArena}, {2, R::Step, ArenaChallenge},
                                 {3, R::Step, ArenaConfirm},  {4, R::Step, CloseOpenWindows},
                                 {5, R::HandOver},            {6, R::Idle}};
constexpr StateEntry kEnhanceRow[] = {
    {1, R::Step, EnhanceOpenList}, {2, R::Step, EnhanceSelectCharacter},
    {3, R::Step, EnhanceSelectEquipment}, {4, R::Step, Enhance}, {5, R::HandOver}, {6, R::Idle}};
constexpr StateEntry kEnhanceRow4[] = {
    {1, R::Step, EnhanceOpenList}, {2, R::Step, EnhanceSelectCharacter},
    {3, R::Step, EnhanceSelectEquipment}, {4, R::Step, Enhance}, {5, R::HandOver},
    {6, R::Step, CloseOpenWindows}, {7, R::Idle}};
constexpr StateEntry kTrainRow[] = {
    {1, R::Step, TrainOpenList}, {2, R::Step, TrainSelectPartner}, {3, R::Step, TrainSelectMode},
    {4, R::Step, TrainSelectDuration}, {5, R::Step, TrainFinish}, {6, R::HandOver}, {7, R::Idle}};
constexpr StateEntry kTrainRow6[] = {
    {1, R::Step, TrainOpenList}, {2, R::Step, TrainSelectPartner}, {3, R::Step, TrainSelectMode},
    {4, R::Step, TrainSelectDuration}, {5, R::Step, TrainFinish}, {6, R::Step, CloseOpenWindows},
    {7, R::HandOver}};
constexpr StateEntry kResearch[] = {
    {1, R::Step, ResearchOpenList},
    {2, R::Step, StepAt<ResearchPriorityAt, 2>},
    {3, R::Step, ResearchClose},
    {5, R::HandOver},
    {6, R::Idle},
    {7, R::Step, StepAt<ResearchPriorityAt, 7>},
    {8, R::Step, StepAt<ResearchPriorityAt, 8>}};
constexpr StateEntry kAdventure[] = {{1, R::Step, AdventureWaitToClaim}, {2, R::Step, AdventureClaim},
                                     {3, R::Step, AdventureClose},       {4, R::HandOver},
                                     {5, R::Idle}};
constexpr StateEntry kTreasure[] = {{1, R::Step, TreasureOpen},    {2, R::Step, TreasureFindOffer},
                                    {3, R::Step, TreasureRefresh}, {4, R::Step, TreasureStart},
                                    {5, R::Step, TreasureConfirm}, {6, R::HandOver},
                                    {7, R::Idle}};
constexpr StateEntry kCabin[] = {
    {1, R::Step, CabinOpenShip},
    {2, R::Step, CabinFirstPlace},
    {3, R::Step, StepAt<CabinNextPlaceAt, 3>},
    {4, R::Step, StepAt<CabinNextPlaceAt, 4>},
    {5, R::Step, StepAt<CabinNextPlaceAt, 5>},
    {6, R::Step, StepAt<CabinNextPlaceAt, 6>},
    {7, R::Step, StepAt<CabinNextPlaceAt, 7>},
    {8, R::Step, StepAt<CabinNextPlaceAt, 8>},
    {9, R::Step, StepAt<CabinNextPlaceAt, 9>},
    {10, R::Step, StepAt<CabinNextPlaceAt, 10>},
    {11, R::Step, StepAt<CabinNextPlaceAt, 11>},
    {12, R::Step, CabinLastPlace},
    {13, R::HandOver},
    {14, R::Idle}};
constexpr StateEntry kGoldMine[] = {
    {1, R::Step, GoldMineOpenMap},           {2, R::Step, GoldMineSweepYellow},
    {3, R::Step, GoldMineFinish},            {4, R::HandOver},
    {5, R::Step, GoldMineTakeMine},          {6, R::Idle},
    {7, R::Step, GoldMineReopenAfterYellow}, {8, R::Step, GoldMineSweepGreen},
    {9, R::Step, GoldMineReopenAfterGreen},  {10, R::Step, GoldMineSweepRed}};
constexpr StateEntry kGoldRenew[] = {
    {1, R::Step, GoldMineOpenMap},      {2, R::Step, GoldRenewGoToArea1},
    {3, R::Step, GoldRenewCountdown1},  {4, R::Step, GoldRenewAnswer1},
    {5, R::Step, GoldRenewTake1},       {6, R::Step, GoldRenewGoToArea2},
    {7, R::Step, GoldRenewCountdown2},  {8, R::Step, GoldRenewWait},
    {9, R::HandOver},                   {10, R::Step, GoldRenewAnswer2},
    {11, R::Step, GoldRenewTake2},      {12, R::HandOver},
    {13, R::Step, GoldRenewGiveUp}};
constexpr StateEntry kOrder[] = {{1, R::Step, OrderOpen}, {2, R::Step, OrderPick},
                                 {3, R::Step, OrderClose}, {4, R::HandOver}, {5, R::Idle}};

constexpr int64_t kLong = 999999, kAdventureTicks = 9999, kVeryLong = 9999999;
constexpr WaitKind kSleep = WaitKind::Sleep, kPump = WaitKind::Pumping;

const DriverSpec kDrivers[] = {
    {D::Arena, "arena", &ChoreStates::ArenaState, kArena, kSleep, 1600, kLong, 6, 5},
    {D::EnhanceRow1, "enhancement row 1", &ChoreStates::EnhanceRow1State, kEnhanceRow, kSleep, 1600, kLong, 6, 5, 1},
    {D::EnhanceRow2, "enhancement row 2", &ChoreStates::EnhanceRow2State, kEnhanceRow, kSleep, 1600, kLong, 6, 5, 2},
    {D::EnhanceRow3, "enhancement row 3", &ChoreStates::EnhanceRow3State, kEnhanceRow, kSleep, 1600, kLong, 6, 5, 3},
    {D::EnhanceRow4, "enhancement row 4", &ChoreStates::EnhanceRow4State, kEnhanceRow4, kSleep, 1600, kLong, 7, 5, 4},
    {D::TrainRow1, "training row 1", &ChoreStates::TrainRow1State, kTrainRow, kPump, 1200, kLong, 7, 6, 1, TrainRowFresh},
    {D::TrainRow2, "training row 2", &ChoreStates::TrainRow2State, kTrainRow, kPump, 1200, kLong, 7, 6, 2, TrainRowFresh},
    {D::TrainRow3, "training row 3", &ChoreStates::TrainRow3State, kTrainRow, kPump, 1200, kLong, 7, 6, 3, TrainRowFresh},
    {D::TrainRow4, "training row 4", &ChoreStates::TrainRow4State, kTrainRow, kPump, 1200, kLong, 7, 6, 4, TrainRowFresh},
    {D::TrainRow5, "training row 5", &ChoreStates::TrainRow5State, kTrainRow, kPump, 1200, kLong, 7, 6, 5, TrainRowFresh},
    {D::TrainRow6, "training row 6", &ChoreStates::TrainRow6State, kTrainRow6, kPump, 1200, kLong, 7, 7, 6, TrainRowFresh},
    {D::Research, "research", &ChoreStates::ResearchState, kResearch, kSleep, 1600, kLong, 6, 5},
    {D::Adventure, "adventure", &ChoreStates::AdventureState, kAdventure, kSleep, 1600, kAdventureTicks, 5, 4},
    {D::Treasure, "treasure hunt", &ChoreStates::TreasureState, kTreasure, kSleep, 1600, kLong, 7, 6, 0, TreasureFresh},
    {D::Cabin, "cabin", &ChoreStates::CabinState, kCabin, kSleep, 1600, kLong, 14, 13, 0, CabinFresh},
    {D::GoldMine, "gold mine", &ChoreStates::GoldMineState, kGoldMine, kSleep, 2000, kVeryLong, 6, 4, 0, GoldMineFresh},
    {D::GoldRenew, "gold mine renew", &ChoreStates::GoldRenewState, kGoldRenew, kSleep, 2000, kVeryLong, kUntouched, kUntouched, 0, GoldRenewFresh},
    {D::Order, "trade orders", &ChoreStates::OrderState, kOrder, kSleep, 1600, kVeryLong, 5, 4, 0, OrderFresh},
};

constexpr HandOverOutcome kNone{D::Arena, 0, nullptr};

const HandOverRule kHandOvers[] = {
    {D::Arena, 5, "选择框1", nullptr,
     {D::EnhanceRow1, 1, "        启动强化"}, kNone, {D::EnhanceRow4, 5, "        跳过强化"}},
    {D::EnhanceRow1, 5, nullptr, nullptr, {D::EnhanceRow2, 1, nullptr}, kNone, kNone},
    {D::EnhanceRow2, 5, nullptr, nullptr, {D::EnhanceRow3, 1, nullptr}, kNone, kNone},
    {D::EnhanceRow3, 5, nullptr, nullptr, {D::EnhanceRow4, 1, nullptr}, kNone, kNone},
    {D::EnhanceRow4, 5, "选择框3", nullptr,
     {D::TrainRow1, 1, "        开启训练"}, kNone, {D::TrainRow6, 6, "        跳过训练"}},
    {D::TrainRow1, 6, nullptr, nullptr, {D::TrainRow2, 1, nullptr}, kNone, kNone},
    {D::TrainRow2, 6, nullptr, nullptr, {D::TrainRow3, 1, nullptr}, kNone, kNone},
    {D::TrainRow3, 6, nullptr, nullptr, {D::TrainRow4, 1, nullptr}, kNone, kNone},
    {D::TrainRow4, 6, nullptr, nullptr, {D::TrainRow5, 1, nullptr}, kNone, kNone},
    {D::TrainRow5, 6, nullptr, nullptr, {D::TrainRow6, 1, nullptr}, kNone, kNone},
    {D::TrainRow6, 7, "选择框5", nullptr,
     {D::Research, 1, "        启动科技"}, kNone, {D::Research, 5, "        跳过科技"}},
    {D::Research, 5, "选择框12", nullptr,
     {D::Adventure, 1, "        启动历练"}, kNone, {D::Adventure, 4, "        跳过历练"}},
    {D::Adventure, 4, "选择框6", nullptr,
     {D::Treasure, 1, "        启动寻宝"}, kNone, {D::Treasure, 6, "        跳过寻宝"}},
    {D::Treasure, 6, "选择框13", nullptr,
     {D::Cabin, 1, "        启动船舱"}, kNone, {D::Cabin, 13, "        跳过船舱"}},
    {D::Cabin, 13, "选择框14", "单选框5",
     {D::GoldMine, 1, "        启动金矿"}, {D::GoldRenew, 1, "        启动续矿1"},
     {D::GoldMine, 4, "        跳过金矿"}},
    {D::GoldMine, 4, "选择框15", nullptr,
     {D::Order, 1, "        启动下单"}, kNone, {D::Order, 4, "        跳过下单"}},
    {D::GoldRenew, 9, "选择框15", nullptr,
     {D::Order, 1, "        启动下单"}, kNone, {D::Order, 4, "        跳过下单"}},
    {D::GoldRenew, 12, nullptr, nullptr, {D::GoldMine, 1, "        启动金矿", false}, kNone, kNone},
    {D::Order, 4, "选择框2", nullptr,
     {D::Arena, 1, "        启动竞技"}, kNone, {D::Arena, 5, "        跳过竞技"}},
};

}  // namespace

std::span<const DriverSpec> Drivers() { return kDrivers; }

const DriverSpec& Driver(DriverId id) { return kDrivers[static_cast<size_t>(id)]; }

const HandOverRule* FindHandOver(DriverId from, int32_t at) {
  for (const HandOverRule& rule : kHandOvers) {
    if (rule.from == from && rule.at == at) return &rule;
  }
  return nullptr;
}

}  // namespace tasks
