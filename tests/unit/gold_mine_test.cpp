#include "chores/gold_mine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"
#include "ring/chore_kit.h"

namespace {

using scenes::ComposedGame;
using tasks::ChoreStates;
using Rig = testing_rig::RigOf<ComposedGame>;
using Step = void (*)(tasks::TaskContext&);
using Strings = std::vector<std::string>;
using testing_rig::StepCase;
using M = tasks::GoldMineStep;
using R = tasks::GoldRenewStep;

const Strings kScenes = {"main", "gold_mine"};

// The steps made of routines several states share, as the drivers' tables run them.
constexpr Step kSweepYellow = tasks::StepAt<tasks::GoldMineSweepAt, M::kSweepYellow>;
constexpr Step kSweepGreen = tasks::StepAt<tasks::GoldMineSweepAt, M::kSweepGreen>;
constexpr Step kSweepRed = tasks::StepAt<tasks::GoldMineSweepAt, M::kSweepRed>;
constexpr Step kReopenAfterYellow = tasks::StepAt<tasks::GoldMineReopenAt, M::kReopenAfterYellow>;
constexpr Step kReopenAfterGreen = tasks::StepAt<tasks::GoldMineReopenAt, M::kReopenAfterGreen>;
constexpr Step kCountdown1 = tasks::StepAt<tasks::GoldRenewCountdownAt, R::kCountdown1>;
constexpr Step kCountdown2 = tasks::StepAt<tasks::GoldRenewCountdownAt, R::kCountdown2>;
constexpr Step kAnswer1 = tasks::StepAt<tasks::GoldRenewAnswerAt, R::kAnswer1>;
constexpr Step kAnswer2 = tasks::StepAt<tasks::GoldRenewAnswerAt, R::kAnswer2>;
constexpr Step kTake1 = tasks::StepAt<tasks::GoldRenewTakeAt, R::kTake1>;
constexpr Step kTake2 = tasks::StepAt<tasks::GoldRenewTakeAt, R::kTake2>;

// The texts typed into the area box, one per area change: the keys between
// the double click into the box and the click on "转到区域".
Strings TypedAreas(ComposedGame& game) {
  Strings out;
  bool typing = false;
  for (const std::string& line : game.Log()) {
    if (line.rfind("double ", 0) == 0 && line.ends_with(" mine_area_box")) {
      out.emplace_back();
      typing = true;
    } else if (typing && line.rfind("key ", 0) == 0) {
      out.back() += line.substr(4);
    } else if (line.ends_with(" 转到区域")) {
      typing = false;
    }
  }
  return out;
}

bool Searched(ComposedGame& game, const std::string& what) {
  const Strings s = game.Searches();
  return std::find(s.begin(), s.end(), what) != s.end();
}

TEST(GoldMine, SweepTypesNothingThenTheAreasOneToTenAndMovesOn) {
  struct Case {
    Step step;
    tasks::Counter tasks::GoldMine::*changes;
    int32_t state, exit;
  };
  const Case cases[] = {
      {kSweepYellow, &tasks::GoldMine::yellow_areas, 2, 7},
      {kSweepGreen, &tasks::GoldMine::green_areas, 8, 9},
      {kSweepRed, &tasks::GoldMine::red_areas, 10, 3},
  };
  Strings areas = {""};
  for (int n = 1; n <= 10; ++n) areas.push_back((n < 10 ? "0" : "") + std::to_string(n));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // No mine of any kind anywhere: the mines' places are covered.
    Rig rig(kScenes, "screen mine_map\nfill colour=46,70,52 at=280,240 size=260,160\n");
    rig.game.Show("mine_map");
    rig.states.Of<tasks::GoldMine>().occupy_state = c.state;
    auto ctx = rig.Context(tasks::StateIn<&tasks::GoldMine::occupy_state>);
    for (int tick = 1; tick <= 11; ++tick) {
      c.step(ctx);
      ASSERT_EQ(rig.states.Of<tasks::GoldMine>().occupy_state, tick < 11 ? c.state : c.exit) << "tick " << tick;
    }
    EXPECT_EQ(TypedAreas(rig.game), areas);
    EXPECT_EQ(rig.states.Of<tasks::GoldMine>().*c.changes, 0);
    EXPECT_EQ(rig.game.Counter("mine_area"), 10);
  }
}

