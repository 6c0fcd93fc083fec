#include "tasks/arena.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rig.h"

namespace {

using testing_rig::Rig;

tasks::TaskContext Context(Rig& rig) { return {rig.panel, rig.time, rig.log, rig.states, rig.game}; }

TEST(Arena, FindArenaOpensCountsOrHandsOver) {
  struct Case {
    std::vector<std::string> visible;
    int32_t state;
    std::vector<std::string> clicks;
    const char* entries;
  };
  const Case cases[] = {
      {{"我的排名", "竞技冷却"}, 2, {}, "0"},          // the arena window is open
      {{"竞技冷却"}, 1, {"click 10,20"}, "1"},          // opened from the main screen
      {{}, 5, {}, "0"},                                  // no arena now: hand over at once
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.game.visible = c.visible;
    rig.states.ArenaState = 1;
    auto ctx = Context(rig);
    tasks::ArenaFindArena(ctx);
    EXPECT_EQ(rig.states.ArenaState, c.state);
    std::vector<std::string> clicks;
    for (const auto& call : rig.game.calls)
      if (call.rfind("click", 0) == 0) clicks.push_back(call);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(rig.panel.Text("标签32"), c.entries);
  }
}

TEST(Arena, RunLimitStopsEnteringButNotAnOpenArena) {
  Rig rig;
  auto ctx = Context(rig);
  rig.panel.SetChecked("选择框17", true);
  rig.panel.SetText("编辑框18", "3");
  rig.game.visible = {"竞技冷却"};
  for (int lap = 1; lap <= 3; ++lap) {
    rig.states.ArenaState = 1;
    tasks::ArenaFindArena(ctx);
    EXPECT_EQ(rig.states.ArenaState, 1) << "lap " << lap << " enters";
  }
  EXPECT_EQ(rig.panel.Text("标签32"), "3");
  rig.states.ArenaState = 1;
  tasks::ArenaFindArena(ctx);
  EXPECT_EQ(rig.states.ArenaState, 5) << "the fourth lap skips";
  EXPECT_EQ(rig.panel.Text("标签32"), "3");
  rig.game.visible = {"我的排名"};
  rig.states.ArenaState = 1;
  tasks::ArenaFindArena(ctx);
  EXPECT_EQ(rig.states.ArenaState, 2) << "an open arena window still counts";

  Rig unlimited;  // 选择框17 unchecked: no limit, the entry count still grows
  auto free_ctx = Context(unlimited);
  unlimited.panel.SetText("编辑框18", "1");
  unlimited.game.visible = {"竞技冷却"};
  for (int lap = 0; lap < 4; ++lap) {
    unlimited.states.ArenaState = 1;
    tasks::ArenaFindArena(free_ctx);
    EXPECT_EQ(unlimited.states.ArenaState, 1);
  }
  EXPECT_EQ(unlimited.panel.Text("标签32"), "4");

  Rig empty_limit;
  auto empty_ctx = Context(empty_limit);
  empty_limit.panel.SetChecked("选择框17", true);
  empty_limit.game.visible = {"竞技冷却"};
  empty_limit.states.ArenaState = 1;
  tasks::ArenaFindArena(empty_ctx);
  tasks::ArenaFindArena(empty_ctx);
  EXPECT_EQ(empty_limit.states.ArenaState, 5) << "an empty limit ends after the first counted run";
}

TEST(Arena, ThreeChallengesAtTheChosenOffset) {
  struct Case {
    const char* radio;  // nullptr: neither selected
    std::string click;
  };
  const Case cases[] = {{"单选框7", "click -262,-78"}, {"单选框8", "click 132,-78"}, {nullptr, "click 10,20"}};
  for (const Case& c : cases) {
    Rig rig;
    auto ctx = Context(rig);
    rig.panel.SetChecked("单选框7", false);
    if (c.radio) rig.panel.SetChecked(c.radio, true);
    rig.game.visible = {"我的排名"};
    rig.states.ArenaState = 2;
    for (int attempt = 1; attempt <= 3; ++attempt) {
      tasks::ArenaChallenge(ctx);
      EXPECT_EQ(rig.states.ArenaState, attempt < 3 ? 2 : 3);
    }
    EXPECT_EQ(rig.game.calls.back(), c.click);
    EXPECT_EQ(rig.states.arena.challenges, 0);
  }
}

TEST(Arena, ConfirmClicksOrSeesTheRankingHeader) {
  struct Case {
    std::vector<std::string> visible;
    int32_t state;
    bool clicked;
  };
  const Case cases[] = {{{"确定"}, 4, true}, {{"我的排名"}, 4, false}, {{}, 3, false}};
  for (const Case& c : cases) {
    Rig rig;
    auto ctx = Context(rig);
    rig.game.visible = c.visible;
    rig.states.ArenaState = 3;
    tasks::ArenaConfirm(ctx);
    EXPECT_EQ(rig.states.ArenaState, c.state);
    const bool clicked = std::any_of(rig.game.calls.begin(), rig.game.calls.end(),
                                     [](const std::string& call) { return call.rfind("click", 0) == 0; });
    EXPECT_EQ(clicked, c.clicked);
  }
}

TEST(Arena, AWholeRunUnderTheRing) {
  Rig rig;
  rig.panel.SetChecked("选择框2", true);
  rig.game.visible = {"我的排名", "确定"};  // the arena window is already open
  rig.panel.Click("按钮1");
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() >= 3; }, 20000));
  EXPECT_EQ(rig.Actions(), (std::vector<std::string>{"        启动竞技", "        关闭打开窗口", "        跳过强化"}));
}

}  // namespace
