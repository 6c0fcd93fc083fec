#include "chores/arena.h"

#include <gtest/gtest.h>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"
#include "chores/close_windows.h"
#include "chores/enhancement.h"
#include "chores/training.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;

const std::vector<std::string> kScenes = {"main", "arena"};

TEST(Arena, FindArenaOpensCountsOrHandsOver) {
  // The game's cool-down counter "arena_entries": 3 hides the green label.
  const testing_rig::StepCase cases[] = {
      {"arena", {{"arena_entries", 0}}, 2, {}},           // the arena window is open
      {"main", {{"arena_entries", 0}}, 1, {"竞技冷却"}},  // opened from the main screen
      {"main", {{"arena_entries", 3}}, 5, {}},            // cooled down: hand over at once
  };
  // An entry made is counted in 标签32.
  auto shown = [](Rig& rig, const testing_rig::StepCase& c) {
    EXPECT_EQ(rig.panel.Text("标签32"), std::to_string(c.hits.size()));
  };
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::Arena::state>, .from = 1,
                             .step = tasks::ArenaFindArena, .check = shown},
                            cases);
}

TEST(Arena, AWrongColouredCooldownIsNotTheArena) {
  // The red cool-down label of another chore, and the arena's in yellow, are not the way in.
  Rig rig(kScenes, "screen main\nlabel 竞技冷却 colour=241,63,83 at=300,200\n");
  rig.game.SetCounter("arena_entries", 3);
  rig.states.Of<tasks::Arena>().state = 1;
  auto ctx = rig.Context();
  tasks::ArenaFindArena(ctx);
  EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 5);
  EXPECT_TRUE(rig.game.Clicks().empty());
}

TEST(Arena, RunLimitStopsEnteringButNotAnOpenArena) {
  Rig rig(kScenes);
  auto ctx = rig.Context();
  rig.panel.SetChecked("选择框17", true);
  rig.panel.SetText("编辑框18", "3");
  auto lap = [&] {
    rig.game.Show("main");
    rig.game.SetCounter("arena_entries", 0);
    rig.states.Of<tasks::Arena>().state = 1;
    tasks::ArenaFindArena(ctx);
  };
  for (int n = 1; n <= 3; ++n) {
    lap();
    EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 1) << "lap " << n << " enters";
  }
  EXPECT_EQ(rig.panel.Text("标签32"), "3");
  lap();
  EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 5) << "the fourth lap skips";
  EXPECT_EQ(rig.game.Clicks().size(), 3u);
  rig.game.Show("arena");
  rig.states.Of<tasks::Arena>().state = 1;
  tasks::ArenaFindArena(ctx);
  EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 2) << "an open arena window still counts";

  Rig unlimited(kScenes);  // the limit is off: never applied, the entry count still grows
  auto free_ctx = unlimited.Context();
  unlimited.panel.SetText("编辑框18", "1");
  for (int n = 0; n < 4; ++n) {
    unlimited.game.Show("main");
    unlimited.game.SetCounter("arena_entries", 0);
    unlimited.states.Of<tasks::Arena>().state = 1;
    tasks::ArenaFindArena(free_ctx);
    EXPECT_EQ(unlimited.states.Of<tasks::Arena>().state, 1);
  }
  EXPECT_EQ(unlimited.panel.Text("标签32"), "4");

  Rig empty_limit(kScenes);
  auto empty_ctx = empty_limit.Context();
  empty_limit.panel.SetChecked("选择框17", true);
  empty_limit.states.Of<tasks::Arena>().state = 1;
  tasks::ArenaFindArena(empty_ctx);
  empty_limit.game.Show("main");
  tasks::ArenaFindArena(empty_ctx);
  EXPECT_EQ(empty_limit.states.Of<tasks::Arena>().state, 5) << "an empty limit ends after the first counted run";
}

TEST(Arena, ThreeChallengesAtTheChosenOpponent) {
  struct Case {
    const char* radio;  // nullptr: neither selected
    std::vector<std::string> hits;
  };
  // The first challenge opens the result box, which takes the next two clicks.
  const Case cases[] = {{"单选框7", {"lowest", "nothing", "nothing"}},
                        {"单选框8", {"highest", "nothing", "nothing"}},
                        {nullptr, {"我的排名", "我的排名", "我的排名"}}};
  for (const Case& c : cases) {
    Rig rig(kScenes);
    auto ctx = rig.Context();
    rig.panel.SetChecked("单选框7", false);
    if (c.radio) rig.panel.SetChecked(c.radio, true);
    rig.game.Show("arena");
    rig.states.Of<tasks::Arena>().state = 2;
    for (int attempt = 1; attempt <= 3; ++attempt) {
      tasks::ArenaChallenge(ctx);
      EXPECT_EQ(rig.states.Of<tasks::Arena>().state, attempt < 3 ? 2 : 3);
    }
    EXPECT_EQ(rig.game.Hits(), c.hits) << (c.radio ? c.radio : "neither");
    EXPECT_EQ(rig.states.Of<tasks::Arena>().challenges, 0);
  }
}

TEST(Arena, ConfirmClicksTheLowestConfirmOrSeesTheRankingHeader) {
  const testing_rig::StepCase cases[] = {{"result", {}, 4, {"确定"}}, {"arena", {}, 4, {}}, {"main", {}, 3, {}}};
  testing_rig::RunStepCases(
      {.scenes = kScenes, .state = tasks::StateIn<&tasks::Arena::state>, .from = 3, .step = tasks::ArenaConfirm}, cases);
  // A second "确定" higher up (a notice over the arena): the lowest one is the result box's.
  Rig rig(kScenes, "screen result\nlabel 确定 colour=255,255,255 at=200,100 name=notice\n");
  auto ctx = rig.Context();
  rig.game.Show("result");
  tasks::ArenaConfirm(ctx);
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>{"确定"});
}

TEST(Arena, CloseStepPressesEscapeAndClicksTheCloseButton) {
  Rig rig(kScenes);
  auto ctx = rig.Context(tasks::StateIn<&tasks::Arena::state>);
  rig.game.Show("result");
  rig.states.Of<tasks::Arena>().state = 4;
  tasks::CloseThenHandOver<tasks::ArenaStep::kHandOver>(ctx);
  EXPECT_EQ(rig.game.Log(), (std::vector<std::string>{"key Escape", rig.game.Clicks().at(0)}));
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>{"close"});
  EXPECT_EQ(rig.game.Shown(), "main");
  EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 5);
  EXPECT_EQ(rig.states.Of<tasks::Enhancement>().row4_state, 0) << "only the arena's own driver hands over";
  EXPECT_EQ(rig.states.Of<tasks::Training>().row6_state, 0);
}

TEST(Arena, AWholeRunUnderTheRing) {
  Rig rig(kScenes);
  rig.panel.SetChecked("选择框2", true);
  rig.panel.Click("按钮1");
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() >= 3; }, 30000));
  EXPECT_EQ(rig.Actions(), (std::vector<std::string>{"        启动竞技", "        关闭打开窗口", "        跳过强化"}));
  EXPECT_EQ(rig.game.Hits(), (std::vector<std::string>{"竞技冷却", "lowest", "nothing", "nothing", "确定", "close"}));
  EXPECT_EQ(rig.game.Shown(), "main");
  EXPECT_EQ(rig.panel.Text("标签32"), "1");
}

}  // namespace