TEST(GoldMine, SweepTakesOccupyBeforeAMarkerBeforeAnAreaChange) {
  const testing_rig::StepCase cases[] = {
      {"mine_map", {{"occupy_shown", 1}, {"mine_area", 2}}, 5, {"占领"}},
      {"mine_map", {{"occupy_shown", 0}, {"mine_area", 2}}, 2, {"yellow_mine", "yellow_mine", "yellow_mine"}},
      {"mine_map", {{"occupy_shown", 0}, {"mine_area", 5}}, 2,
       {"mine_area_box", "mine_area_box", "mine_area_box", "转到区域"}},
  };
  // Only an area change is counted.
  auto changes = [](Rig& rig, const testing_rig::StepCase& c) {
    EXPECT_EQ(rig.states.Of<tasks::GoldMine>().yellow_areas, c.hits.back() == "转到区域" ? 1 : 0);
  };
  testing_rig::RunStepCases({.scenes = kScenes,
                             .extra = "screen mine_map\nlabel 占领 colour=255,185,50 at=150,200 if=occupy_shown>0\n"
                                      "label 占领 colour=255,255,255 at=150,240\n",  // white: not the one to take
                             .state = tasks::StateIn<&tasks::GoldMine::occupy_state>, .from = 2, .step = kSweepYellow,
                             .check = changes},
                            cases);
  // The double click opened the mine; its "占领" is the next tick's.
  Rig rig(kScenes);
  rig.game.Show("mine_map");
  rig.game.SetCounter("mine_area", 2);
  rig.states.Of<tasks::GoldMine>().occupy_state = 2;
  auto ctx = rig.Context(tasks::StateIn<&tasks::GoldMine::occupy_state>);
  kSweepYellow(ctx);
  kSweepYellow(ctx);
  EXPECT_EQ(rig.game.Shown(), "mine_battle");
  EXPECT_EQ(rig.states.Of<tasks::GoldMine>().occupy_state, 5);
}

TEST(GoldMine, OnlyTheGreenSweepClicksResourcesFirst) {
  const Strings area_change = {"mine_area_box", "mine_area_box", "mine_area_box", "转到区域"};
  const StepCase cases[] = {
      {.screen = "main", .state = 8, .hits = {"资源"}, .from = 8, .step = kSweepGreen},
      {.screen = "main", .state = 2, .hits = {}, .from = 2, .step = kSweepYellow},
      {.screen = "main", .state = 10, .hits = {}, .from = 10, .step = kSweepRed},
      // The map's own tab lies right of the area searched: the sweep goes on.
      {.screen = "mine_map", .state = 8, .hits = area_change, .from = 8, .step = kSweepGreen},
  };
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::GoldMine::occupy_state>}, cases);
}

TEST(GoldMine, AReopeningClearsTheLeftoversAndStartsTheNextSweep) {
  const StepCase cases[] = {
      {.screen = "main", .state = 8, .hits = {"资源"}, .from = 7, .step = kReopenAfterYellow},
      {.screen = "main", .state = 10, .hits = {"资源"}, .from = 9, .step = kReopenAfterGreen},
      // The notice's zero digit closes it and the map; then "资源" shows.
      {.screen = "mine_done", .state = 8, .hits = {"zero", "资源"}, .from = 7, .step = kReopenAfterYellow},
      {.screen = "sea", .state = 9, .hits = {}, .from = 9, .step = kReopenAfterGreen},  // no "资源" yet: again
  };
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::GoldMine::occupy_state>}, cases);
}

TEST(GoldMine, ThePromptIsLookedForOnlyInItsAreasBand) {
  // The first area's band ends above y 209, the second's above y 317.
  auto at = [](Step step, const char* label, int y, int32_t from, int32_t to, Strings hits) {
    return StepCase{.screen = "mine_map", .state = to, .hits = hits,
                    .scene = std::string("label ") + label + " colour=255,255,255 at=240," + std::to_string(y) +
                             " name=prompt\n",
                    .from = from, .step = step};
  };
  const StepCase cases[] = {
      at(kAnswer1, "是", 190, 4, 5, {"prompt"}),  at(kAnswer1, "是", 250, 4, 4, {}),
      at(kAnswer2, "是", 250, 10, 11, {"prompt"}), at(kAnswer2, "是", 350, 10, 10, {}),
      at(tasks::GoldRenewGiveUp, "放弃", 250, 13, 8, {}), at(tasks::GoldRenewGiveUp, "放弃", 350, 13, 13, {}),
      // Two prompts in the band: the lower one is answered (rows bottom to top).
      {.screen = "mine_map", .state = 5, .hits = {"lower"},
       .scene = "label 是 colour=255,255,255 at=240,100 name=upper\nlabel 是 colour=255,255,255 at=240,190 name=lower\n",
       .from = 4, .step = kAnswer1},
  };
  testing_rig::RunStepCases({.scenes = kScenes, .extra = "screen mine_map\n", .state = tasks::StateIn<&tasks::GoldMine::renew_state>},
                            cases);
}

