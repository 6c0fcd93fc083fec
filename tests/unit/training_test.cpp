#include "chores/training.h"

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

const std::vector<std::string> kScenes = {"main", "training"};
const std::vector<tasks::StateField> kRows = {tasks::StateIn<&tasks::Training::row1_state>, tasks::StateIn<&tasks::Training::row2_state>,
                                              tasks::StateIn<&tasks::Training::row3_state>, tasks::StateIn<&tasks::Training::row4_state>,
                                              tasks::StateIn<&tasks::Training::row5_state>, tasks::StateIn<&tasks::Training::row6_state>};

TEST(Training, OpenListSeesTheRoomOrClicksTheWayInOrEndsEveryRow) {
  const StepCase cases[] = {
      {"training", {}, 2, {}, "", Lines{"        打开训练列表"}},  // the room is open: every row on to 2
      {"main", {}, 1, {"训练"}, "", Lines{}},                     // the green way in opens it
      {"sea", {}, 6, {}, "", Lines{}},                             // neither: every row is done
  };
  // Row 1 runs the step; every row moves with it.
  auto every_row = [](Rig& rig, const StepCase& c) {
    for (auto row : kRows) EXPECT_EQ(row(rig.states), c.state);
  };
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::Training::row1_state>, .from = 1,
                             .step = tasks::TrainOpenList, .row = 1,
                             .prepare = [](Rig& rig) { for (auto row : kRows) row(rig.states) = 1; },
                             .check = every_row},
                            cases);
}

TEST(Training, PartnerModeAndDurationOfARow) {
  // Each row reads its own combo boxes; only row 1 tells its choices.
  // Nothing chosen (row 2): the list's title itself, no mode, the lowest duration.
  const StepCase partners[] = {
      {.screen = "training", .state = 3, .hits = {"p32", "pick"}, .lines = Lines{"        选择伙伴"},
       .selections = {{"组合框12", 5}}, .row = 1},
      {.screen = "training", .state = 3, .hits = {"p52", "pick"}, .lines = Lines{}, .selections = {{"组合框23", 9}},
       .row = 6},
      {.screen = "training", .state = 3, .hits = {"p11", "pick"}, .lines = Lines{}, .selections = {{"组合框29", 0}},
       .row = 4},
      {.screen = "training", .state = 3, .hits = {"伙伴列表", "pick"}, .lines = Lines{},
       .selections = {{"组合框13", -1}}, .row = 2},
  };
  int64_t start = 0;
  // "3排2": exactly 26 right of and 155 below the list's title, then the control 350 below it.
  auto waited_and_placed = [&start](Rig& rig, const StepCase& c) {
    EXPECT_GE(rig.time.TickCount() - start, 800) << "the partner's control waits for the list";
    if (c.hits.front() != "p32") return;
    auto ctx = rig.Context();
    const auto title = tasks::Find(ctx, tasks::Label("伙伴列表"));
    ASSERT_TRUE(title);
    ASSERT_EQ(rig.game.Clicks().size(), 2u);
    auto at = [&](int dx, int dy) { return "click " + std::to_string(title->x + dx) + "," + std::to_string(title->y + dy) + " "; };
    EXPECT_EQ(rig.game.Clicks()[0].rfind(at(26, 155), 0), 0u) << rig.game.Clicks()[0];
    EXPECT_EQ(rig.game.Clicks()[1].rfind(at(0, 350), 0), 0u) << rig.game.Clicks()[1];
  };
  testing_rig::RunStepCases({.scenes = kScenes, .from = 2, .step = tasks::TrainSelectPartner,
                             .prepare = [&start](Rig& rig) { start = rig.time.TickCount(); },
                             .check = waited_and_placed, .rows = kRows},
                            partners);

  const StepCase modes[] = {
      {.screen = "training", .state = 4, .hits = {"mode3"}, .lines = Lines{"        选择模式"},
       .selections = {{"组合框15", 2}}, .row = 1},
      {.screen = "training", .state = 4, .hits = {"mode5"}, .lines = Lines{}, .selections = {{"组合框22", 4}}, .row = 6},
      {.screen = "training", .state = 4, .hits = {"mode1"}, .lines = Lines{}, .selections = {{"组合框28", 0}}, .row = 4},
      {.screen = "training", .state = 4, .hits = {}, .lines = Lines{}, .selections = {{"组合框17", -1}}, .row = 2},
  };
  testing_rig::RunStepCases({.scenes = kScenes, .from = 3, .step = tasks::TrainSelectMode, .rows = kRows}, modes);

  const StepCase durations[] = {
      {.screen = "training", .state = 5, .hits = {"h1", "确定"}, .lines = Lines{"        选择时间"},
       .selections = {{"组合框16", 0}}, .row = 1},
      {.screen = "training", .state = 5, .hits = {"h72", "确定"}, .lines = Lines{}, .selections = {{"组合框21", 5}},
       .row = 6},
      {.screen = "training", .state = 5, .hits = {"h8", "确定"}, .lines = Lines{}, .selections = {{"组合框27", 2}},
       .row = 4},
      {.screen = "training", .state = 5, .hits = {"h72", "确定"}, .lines = Lines{}, .selections = {{"组合框18", -1}},
       .row = 2},
  };
  testing_rig::RunStepCases({.scenes = kScenes, .from = 4, .step = tasks::TrainSelectDuration, .rows = kRows},
                            durations);
}

