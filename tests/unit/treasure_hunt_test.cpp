#include "chores/treasure_hunt.h"

#include <gtest/gtest.h>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;

const std::vector<std::string> kScenes = {"main", "treasure"};

TEST(TreasureHunt, OpenClicksEachFrameCornerFoundAndLogsEach) {
  // The way in shows TreasureMark1 before the first hunt, TreasureMark2 after.
  const testing_rig::StepCase cases[] = {
      {"main", {{"hunts", 0}}, 2, {"treasure"}},
      {"main", {{"hunts", 1}}, 2, {"treasure"}},
      {"corners", {{"hunts", 0}}, 2, {"corner1", "corner2"}},  // both found: both clicked, both logged
      {"sea", {{"hunts", 0}}, 2, {}},                           // on to the offer anyway
  };
  auto logged = [](Rig& rig, const testing_rig::StepCase& c) {
    EXPECT_EQ(rig.Actions(), std::vector<std::string>(c.hits.size(), "        打开寻宝"));
  };
  testing_rig::RunStepCases({.scenes = kScenes,
                             .extra = "screen corners over=sea\npicture TreasureMark1 at=100,100 name=corner1\n"
                                      "picture TreasureMark2 at=300,300 name=corner2\n",
                             .state = tasks::StateIn<&tasks::TreasureHunt::state>, .from = 1, .step = tasks::TreasureOpen,
                             .check = logged},
                            cases);
}

TEST(TreasureHunt, FindOfferGivesUpAfterSixEmptyTicksInARow) {
  struct Tick {
    const char* screen;
    int32_t state;
    int32_t misses;
    const char* hit;  // nullptr: no click
  };
  const Tick ticks[] = {
      {"sea", 2, 1, nullptr}, {"sea", 2, 2, nullptr}, {"sea", 2, 3, nullptr},
      {"sea", 2, 4, nullptr}, {"sea", 2, 5, nullptr},
      {"treasure_chart", 2, 0, "island"},  // a sighting starts the count again
      {"sea", 2, 1, nullptr}, {"sea", 2, 2, nullptr}, {"sea", 2, 3, nullptr},
      {"sea", 2, 4, nullptr}, {"sea", 2, 5, nullptr},
      {"sea", 5, 0, nullptr},              // the sixth in a row
  };
  Rig rig(kScenes);
  auto ctx = rig.Context();
  rig.states.Of<tasks::TreasureHunt>().state = 2;
  std::vector<std::string> hits;
  for (const Tick& t : ticks) {
    rig.game.Show(t.screen);
    tasks::TreasureFindOffer(ctx);
    EXPECT_EQ(rig.states.Of<tasks::TreasureHunt>().state, t.state);
    EXPECT_EQ(rig.states.Of<tasks::TreasureHunt>().misses, t.misses);
    if (t.hit) hits.push_back(t.hit);
    EXPECT_EQ(rig.game.Hits(), hits);
  }
  EXPECT_TRUE(rig.Actions().empty());
}

TEST(TreasureHunt, FindOfferSeesTheOfferOrTakesTheWayToIt) {
  using Lines = std::vector<std::string>;
  const testing_rig::StepCase cases[] = {
      {"treasure", {}, 3, {}, "", Lines{"        无阅历刷新关闭"}},
      {"treasure_chart", {}, 2, {"island"}, "", Lines{}},  // TreasureMark3 before TreasureMark4
      {"reef_only", {}, 2, {"reef"}, "", Lines{}},
  };
  // Four empty ticks before: anything seen starts the count again.
  testing_rig::RunStepCases(
      {.scenes = kScenes,
       .extra = "screen reef_only over=sea\npicture TreasureMark4 at=600,320 name=reef\n",
       .state = tasks::StateIn<&tasks::TreasureHunt::state>, .from = 2, .step = tasks::TreasureFindOffer,
       .prepare = [](Rig& rig) { rig.states.Of<tasks::TreasureHunt>().misses = 4; },
       .check = [](Rig& rig, const testing_rig::StepCase&) { EXPECT_EQ(rig.states.Of<tasks::TreasureHunt>().misses, 0); }},
      cases);
}

