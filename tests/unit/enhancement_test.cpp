#include "chores/enhancement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "composed_game.h"
#include "ring/chore_kit.h"
#include "rig.h"
#include "step_cases.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;
using testing_rig::StepCase;
using tasks::ChoreStates;
using Lines = std::vector<std::string>;

const std::vector<std::string> kScenes = {"main", "enhancement", "training"};
const std::vector<tasks::StateField> kRows = {tasks::StateIn<&tasks::Enhancement::row1_state>, tasks::StateIn<&tasks::Enhancement::row2_state>,
                                              tasks::StateIn<&tasks::Enhancement::row3_state>, tasks::StateIn<&tasks::Enhancement::row4_state>};

std::vector<int32_t> RowStates(Rig& rig) {
  return {rig.states.Of<tasks::Enhancement>().row1_state, rig.states.Of<tasks::Enhancement>().row2_state, rig.states.Of<tasks::Enhancement>().row3_state,
          rig.states.Of<tasks::Enhancement>().row4_state};
}

TEST(Enhancement, OpenListDecidesByTheFirstOfFourSearches) {
  // The game's enhancements so far, "enhance_count": from 5 the label is red.
  const StepCase cases[] = {
      {"main", {{"enhance_count", 0}}, 1, {"强化冷却"}, "", Lines{}},             // the green label opens the window
      {"enhance", {{"enhance_count", 0}}, 2, {}, "", Lines{"        打开强化列表"}},  // the list is open: every row on to 2
      {"training", {{"enhance_count", 0}}, 1, {}, "", Lines{}},  // the training room is in the way: wait
      {"main", {{"enhance_count", 5}}, 5, {}, "", Lines{}},      // red: cannot be opened, every row finishes
  };
  // Row 1 runs the step and every row moves with it; a finished row 4 goes to its close state 6.
  auto every_row = [](Rig& rig, const StepCase& c) {
    EXPECT_EQ(RowStates(rig), (std::vector<int32_t>{c.state, c.state, c.state, c.state == 5 ? 6 : c.state}));
  };
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::Enhancement::row1_state>, .from = 1,
                             .step = tasks::EnhanceOpenList, .row = 1,
                             .prepare = [](Rig& rig) { for (auto row : kRows) row(rig.states) = 1; },
                             .check = every_row},
                            cases);
}

TEST(Enhancement, EachRowClicksItsOwnCharacterAndEquipment) {
  // Each row reads its own combo boxes; row 3 has nothing chosen and clicks
  // the list's title itself. With the list not open: no click, no line, on anyway.
  const Lines character = {"        选择强化人物"};
  const StepCase characters[] = {
      {.screen = "enhance", .state = 3, .hits = {"c52"}, .lines = character, .selections = {{"组合框2", 9}}, .row = 1},
      {.screen = "enhance", .state = 3, .hits = {"c11"}, .lines = character, .selections = {{"组合框5", 0}}, .row = 2},
      {.screen = "enhance", .state = 3, .hits = {"c31"}, .lines = character, .selections = {{"组合框9", 4}}, .row = 4},
      {.screen = "enhance", .state = 3, .hits = {"伙伴列表"}, .lines = character, .selections = {{"组合框7", -1}},
       .row = 3},
      {.screen = "main", .state = 3, .hits = {}, .lines = Lines{}, .row = 1},
  };
  // "5排2": exactly 26 right of and 225 below the list's title.
  auto at_its_place = [](Rig& rig, const StepCase& c) {
    if (c.hits != Lines{"c52"}) return;
    auto ctx = rig.Context();
    const auto title = tasks::Find(ctx, tasks::Label("伙伴列表"));
    ASSERT_TRUE(title);
    ASSERT_EQ(rig.game.Clicks().size(), 1u);
    EXPECT_EQ(rig.game.Clicks()[0].rfind("click " + std::to_string(title->x + 26) + "," +
                                             std::to_string(title->y + 225) + " ", 0), 0u)
        << rig.game.Clicks()[0];
  };
  testing_rig::RunStepCases({.scenes = kScenes, .from = 2, .step = tasks::EnhanceSelectCharacter,
                             .check = at_its_place, .rows = kRows},
                            characters);

  const Lines equipment = {"        选择强化装备"};
  const StepCase equipments[] = {
      {.screen = "enhance", .state = 4, .hits = {"e12"}, .lines = equipment, .selections = {{"组合框3", 1}}, .row = 1},
      {.screen = "enhance", .state = 4, .hits = {"e42"}, .lines = equipment, .selections = {{"组合框4", 7}}, .row = 2},
      {.screen = "enhance", .state = 4, .hits = {"e21"}, .lines = equipment, .selections = {{"组合框8", 2}}, .row = 4},
      {.screen = "enhance", .state = 4, .hits = {"伙伴列表"}, .lines = equipment, .selections = {{"组合框6", -1}},
       .row = 3},
      {.screen = "main", .state = 4, .hits = {}, .lines = Lines{}, .row = 1},
  };
  testing_rig::RunStepCases({.scenes = kScenes, .from = 3, .step = tasks::EnhanceSelectEquipment, .rows = kRows},
                            equipments);
}