TEST(GoldMine, RenewTakesTheChosenKindOrOnlyHandlesThePrompts) {
  // 组合框31 chooses the kind; area 04 holds the player's yellow mine.
  const StepCase cases[] = {
      {.screen = "mine_map", .counters = {{"mine_area", 4}}, .state = 5,
       .hits = {"own_yellow", "own_yellow", "own_yellow", "占领"}, .selections = {{"组合框31", 0}}},
      {.screen = "mine_map", .counters = {{"mine_area", 4}}, .state = 5, .hits = {},
       .selections = {{"组合框31", 1}}},  // no green mine in the first area
      {.screen = "mine_map", .counters = {{"mine_area", 4}}, .state = 5, .hits = {},
       .selections = {{"组合框31", -1}}},  // no kind chosen: no marker searched at all
  };
  // A tick without "占领" is a miss; the boxes of a taking are looked for every tick.
  auto looked = [](Rig& rig, const StepCase& c) {
    EXPECT_EQ(rig.states.Of<tasks::GoldMine>().occupy_misses1, c.hits.empty() ? 1 : 0);
    const Strings s = rig.game.Searches();
    EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const std::string& x) { return x.rfind("picture MineMark", 0) == 0; }),
              c.selections.front().second < 0 ? 0 : 1);
    EXPECT_TRUE(Searched(rig.game, "label 确定") && Searched(rig.game, "label 跳过战斗") && Searched(rig.game, "label 占领"));
  };
  testing_rig::RunStepCases(
      {.scenes = kScenes, .state = tasks::StateIn<&tasks::GoldMine::renew_state>, .from = 5, .step = kTake1, .check = looked},
      cases);
}

