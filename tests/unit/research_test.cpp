#include "chores/research.h"

#include <gtest/gtest.h>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"
#include "ring/chore_kit.h"
#include "chores/adventure.h"
#include "chores/training.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;

const std::vector<std::string> kScenes = {"main", "research"};

// The research under way, named again at the top of the list, above the one to click.
const char* const kUnderWay = "screen research\nlabel 生命 colour=255,255,255 at=600,90 name=under-way\n";

TEST(Research, OpenListSeesTheListOrClicksTheCooldownOrHandsOver) {
  using Lines = std::vector<std::string>;
  const testing_rig::StepCase cases[] = {
      {"research", {}, 2, {}, "", Lines{"        打开科技列表"}},  // already open: nothing clicked
      {"main", {}, 1, {"研究冷却"}, "", Lines{}},                  // opened; the next tick sees it
      {"sea", {}, 5, {}, "", Lines{}},                              // neither: skipped without a line
  };
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::Research::state>, .from = 1,
                             .step = tasks::ResearchOpenList},
                            cases);
}

TEST(Research, EachPriorityClicksBelowItsNameAndMovesOn) {
  using S = tasks::ResearchStep;
  constexpr auto kFirst = tasks::StepAt<tasks::ResearchPriorityAt, S::kFirstPriority>;
  constexpr auto kSecond = tasks::StepAt<tasks::ResearchPriorityAt, S::kSecondPriority>;
  constexpr auto kThird = tasks::StepAt<tasks::ResearchPriorityAt, S::kThirdPriority>;
  const testing_rig::StepCase cases[] = {
      {.screen = "research", .state = 7, .hits = {"study-物理攻击"}, .selections = {{"组合框10", 0}}, .from = 2,
       .step = kFirst},
      // The lower 生命, not the one under way.
      {.screen = "research", .state = 8, .hits = {"study-生命"}, .selections = {{"组合框11", 6}}, .from = 7,
       .step = kSecond},
      {.screen = "research", .state = 3, .hits = {"study-必杀防御"}, .selections = {{"组合框30", 3}}, .from = 8,
       .step = kThird},
      // No selection: nothing found, on anyway.
      {.screen = "research", .state = 7, .hits = {}, .selections = {{"组合框10", -1}}, .from = 2, .step = kFirst},
      // The list is not open: on to the next priority all the same.
      {.screen = "main", .state = 8, .hits = {}, .selections = {{"组合框11", 0}}, .from = 7, .step = kSecond},
  };
  testing_rig::RunStepCases({.scenes = kScenes, .extra = kUnderWay, .state = tasks::StateIn<&tasks::Research::state>},
                            cases);
}

TEST(Research, ThreeEqualPrioritiesStartTheSameResearchThreeTimes) {
  Rig rig(kScenes);
  for (const char* combo : {"组合框10", "组合框11", "组合框30"}) rig.panel.SetSelection(combo, 2);
  rig.panel.SetText("按钮1", "停止");
  rig.states.Of<tasks::Research>().state = 1;
  rig.ring.StartDriver(tasks::kResearchChore.drivers[0]);
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() >= 2; }, 30000));
  EXPECT_EQ(rig.Actions(), (std::vector<std::string>{"        打开科技列表", "        跳过历练"}));
  EXPECT_EQ(rig.game.Hits(), (std::vector<std::string>{"研究冷却", "study-必杀攻击", "study-必杀攻击",
                                                      "study-必杀攻击"}));
  EXPECT_EQ(rig.game.Counter("researches_started"), 3);
  ASSERT_FALSE(rig.game.Log().empty());
  EXPECT_EQ(rig.game.Log().back(), "key Escape");
  EXPECT_EQ(rig.game.Shown(), "main");
}

TEST(Research, SkippedResearchHandsStraightOverToTheAdventure) {
  Rig rig(kScenes);
  rig.panel.SetChecked("选择框12", true);
  rig.panel.SetText("按钮1", "停止");
  rig.states.Of<tasks::Training>().row6_state = 7;
  rig.ring.StartDriver(tasks::kTrainingChore.drivers[5]);
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() >= 2; }, 10000));
  EXPECT_EQ(rig.Actions(), (std::vector<std::string>{"        跳过科技", "        启动历练"}));
  EXPECT_EQ(rig.states.Of<tasks::Adventure>().state, 1);
  for (const std::string& search : rig.game.Searches()) EXPECT_EQ(search.find("研究"), std::string::npos) << search;
}

}  // namespace