TEST(Enhancement, TheRedCooldownFinishesEarlyTheGreenDoesNot) {
  const StepCase cases[] = {
      {.screen = "enhance", .counters = {{"enhance_count", 5}}, .state = 5, .hits = {}, .row = 1},  // red in the window
      {.screen = "enhance", .counters = {{"enhance_count", 5}}, .state = 6, .hits = {}, .row = 4},  // row 4 closes windows first
      {.screen = "main", .counters = {{"enhance_count", 0}}, .state = 4, .hits = {}, .row = 1},  // only the green one: go on
  };
  testing_rig::RunStepCases(
      {.scenes = kScenes, .from = 4, .step = tasks::Enhance,
       .prepare = [](Rig& rig) {
         rig.panel.SetText("编辑框10", "3");
         rig.panel.SetText("编辑框8", "3");
       },
       .check = [](Rig& rig, const StepCase&) { EXPECT_EQ(rig.states.Of<tasks::Enhancement>().row1, 0); },
       .rows = kRows},
      cases);
}

TEST(Enhancement, ThreeTimesThenRow2AndTheNextLapDoesNotEnhanceAgain) {
  Rig rig(kScenes);
  rig.panel.SetChecked("选择框2", false);
  rig.panel.SetChecked("选择框1", true);
  rig.panel.SetText("编辑框10", "3");
  rig.panel.SetSelection("组合框2", 9);  // "5排2"
  rig.panel.SetSelection("组合框3", 1);
  rig.panel.Click("按钮1");
  auto count = [&](const std::string& line) {
    const auto a = rig.Actions();
    return std::count(a.begin(), a.end(), line);
  };
  ASSERT_TRUE(rig.time.RunUntil([&] { return count("        跳过训练") == 1; }, 120000));
  const std::vector<std::string> row1 = {"        跳过竞技", "        启动强化", "        打开强化列表",
                                         "        选择强化人物", "        选择强化装备", "        强化",
                                         "        强化", "        强化", "        打开强化列表"};
  const auto actions = rig.Actions();
  ASSERT_GE(actions.size(), row1.size());
  EXPECT_EQ(std::vector<std::string>(actions.begin(), actions.begin() + row1.size()), row1);
  EXPECT_EQ(count("        打开强化列表"), 4) << "every row opens the list";
  EXPECT_EQ(count("        关闭打开窗口"), 1) << "row 4's detour";
  EXPECT_EQ(rig.panel.Text("标签24"), "3");
  EXPECT_EQ(rig.panel.Text("标签16"), "") << "empty until a first enhancement";
  const auto hits = rig.game.Hits();
  const std::vector<std::string> first = {"强化冷却", "c52", "e12", "enhance", "确定", "enhance", "确定", "enhance", "确定"};
  ASSERT_GE(hits.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(hits.begin(), hits.begin() + first.size()), first);
  EXPECT_EQ(rig.game.Counter("enhance_count"), 3);
  EXPECT_EQ(rig.game.Counter("enhance_character"), 10);

  // The next lap opens the list and selects again, but the count is reached.
  ASSERT_TRUE(rig.time.RunUntil([&] { return count("        跳过训练") == 2; }, 120000));
  EXPECT_EQ(count("        强化"), 3);
  EXPECT_EQ(count("        打开强化列表"), 8);
  EXPECT_EQ(count("        选择强化人物"), 8);
  EXPECT_EQ(rig.panel.Text("标签24"), "3");
  rig.panel.Click("按钮1");
}

TEST(Enhancement, UncheckedSkipsToRow4sHandOverWithoutClosingWindows) {
  Rig rig(kScenes);
  rig.panel.SetChecked("选择框2", false);
  rig.panel.SetChecked("选择框1", false);
  rig.panel.SetChecked("选择框3", true);
  rig.panel.Click("按钮1");
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() >= 3; }, 20000));
  EXPECT_EQ(rig.Actions(), (std::vector<std::string>{"        跳过竞技", "        跳过强化", "        开启训练"}));
  rig.panel.Click("按钮1");
}

}  // namespace
