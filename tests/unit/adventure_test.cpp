#include "chores/adventure.h"

#include <gtest/gtest.h>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"
#include "chores/treasure_hunt.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;

const std::vector<std::string> kScenes = {"main", "adventure"};

TEST(Adventure, WaitToClaimSailsOnUntilTheRewardShows) {
  // Two stretches sailed show the reward.
  const testing_rig::StepCase cases[] = {
      {"main", {{"adventure_stretches", 0}}, 1, {"adventure", "sail"}},  // opened, and sails on at once
      {"adventure", {{"adventure_stretches", 1}}, 1, {"sail"}},
      {"adventure", {{"adventure_stretches", 2}}, 2, {}},  // claimable at the first tick: nothing clicked
      {"sea", {{"adventure_stretches", 0}}, 1, {}},
  };
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::Adventure::state>, .from = 1,
                             .step = tasks::AdventureWaitToClaim},
                            cases);
}

TEST(Adventure, ClaimTakesTheRewardAboveTheLowestLabelThenEscapeCloses) {
  // A hint at the top of the window says "点击可领取" too; the reward is the lower one's.
  Rig rig(kScenes, "screen adventure\nlabel 点击可领取 colour=255,255,255 at=400,80 name=hint\n");
  rig.game.Show("adventure");
  rig.game.SetCounter("adventure_stretches", 2);
  auto ctx = rig.Context();
  tasks::AdventureClaim(ctx);
  EXPECT_EQ(rig.states.Of<tasks::Adventure>().state, 3);
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>{"chest"});
  EXPECT_EQ(rig.game.Counter("adventure_claims"), 1);
  tasks::AdventureClose(ctx);
  EXPECT_EQ(rig.states.Of<tasks::Adventure>().state, 4);
  ASSERT_FALSE(rig.game.Log().empty());
  EXPECT_EQ(rig.game.Log().back(), "key Escape");
  EXPECT_EQ(rig.game.Shown(), "main");

  Rig gone(kScenes);  // the reward went meanwhile: nothing clicked, on to closing
  auto gone_ctx = gone.Context();
  tasks::AdventureClaim(gone_ctx);
  EXPECT_EQ(gone.states.Of<tasks::Adventure>().state, 3);
  EXPECT_TRUE(gone.game.Clicks().empty());
}

TEST(Adventure, AWholeVoyageUnderTheRing) {
  Rig rig(kScenes);
  rig.panel.SetText("按钮1", "停止");
  rig.states.Of<tasks::Adventure>().state = 1;
  rig.ring.StartDriver(tasks::kAdventureChore.drivers[0]);
  ASSERT_TRUE(rig.time.RunUntil([&] { return !rig.Actions().empty(); }, 30000));
  EXPECT_EQ(rig.Actions(), std::vector<std::string>{"        跳过寻宝"});
  EXPECT_EQ(rig.game.Hits(), (std::vector<std::string>{"adventure", "sail", "sail", "chest"}));
  ASSERT_FALSE(rig.game.Log().empty());
  EXPECT_EQ(rig.game.Log().back(), "key Escape");
  EXPECT_EQ(rig.game.Shown(), "main");
}

TEST(Adventure, TheDriverGivesUpAfter9999TicksWithoutHandingOver) {
  testing_rig::Rig rig;  // no reward ever shows
  rig.panel.SetChecked("选择框6", true);
  rig.panel.SetText("按钮1", "停止");
  rig.states.Of<tasks::Adventure>().state = 1;
  rig.ring.StartDriver(tasks::kAdventureChore.drivers[0]);
  rig.time.RunFor(9999 * 1600 - 100);
  EXPECT_EQ(rig.time.LiveThreads(), 1) << "still waiting before its last tick";
  rig.time.RunFor(1000);
  EXPECT_EQ(rig.time.LiveThreads(), 0);
  EXPECT_EQ(rig.time.StartedThreads(), 1 + 9999) << "the driver and one step a tick";
  EXPECT_TRUE(rig.Actions().empty()) << "no hand-over";
  EXPECT_EQ(rig.states.Of<tasks::TreasureHunt>().state, 0);
}

}  // namespace
