#include "chores/enhancement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "composed_game.h"
#include "ring/chore_kit.h"
#include "rig.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;

const std::vector<std::string> kScenes = {"main", "enhancement", "training"};

std::vector<int32_t> RowStates(Rig& rig) {
  return {rig.states.EnhanceRow1State, rig.states.EnhanceRow2State, rig.states.EnhanceRow3State,
          rig.states.EnhanceRow4State};
}

TEST(Enhancement, OpenListDecidesByTheFirstOfFourSearches) {
  struct Case {
    const char* screen;
    int enhanced;  // the game's enhancements so far: from 5 the label is red
    std::vector<int32_t> states;
    std::vector<std::string> hits;
    size_t lines;
  };
  const Case cases[] = {
      {"main", 0, {1, 1, 1, 1}, {"强化冷却"}, 0},   // the green label opens the window
      {"enhance", 0, {2, 2, 2, 2}, {}, 1},          // the list is open: every row on to 2
      {"training", 0, {1, 1, 1, 1}, {}, 0},         // the training room is in the way: wait
      {"main", 5, {5, 5, 5, 6}, {}, 0},             // red: cannot be opened, every row finishes
  };
  for (const Case& c : cases) {
    Rig rig(kScenes);
    rig.game.Show(c.screen);
    rig.game.SetCounter("enhance_count", c.enhanced);
    rig.states.EnhanceRow1State = rig.states.EnhanceRow2State = rig.states.EnhanceRow3State =
        rig.states.EnhanceRow4State = 1;
    auto ctx = rig.Context(&tasks::ChoreStates::EnhanceRow1State, 1);
    tasks::EnhanceOpenList(ctx);
    EXPECT_EQ(RowStates(rig), c.states) << c.screen << " " << c.enhanced;
    EXPECT_EQ(rig.game.Hits(), c.hits) << c.screen;
    EXPECT_EQ(rig.Actions().size(), c.lines) << c.screen;
  }
}

TEST(Enhancement, EachRowClicksItsOwnCharacterAndEquipment) {
  struct Case {
    int row;
    tasks::StateField state;
    const char* character_combo;
    int character;
    const char* equipment_combo;
    int equipment;
    std::vector<std::string> hits;
  };
  const Case cases[] = {
      {1, &tasks::ChoreStates::EnhanceRow1State, "组合框2", 9, "组合框3", 1, {"c52", "e12"}},  // "5排2", "1排2"
      {2, &tasks::ChoreStates::EnhanceRow2State, "组合框5", 0, "组合框4", 7, {"c11", "e42"}},
      {4, &tasks::ChoreStates::EnhanceRow4State, "组合框9", 4, "组合框8", 2, {"c31", "e21"}},
      {3, &tasks::ChoreStates::EnhanceRow3State, "组合框7", -1, "组合框6", -1, {"伙伴列表", "伙伴列表"}},
  };
  for (const Case& c : cases) {
    Rig rig(kScenes);
    rig.game.Show("enhance");
    rig.panel.SetSelection(c.character_combo, c.character);
    rig.panel.SetSelection(c.equipment_combo, c.equipment);
    auto ctx = rig.Context(c.state, c.row);
    tasks::EnhanceSelectCharacter(ctx);
    EXPECT_EQ(rig.states.*c.state, 3);
    tasks::EnhanceSelectEquipment(ctx);
    EXPECT_EQ(rig.states.*c.state, 4);
    EXPECT_EQ(rig.game.Hits(), c.hits) << "row " << c.row;
    EXPECT_EQ(rig.Actions(), (std::vector<std::string>{"        选择强化人物", "        选择强化装备"}));
    if (c.character == 9) {  // "5排2": exactly 26 right of and 225 below the list's title
      const auto title = tasks::Find(ctx, tasks::Label("伙伴列表"));
      ASSERT_TRUE(title);
      EXPECT_EQ(rig.game.Clicks()[0].rfind("click " + std::to_string(title->x + 26) + "," +
                                               std::to_string(title->y + 225) + " ", 0), 0u)
          << rig.game.Clicks()[0];
    }
  }
  Rig closed(kScenes);  // the list is not open: no click, no line, on anyway
  auto ctx = closed.Context(&tasks::ChoreStates::EnhanceRow1State, 1);
  tasks::EnhanceSelectCharacter(ctx);
  tasks::EnhanceSelectEquipment(ctx);
  EXPECT_EQ(closed.states.EnhanceRow1State, 4);
  EXPECT_TRUE(closed.game.Clicks().empty());
  EXPECT_TRUE(closed.Actions().empty());
}

TEST(Enhancement, TheRedCooldownFinishesEarlyTheGreenDoesNot) {
  struct Case {
    const char* screen;
    int enhanced;
    int row;
    tasks::StateField state;
    int32_t after;
  };
  const Case cases[] = {
      {"enhance", 5, 1, &tasks::ChoreStates::EnhanceRow1State, 5},  // red in the window
      {"enhance", 5, 4, &tasks::ChoreStates::EnhanceRow4State, 6},  // row 4 closes windows first
      {"main", 0, 1, &tasks::ChoreStates::EnhanceRow1State, 4},     // only the green one: go on
  };
  for (const Case& c : cases) {
    Rig rig(kScenes);
    rig.game.Show(c.screen);
    rig.game.SetCounter("enhance_count", c.enhanced);
    rig.panel.SetText("编辑框10", "3");
    rig.panel.SetText("编辑框8", "3");
    rig.states.*c.state = 4;
    auto ctx = rig.Context(c.state, c.row);
    tasks::Enhance(ctx);
    EXPECT_EQ(rig.states.*c.state, c.after) << c.screen << " row " << c.row;
    EXPECT_TRUE(rig.game.Clicks().empty());
    EXPECT_EQ(rig.states.enhancement.row1, 0);
  }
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
