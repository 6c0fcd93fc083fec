#include "chores/cabin.h"

#include <gtest/gtest.h>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"
#include "ring/chore_kit.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;

const std::vector<std::string> kScenes = {"main", "cabin"};

TEST(Cabin, OpensTheShipAndClicksTheFirstPlaceOnTheThirdTick) {
  Rig rig(kScenes);
  auto ctx = rig.Context();
  rig.states.Of<tasks::Cabin>().state = 1;
  tasks::CabinOpenShip(ctx);
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 2);
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>{"主船"});
  EXPECT_EQ(rig.game.Shown(), "ship");
  for (int32_t tick = 1; tick <= 3; ++tick) {
    tasks::CabinFirstPlace(ctx);
    EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, tick < 3 ? 2 : 3) << "tick " << tick;
    EXPECT_EQ(rig.states.Of<tasks::Cabin>().waited, tick < 3 ? tick : 0) << "tick " << tick;
    EXPECT_EQ(rig.game.Clicks().size(), tick < 3 ? 1u : 2u) << "tick " << tick;
  }
  ASSERT_EQ(rig.game.Clicks().size(), 2u);
  EXPECT_EQ(rig.game.Clicks().back(), "click 507,382 place1");

  Rig away(kScenes);  // the ship did not open: on to waiting all the same
  auto away_ctx = away.Context();
  away.game.Show("sea");
  tasks::CabinOpenShip(away_ctx);
  EXPECT_EQ(away.states.Of<tasks::Cabin>().state, 2);
  EXPECT_TRUE(away.game.Clicks().empty());
}

// A grey upgrade at the place before `kState`'s: on to the next state, `place` clicked.
template <tasks::CabinStep kState>
testing_rig::StepCase GreyUpgradeAt(const char* place) {
  const int32_t state = tasks::StateNumber(kState);
  return {.screen = "ship", .state = state + 1, .hits = {place}, .from = state,
          .step = tasks::StepAt<tasks::CabinNextPlaceAt, kState>};
}

TEST(Cabin, AGreyUpgradeGoesOnToTheNextPlaceAtItsOffset) {
  using S = tasks::CabinStep;
  // Offsets to the left (state 3) and upwards (states 10 and 11) among them.
  const testing_rig::StepCase cases[] = {
      GreyUpgradeAt<S::kToPlace2>("place2"), GreyUpgradeAt<S::kToPlace3>("place3"),
      GreyUpgradeAt<S::kToPlace4>("place4"), GreyUpgradeAt<S::kToPlace5>("place5"),
      GreyUpgradeAt<S::kToPlace6>("place6"), GreyUpgradeAt<S::kToPlace7>("place7"),
      GreyUpgradeAt<S::kToPlace8>("place8"), GreyUpgradeAt<S::kToPlace9>("place9"),
      GreyUpgradeAt<S::kToPlace10>("place10"),
  };
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::Cabin::state>}, cases);
}

TEST(Cabin, AnOrangeUpgradeIsClickedUntilItTurnsGrey) {
  Rig rig(kScenes);
  rig.game.Show("ship");
  rig.game.SetCounter("cabin_offer", 2);
  rig.states.Of<tasks::Cabin>().state = 6;
  auto ctx = rig.Context();
  for (int tick = 0; tick < 3; ++tick) tasks::CabinNextPlaceAt(ctx, tasks::CabinStep::kToPlace5);
  EXPECT_EQ(rig.game.Hits(), (std::vector<std::string>{"upgrade", "upgrade", "place5"}));
  EXPECT_EQ(rig.game.Counter("cabin_upgrades"), 2);
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 7);
}

TEST(Cabin, WithoutTheOrangeCostOrAnyButtonThePlaceIsLeftUnclicked) {
  const testing_rig::StepCase cases[] = {{"white_cost", {}, 4, {}}, {"sea", {}, 4, {}}};
  testing_rig::RunStepCases(
      {.scenes = kScenes,
       .extra = "screen white_cost over=sea\nlabel 升级 colour=195,195,195 at=880,100\n"
                "label 升级贝里 colour=255,255,255 at=227,195\nfill colour=96,72,52 at=155,207 size=24,24 name=place2\n",
       .state = tasks::StateIn<&tasks::Cabin::state>, .from = 3,
       .step = tasks::StepAt<tasks::CabinNextPlaceAt, tasks::CabinStep::kToPlace2>},
      cases);
}

TEST(Cabin, TheLastPlaceUpgradesThenClicksTheZeroDigits) {
  const testing_rig::StepCase cases[] = {
      {"ship", {{"cabin_offer", 1}}, 12, {"upgrade"}},
      {"ship", {{"cabin_offer", 0}}, 13, {"zero1", "zero2"}},
      {"sea", {{"cabin_offer", 0}}, 13, {}},  // no button at all: the same clicks, nothing found
  };
  testing_rig::RunStepCases(
      {.scenes = kScenes, .state = tasks::StateIn<&tasks::Cabin::state>, .from = 12, .step = tasks::CabinLastPlace},
      cases);
}

TEST(Cabin, AWholeShipUnderTheRing) {
  Rig rig(kScenes);
  rig.panel.SetText("按钮1", "停止");
  rig.states.Of<tasks::Cabin>().state = 1;
  rig.ring.StartDriver(tasks::kCabinChore.drivers[0]);
  ASSERT_TRUE(rig.time.RunUntil([&] { return !rig.Actions().empty(); }, 60000));
  EXPECT_EQ(rig.Actions(), std::vector<std::string>{"        跳过金矿"});
  EXPECT_EQ(rig.game.Hits(),
            (std::vector<std::string>{"主船", "place1", "upgrade", "place2", "place3", "place4", "upgrade",
                                      "upgrade", "place5", "place6", "place7", "place8", "place9", "place10",
                                      "upgrade", "zero1", "zero2"}));
  EXPECT_EQ(rig.game.Counter("cabin_upgrades"), 4);
}

}  // namespace