TEST(TreasureHunt, RefreshTheOfferOfTheSelectedRadio) {
  struct Case {
    const char* radio;  // nullptr: neither selected
    int hat_grade, cape_grade;
    std::vector<std::string> hits;
    int32_t state;
    bool best;  // "已刷到最高" logged
  };
  const Case cases[] = {
      {"单选框3", 0, 0, {"刷新帽子"}, 3, false},
      {"单选框4", 0, 0, {"刷新披风"}, 3, false},
      {nullptr, 0, 0, {}, 3, false},           // only watches
      {"单选框3", 2, 0, {"刷新帽子"}, 4, true},  // this refresh reaches the best grade
      {"单选框4", 0, 3, {}, 4, true},            // the best grade already shows
  };
  for (const Case& c : cases) {
    Rig rig(kScenes);
    rig.panel.SetChecked("单选框4", false);
    if (c.radio) rig.panel.SetChecked(c.radio, true);
    rig.game.Show("treasure");
    rig.game.SetCounter("hat_grade", c.hat_grade);
    rig.game.SetCounter("cape_grade", c.cape_grade);
    rig.states.Of<tasks::TreasureHunt>().state = 3;
    auto ctx = rig.Context();
    const int64_t before = rig.time.TickCount();
    tasks::TreasureRefresh(ctx);
    const int64_t took = rig.time.TickCount() - before;
    const std::string what = c.radio ? c.radio : "neither";
    EXPECT_EQ(rig.states.Of<tasks::TreasureHunt>().state, c.state) << what;
    EXPECT_EQ(rig.game.Hits(), c.hits) << what;
    EXPECT_EQ(rig.Actions(), c.best ? std::vector<std::string>{"        已刷到最高"} : std::vector<std::string>{}) << what;
    if (c.hits.empty()) {
      EXPECT_LT(took, 100) << what;
    } else {
      EXPECT_GE(took, 100) << what << ": the offer is given 100 ms to change";
    }
  }
}

TEST(TreasureHunt, GoldToGoOnIsDeclinedWithEscapeAndTheHuntStarts) {
  Rig rig(kScenes, "screen treasure\nlabel 开始寻宝 colour=255,255,255 at=460,70 name=title\n");
  rig.game.Show("treasure");
  rig.game.SetCounter("treasure_free", 0);
  rig.states.Of<tasks::TreasureHunt>().state = 3;
  auto ctx = rig.Context();
  tasks::TreasureRefresh(ctx);  // the refresh would cost gold: the game asks
  EXPECT_EQ(rig.states.Of<tasks::TreasureHunt>().state, 3);
  EXPECT_EQ(rig.game.Shown(), "treasure_gold");
  tasks::TreasureRefresh(ctx);
  EXPECT_EQ(rig.states.Of<tasks::TreasureHunt>().state, 4);
  ASSERT_FALSE(rig.game.Log().empty());
  EXPECT_EQ(rig.game.Log().back(), "key Escape");
  EXPECT_EQ(rig.game.Shown(), "treasure");
  tasks::TreasureStart(ctx);  // the button, lower than the window's title
  EXPECT_EQ(rig.states.Of<tasks::TreasureHunt>().state, 5);
  tasks::TreasureConfirm(ctx);
  EXPECT_EQ(rig.states.Of<tasks::TreasureHunt>().state, 6);
  EXPECT_EQ(rig.game.Hits(), (std::vector<std::string>{"capes-for-gold", "开始寻宝", "go"}));
  EXPECT_EQ(rig.game.Counter("hunts"), 1);
  EXPECT_EQ(rig.game.Shown(), "main");
  EXPECT_TRUE(rig.Actions().empty());

  Rig empty(kScenes);  // nothing there: both steps move on without a click
  auto empty_ctx = empty.Context();
  empty.game.Show("sea");
  tasks::TreasureStart(empty_ctx);
  EXPECT_EQ(empty.states.Of<tasks::TreasureHunt>().state, 5);
  tasks::TreasureConfirm(empty_ctx);
  EXPECT_EQ(empty.states.Of<tasks::TreasureHunt>().state, 6);
  EXPECT_TRUE(empty.game.Clicks().empty());
}

TEST(TreasureHunt, AWholeHuntUnderTheRing) {
  Rig rig(kScenes);
  rig.panel.SetText("按钮1", "停止");  // 单选框4, capes, is selected from the start
  rig.states.Of<tasks::TreasureHunt>().state = 1;
  rig.ring.StartDriver(tasks::kTreasureHuntChore.drivers[0]);
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() >= 4; }, 60000));
  EXPECT_EQ(rig.Actions(), (std::vector<std::string>{"        打开寻宝", "        无阅历刷新关闭",
                                                     "        已刷到最高", "        跳过船舱"}));
  EXPECT_EQ(rig.game.Hits(), (std::vector<std::string>{"treasure", "island", "刷新披风", "刷新披风", "刷新披风",
                                                      "开始寻宝", "go"}));
  EXPECT_EQ(rig.game.Counter("hunts"), 1);
  EXPECT_EQ(rig.game.Shown(), "main");
}

}  // namespace