TEST(Training, AModeIsFoundOnlyInItsOwnColour) {
  // "普通训练" drawn in the colour of "加强训练": the row asking for 普通训练 does not click it.
  Rig rig(kScenes, "screen training\nlabel 普通训练 colour=255,168,0 at=600,140 name=mode2\n");
  rig.game.Show("training");
  rig.panel.SetSelection("组合框15", 1);
  auto ctx = rig.Context(tasks::StateIn<&tasks::Training::row1_state>, 1);
  tasks::TrainSelectMode(ctx);
  EXPECT_TRUE(rig.game.Clicks().empty());
  EXPECT_EQ(rig.states.Of<tasks::Training>().row1_state, 4);
}

TEST(Training, FinishTriesSwitchOrderAndEndAtTheEighth) {
  // A second "训练已完成" at the top, with its own control: tries 2 and 3 scan from the top.
  Rig rig(kScenes,
          "screen training\n"
          "label 训练已完成 colour=255,255,255 at=700,60 name=done-top\n"
          "fill colour=80,120,80 at=796,108 size=40,20 name=collect-top\n"
          "on click collect\n");
  rig.game.Show("training");
  rig.game.SetCounter("train_started", 1);
  for (auto* s : {&rig.states.Of<tasks::Training>().row1_state, &rig.states.Of<tasks::Training>().row2_state, &rig.states.Of<tasks::Training>().row6_state}) *s = 5;
  auto ctx = rig.Context(tasks::StateIn<&tasks::Training::row2_state>, 2);
  const std::vector<std::vector<std::string>> per_try = {
      {"collect"}, {"collect-top"}, {"collect-top"}, {"collect"}, {"collect"},
      {"collect", "speed-up"}, {"collect", "speed-up"}, {"collect", "speed-up", "leave", "leave"}};
  for (size_t t = 0; t < per_try.size(); ++t) {
    const size_t before = rig.game.Clicks().size();
    const int64_t start = rig.time.TickCount();
    tasks::TrainFinish(ctx);
    const auto hits = rig.game.Hits();
    EXPECT_EQ(std::vector<std::string>(hits.begin() + before, hits.end()), per_try[t]) << "try " << t + 1;
    if (t == 7) {
      EXPECT_GE(rig.time.TickCount() - start, 300) << "the last two clicks lie 300 ms apart";
    }
    EXPECT_EQ(rig.states.Of<tasks::Training>().row2_state, t < 7 ? 5 : 6);
  }
  EXPECT_EQ(rig.states.Of<tasks::Training>().finish_tries, 0);
  EXPECT_EQ(rig.states.Of<tasks::Training>().row6_state, 6) << "the shared step moves every row";

  // A confirmation box is closed without counting a try.
  rig.game.Show("train_confirm");
  tasks::TrainFinish(ctx);
  EXPECT_EQ(rig.game.Hits().back(), "确定");
  EXPECT_EQ(rig.states.Of<tasks::Training>().finish_tries, 0);
}

TEST(Training, AWholeRunLogsRow1sChoicesOnceAndHandsOverToResearch) {
  Rig rig(kScenes);
  rig.panel.SetChecked("选择框2", false);
  rig.panel.SetChecked("选择框1", false);
  rig.panel.SetChecked("选择框3", true);
  rig.panel.SetChecked("选择框5", false);
  rig.panel.SetSelection("组合框12", 5);
  rig.panel.SetSelection("组合框15", 2);
  rig.panel.SetSelection("组合框16", 0);
  rig.panel.Click("按钮1");
  auto has = [&](const char* line) {
    const auto a = rig.Actions();
    return std::find(a.begin(), a.end(), line) != a.end();
  };
  ASSERT_TRUE(rig.time.RunUntil([&] { return has("        跳过科技"); }, 300000));
  rig.panel.Click("按钮1");
  const std::vector<std::string> expected = {
      "        跳过竞技", "        跳过强化", "        开启训练", "        打开训练列表", "        选择伙伴",
      "        选择模式", "        选择时间", "        打开训练列表", "        打开训练列表", "        打开训练列表",
      "        打开训练列表", "        打开训练列表", "        关闭打开窗口", "        跳过科技"};
  EXPECT_EQ(rig.Actions(), expected);
  const auto hits = rig.game.Hits();
  const std::vector<std::string> row1 = {"训练", "p32", "pick", "mode3", "h1", "确定", "collect"};
  ASSERT_GE(hits.size(), row1.size());
  EXPECT_EQ(std::vector<std::string>(hits.begin(), hits.begin() + row1.size()), row1);
  EXPECT_EQ(rig.game.Counter("train_started"), 0);
  EXPECT_EQ(rig.game.Counter("train_collected"), 6) << "each row's training collected";
  EXPECT_EQ(rig.game.Shown(), "main") << "row 6 closed the room";
}

TEST(Training, UncheckedClosesWindowsThenHandsOverToResearch) {
  Rig rig(kScenes);
  rig.panel.SetChecked("选择框2", false);
  rig.panel.SetChecked("选择框1", false);
  rig.panel.SetChecked("选择框3", false);
  rig.panel.SetChecked("选择框5", true);
  rig.game.Show("training");
  rig.panel.Click("按钮1");
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() >= 5; }, 20000));
  rig.panel.Click("按钮1");
  const auto actions = rig.Actions();
  EXPECT_EQ(std::vector<std::string>(actions.begin(), actions.begin() + 5),
            (std::vector<std::string>{"        跳过竞技", "        跳过强化", "        跳过训练", "        关闭打开窗口",
                                      "        启动科技"}));
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>{"close"});
}

}  // namespace
