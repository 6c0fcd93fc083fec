#include "chores/cabin.h"

#include <gtest/gtest.h>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;

const std::vector<std::string> kScenes = {"main", "cabin"};

TEST(Cabin, OpensTheShipAndClicksTheFirstPlaceOnTheThirdTick) {
  Rig rig(kScenes);
  auto ctx = rig.Context();
  rig.states.CabinState = 1;
  tasks::CabinOpenShip(ctx);
  EXPECT_EQ(rig.states.CabinState, 2);
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>{"主船"});
  EXPECT_EQ(rig.game.Shown(), "ship");
  for (int32_t tick = 1; tick <= 3; ++tick) {
    tasks::CabinFirstPlace(ctx);
    EXPECT_EQ(rig.states.CabinState, tick < 3 ? 2 : 3) << "tick " << tick;
    EXPECT_EQ(rig.states.cabin.waited, tick < 3 ? tick : 0) << "tick " << tick;
    EXPECT_EQ(rig.game.Clicks().size(), tick < 3 ? 1u : 2u) << "tick " << tick;
  }
  ASSERT_EQ(rig.game.Clicks().size(), 2u);
  EXPECT_EQ(rig.game.Clicks().back(), "click 507,382 place1");

  Rig away(kScenes);  // the ship did not open: on to waiting all the same
  auto away_ctx = away.Context();
  away.game.Show("sea");
  tasks::CabinOpenShip(away_ctx);
  EXPECT_EQ(away.states.CabinState, 2);
  EXPECT_TRUE(away.game.Clicks().empty());
}

TEST(Cabin, AGreyUpgradeGoesOnToTheNextPlaceAtItsOffset) {
  struct Case {
    int32_t state;
    const char* place;
  };
  // Offsets to the left (state 3) and upwards (states 10 and 11) among them.
  const Case cases[] = {{3, "place2"}, {4, "place3"}, {5, "place4"},  {6, "place5"},  {7, "place6"},
                        {8, "place7"}, {9, "place8"}, {10, "place9"}, {11, "place10"}};
  for (const Case& c : cases) {
    Rig rig(kScenes);
    rig.game.Show("ship");
    rig.states.CabinState = c.state;
    auto ctx = rig.Context();
    tasks::CabinNextPlaceAt(ctx, tasks::CabinStep(c.state));
    EXPECT_EQ(rig.states.CabinState, c.state + 1) << c.state;
    EXPECT_EQ(rig.game.Hits(), std::vector<std::string>{c.place}) << c.state;
  }
}

TEST(Cabin, AnOrangeUpgradeIsClickedUntilItTurnsGrey) {
  Rig rig(kScenes);
  rig.game.Show("ship");
  rig.game.SetCounter("cabin_offer", 2);
  rig.states.CabinState = 6;
  auto ctx = rig.Context();
  for (int tick = 0; tick < 3; ++tick) tasks::CabinNextPlaceAt(ctx, tasks::CabinStep::kToPlace5);
  EXPECT_EQ(rig.game.Hits(), (std::vector<std::string>{"upgrade", "upgrade", "place5"}));
  EXPECT_EQ(rig.game.Counter("cabin_upgrades"), 2);
  EXPECT_EQ(rig.states.CabinState, 7);
}

TEST(Cabin, WithoutTheOrangeCostOrAnyButtonThePlaceIsLeftUnclicked) {
  const char* const kWhiteCost =
      "screen white_cost over=sea\nlabel 升级 colour=195,195,195 at=880,100\n"
      "label 升级贝里 colour=255,255,255 at=227,195\nfill colour=96,72,52 at=155,207 size=24,24 name=place2\n";
  for (const char* screen : {"white_cost", "sea"}) {
    Rig rig(kScenes, kWhiteCost);
    rig.game.Show(screen);
    rig.states.CabinState = 3;
    auto ctx = rig.Context();
    tasks::CabinNextPlaceAt(ctx, tasks::CabinStep::kToPlace2);
    EXPECT_EQ(rig.states.CabinState, 4) << screen;
    EXPECT_TRUE(rig.game.Clicks().empty()) << screen;
  }
}

TEST(Cabin, TheLastPlaceUpgradesThenClicksTheZeroDigits) {
  const testing_rig::StepCase cases[] = {
      {"ship", {{"cabin_offer", 1}}, 12, {"upgrade"}},
      {"ship", {{"cabin_offer", 0}}, 13, {"zero1", "zero2"}},
      {"sea", {{"cabin_offer", 0}}, 13, {}},  // no button at all: the same clicks, nothing found
  };
  testing_rig::RunStepCases(
      {.scenes = kScenes, .state = &tasks::ChoreStates::CabinState, .from = 12, .step = tasks::CabinLastPlace},
      cases);
}

TEST(Cabin, AWholeShipUnderTheRing) {
  Rig rig(kScenes);
  rig.panel.SetText("按钮1", "停止");
  rig.states.CabinState = 1;
  rig.ring.StartDriver(tasks::DriverId::Cabin);
  ASSERT_TRUE(rig.time.RunUntil([&] { return !rig.Actions().empty(); }, 60000));
  EXPECT_EQ(rig.Actions(), std::vector<std::string>{"        跳过金矿"});
  EXPECT_EQ(rig.game.Hits(),
            (std::vector<std::string>{"主船", "place1", "upgrade", "place2", "place3", "place4", "upgrade",
                                      "upgrade", "place5", "place6", "place7", "place8", "place9", "place10",
                                      "upgrade", "zero1", "zero2"}));
  EXPECT_EQ(rig.game.Counter("cabin_upgrades"), 4);
}

}  // namespace