TEST(GoldMine, CountersGiveUpAtTheirLimits) {
  // Each step on a screen without its targets: the tick at which the state
  // moves, and the counter afterwards.
  struct Case {
    Step step;
    tasks::StateField state;
    int32_t from;
    tasks::Counter tasks::GoldMine::*counter;
    int ticks;
    int32_t to, counter_after;
  };
  using tasks::StateIn;
  using G = tasks::GoldMine;
  const Case cases[] = {
      {tasks::GoldMineTakeMine, StateIn<&tasks::GoldMine::occupy_state>, 5, &G::unowned_looks, 16, 3, 0},
      {kAnswer1, StateIn<&tasks::GoldMine::renew_state>, 4, &G::answer_waits1, 6, 12, 0},
      {kAnswer2, StateIn<&tasks::GoldMine::renew_state>, 10, &G::answer_waits2, 6, 12, 0},
      {kTake1, StateIn<&tasks::GoldMine::renew_state>, 5, &G::occupy_misses1, 8, 12, 0},
      {kTake2, StateIn<&tasks::GoldMine::renew_state>, 11, &G::occupy_misses2, 8, 12, 0},
      {tasks::GoldRenewWait, StateIn<&tasks::GoldMine::renew_state>, 8, &G::renew_waits, 6, 9, 0},
      {tasks::GoldRenewGiveUp, StateIn<&tasks::GoldMine::renew_state>, 13, &G::give_up_misses, 7, 12, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    Rig rig(kScenes);
    rig.game.Show("mine_map");
    c.state(rig.states) = c.from;
    auto ctx = rig.Context(c.state);
    for (int tick = 1; tick < c.ticks; ++tick) {
      c.step(ctx);
      ASSERT_EQ(c.state(rig.states), c.from) << "tick " << tick;
    }
    c.step(ctx);
    EXPECT_EQ(c.state(rig.states), c.to);
    EXPECT_EQ(rig.states.Of<tasks::GoldMine>().*c.counter, c.counter_after);
    rig.time.RunFor(100);
    const bool closes = c.from != 5 || c.state != StateIn<&tasks::GoldMine::occupy_state>;
    EXPECT_EQ(rig.Actions(), closes ? Strings{"        关闭打开窗口"} : Strings{}) << "closed beside, not waited for";
  }
}

TEST(GoldMine, GiveUpAtTheLimitWithGiveUpShowingEndsWaiting) {
  // Area 06 shows "放弃" in the second area's band; it is seen, not clicked.
  const StepCase cases[] = {
      {"mine_map", {{"mine_area", 6}}, 8, {}},
      {"mine_map", {{"mine_area", 0}}, 12, {}},
  };
  // At the limit already: "放弃" seen ends the waiting without a miss, else one more miss.
  testing_rig::RunStepCases(
      {.scenes = kScenes, .state = tasks::StateIn<&tasks::GoldMine::renew_state>, .from = 13, .step = tasks::GoldRenewGiveUp,
       .prepare = [](Rig& rig) { rig.states.Of<tasks::GoldMine>().give_up_misses = 6; },
       .check = [](Rig& rig, const StepCase& c) {
         EXPECT_EQ(rig.states.Of<tasks::GoldMine>().give_up_misses, c.state == 8 ? 0 : 1);
       }},
      cases);
}

TEST(GoldMine, ACountdownCountsOnlyInTheUpperBand) {
  // The lowest places at which each countdown still lies in the band above
  // the bottom 392 (first area) or 284 rows (second area), and one row lower.
  auto at = [](Step step, const char* picture, int y, int32_t from, int32_t to) {
    return StepCase{.screen = "mine_map", .state = to, .hits = {},
                    .scene = std::string("picture ") + picture + " at=640," + std::to_string(y) + "\n",
                    .from = from, .step = step};
  };
  const StepCase cases[] = {
      at(kCountdown1, "TimerMark0005", 197, 3, 4),  at(kCountdown1, "TimerMark0005", 198, 3, 6),
      at(kCountdown1, "TimerMark0004", 196, 3, 4),  at(kCountdown1, "TimerMark0004", 197, 3, 6),
      at(kCountdown2, "TimerMark0004", 304, 7, 10), at(kCountdown2, "TimerMark0004", 305, 7, 13),
      at(kCountdown2, "TimerMark0005", 305, 7, 10), at(kCountdown2, "TimerMark0005", 306, 7, 13),
  };
  testing_rig::RunStepCases(
      {.scenes = kScenes, .extra = "screen mine_map\n", .state = tasks::StateIn<&tasks::GoldMine::renew_state>,
       .check = [](Rig& rig, const StepCase&) {
         EXPECT_EQ(rig.game.Searches(), Strings{"glyphs TimerMark0005+TimerMark0004"}) << "one capture for both";
       }},
      cases);
}

TEST(GoldMine, WholeRunsUnderTheRing) {
  struct Case {
    const char* mode;
    std::vector<const char*> checked;
    const char* area;  // 编辑框19
    const tasks::DriverSpec& driver;
    tasks::StateField state;
    Strings actions, hits;
  };
  const Strings sweep_to_02 = {"资源", "mine_area_box", "mine_area_box", "mine_area_box", "转到区域",
                               "mine_area_box", "mine_area_box", "mine_area_box", "转到区域",
                               "mine_area_box", "mine_area_box", "mine_area_box", "转到区域"};
  Strings occupy = sweep_to_02;
  for (const char* hit : {"yellow_mine", "yellow_mine", "yellow_mine", "占领", "跳过战斗", "确定", "unowned_mine",
                          "unowned_mine", "unowned_mine", "是", "确定", "zero"})
    occupy.push_back(hit);
  const Strings renew = {"资源", "mine_area_box", "mine_area_box", "mine_area_box", "转到区域", "renew_yes",
                         "own_yellow", "own_yellow", "own_yellow", "占领", "跳过战斗", "确定", "close"};
  const Case cases[] = {
      {"occupy", {"单选框5"}, "", tasks::kGoldMineChore.drivers[0], tasks::StateIn<&tasks::GoldMine::occupy_state>,
       {"        跳过下单"}, occupy},
      {"renew", {"单选框6", "选择框20"}, "04", tasks::kGoldMineChore.drivers[1], tasks::StateIn<&tasks::GoldMine::renew_state>,
       {"        关闭打开窗口", "        跳过下单"}, renew},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Rig rig(kScenes);
    for (const char* unit : c.checked) rig.panel.SetChecked(unit, true);
    rig.panel.SetText("编辑框19", c.area);
    rig.panel.SetSelection("组合框31", 0);
    rig.panel.SetText("按钮1", "停止");
    c.state(rig.states) = 1;
    rig.ring.StartDriver(c.driver);
    ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() >= c.actions.size(); }, 120000));
    EXPECT_EQ(rig.Actions(), c.actions);
    EXPECT_EQ(rig.game.Hits(), c.hits);
    EXPECT_EQ(rig.game.Shown(), "main");
    rig.panel.SetText("按钮1", "开始");
  }
}

}  // namespace
