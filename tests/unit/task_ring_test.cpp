#include <gtest/gtest.h>

#include <algorithm>

#include "rig.h"
#include "chores/boss_event.h"
#include "chores/close_windows.h"
#include "chores/arena.h"
#include "chores/cabin.h"
#include "chores/enhancement.h"
#include "chores/gold_mine.h"
#include "chores/trade_order.h"
#include "chores/training.h"
#include "chores/research.h"
#include "chores/adventure.h"
#include "chores/treasure_hunt.h"

namespace {

using testing_rig::Rig;
using tasks::ChoreStates;

TEST(TaskRing, EverythingUncheckedWalksTheRingOneLinePerTick) {
  Rig rig;
  rig.panel.Click("按钮1");
  rig.time.RunFor(2 * 15602 + 100);
  const std::vector<std::string> lap = {
      "        跳过竞技", "        跳过强化", "        跳过训练", "        关闭打开窗口",
      "        跳过科技", "        跳过历练", "        跳过寻宝", "        跳过船舱",
      "        跳过金矿", "        跳过下单"};
  std::vector<std::string> two_laps = lap;
  two_laps.insert(two_laps.end(), lap.begin(), lap.end());
  two_laps.push_back("        跳过竞技");
  EXPECT_EQ(rig.Actions(), two_laps);
  // Each driver hands over at its first tick (sleep 1600 ms; training waits
  // 1200 ms pumping, twice, since its close step runs between its two ticks;
  // the gold mine sleeps 2000 ms).
  const std::vector<int64_t> lap_times = {0,    1600, 3200, 4401,  5602,
                                          7202, 8802, 10402, 12002, 14002};
  for (size_t i = 0; i < lap_times.size(); ++i) {
    EXPECT_EQ(rig.panel.line_times[i], lap_times[i]) << "line " << i;
    EXPECT_EQ(rig.panel.line_times[i + 10], lap_times[i] + 15602) << "line " << i + 10;
  }
  EXPECT_EQ(rig.game.calls.front(), "key 27") << "the close step presses Escape";
  EXPECT_EQ(rig.time.LiveThreads(), 1) << "exactly one driver alive";
}

TEST(TaskRing, StartThenStopWithinOneTickRunsNothing) {
  Rig rig;
  rig.panel.Click("按钮1");
  rig.time.RunFor(500);
  rig.panel.Click("按钮1");
  EXPECT_EQ(rig.panel.Text("按钮1"), "开始");
  rig.time.RunFor(10000);
  EXPECT_EQ(rig.Actions(), std::vector<std::string>{"        跳过竞技"});
  EXPECT_EQ(rig.time.LiveThreads(), 0);
  EXPECT_EQ(rig.time.StartedThreads(), 1) << "only the arena driver ever started";
}

TEST(TaskRing, StopAndStartAgainWithinOneTickLeavesOneChain) {
  Rig rig;
  rig.panel.Click("按钮1");
  rig.time.RunFor(500);
  rig.panel.Click("按钮1");
  rig.panel.Click("按钮1");
  rig.time.RunFor(15000);  // one lap from the second start, up to "跳过下单"
  const std::vector<std::string> lines = {
      "        跳过竞技", "        跳过竞技", "        跳过强化", "        跳过训练", "        关闭打开窗口",
      "        跳过科技", "        跳过历练", "        跳过寻宝", "        跳过船舱", "        跳过金矿",
      "        跳过下单"};
  EXPECT_EQ(rig.Actions(), lines) << "the first start's arena driver ends at its tick";
  EXPECT_EQ(rig.time.LiveThreads(), 1) << "exactly one driver alive";
  ASSERT_TRUE(rig.ring.Now().driver);
  EXPECT_EQ(rig.ring.Now().driver, &tasks::kTradeOrderChore.drivers[0]);
}

TEST(TaskRing, PauseParksTheCabinUntilResume) {
  Rig rig;
  rig.panel.SetChecked("选择框13", true);
  rig.panel.Click("按钮1");
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() == 8; }, 20000));
  ASSERT_EQ(rig.Actions().back(), "        启动船舱");
  ASSERT_EQ(rig.states.Of<tasks::Cabin>().state, 1);

  rig.ring.PauseChain();
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 14);
  EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 6);
  EXPECT_EQ(rig.states.Of<tasks::Enhancement>().row4_state, 7);
  EXPECT_EQ(rig.states.Of<tasks::Training>().row6_state, 7);
  rig.states.Of<tasks::GoldMine>().renew_state = 3;
  rig.time.RunFor(60000);
  EXPECT_EQ(rig.Actions().size(), 8u) << "a parked chore logs nothing";
  EXPECT_EQ(rig.time.LiveThreads(), 1) << "but its driver keeps ticking";

  const int64_t resumed = rig.time.TickCount();
  rig.ring.ResumeChain();
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 13);
  EXPECT_EQ(rig.states.Of<tasks::Training>().row6_state, 7);
  EXPECT_EQ(rig.states.Of<tasks::GoldMine>().renew_state, 3) << "renew mode is left alone";
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() == 9; }, 1600, 1));
  EXPECT_EQ(rig.Actions().back(), "        跳过金矿");
  EXPECT_LE(rig.panel.line_times.back() - resumed, 1600);
}

TEST(TaskRing, AChoresStepCountersStartFromZeroWhenItsDriverStarts) {
  // What a run stopped or parked halfway leaves behind: each counter is 5 when
  // the driver starts again (the boss event: when the next event starts).
  using Counter = tasks::Counter;
  struct Case {
    const char* name;
    const tasks::DriverSpec* driver;  // none: the boss event
    Counter& (*counter)(ChoreStates&);
  };
  const Case cases[] = {
      {"arena challenges", &tasks::kArenaChore.drivers[0], [](ChoreStates& s) -> Counter& { return s.Of<tasks::Arena>().challenges; }},
      {"treasure misses", &tasks::kTreasureHuntChore.drivers[0], [](ChoreStates& s) -> Counter& { return s.Of<tasks::TreasureHunt>().misses; }},
      {"cabin waits", &tasks::kCabinChore.drivers[0], [](ChoreStates& s) -> Counter& { return s.Of<tasks::Cabin>().waited; }},
      {"finish tries, row 1", &tasks::kTrainingChore.drivers[0], [](ChoreStates& s) -> Counter& { return s.Of<tasks::Training>().finish_tries; }},
      {"finish tries, row 6", &tasks::kTrainingChore.drivers[5], [](ChoreStates& s) -> Counter& { return s.Of<tasks::Training>().finish_tries; }},
      {"escapes", &tasks::kTradeOrderChore.drivers[0], [](ChoreStates& s) -> Counter& { return s.Of<tasks::TradeOrder>().escapes; }},
      {"yellow sweep", &tasks::kGoldMineChore.drivers[0], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().yellow_areas; }},
      {"green sweep", &tasks::kGoldMineChore.drivers[0], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().green_areas; }},
      {"red sweep", &tasks::kGoldMineChore.drivers[0], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().red_areas; }},
      {"unowned mine", &tasks::kGoldMineChore.drivers[0], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().unowned_looks; }},
      {"renew answer 1", &tasks::kGoldMineChore.drivers[1], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().answer_waits1; }},
      {"renew answer 2", &tasks::kGoldMineChore.drivers[1], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().answer_waits2; }},
      {"renew occupy 1", &tasks::kGoldMineChore.drivers[1], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().occupy_misses1; }},
      {"renew occupy 2", &tasks::kGoldMineChore.drivers[1], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().occupy_misses2; }},
      {"renew wait", &tasks::kGoldMineChore.drivers[1], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().renew_waits; }},
      {"renew give-up", &tasks::kGoldMineChore.drivers[1], [](ChoreStates& s) -> Counter& { return s.Of<tasks::GoldMine>().give_up_misses; }},
      {"event scans", nullptr, [](ChoreStates& s) -> Counter& { return s.Of<tasks::BossEvent>().scans; }},
      {"inspirations", nullptr, [](ChoreStates& s) -> Counter& { return s.Of<tasks::BossEvent>().inspirations; }},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.panel.SetText("按钮1", "停止");
    rig.panel.SetText("按钮11", "停止");
    c.counter(rig.states) = 5;
    if (c.driver) {
      rig.ring.StartDriver(*c.driver);
    } else {
      tasks::StartBossEvent(rig.Context());
    }
    rig.time.RunFor(1);
    EXPECT_EQ(c.counter(rig.states), 0) << c.name;
  }
  // Counters meant for the whole process stay.
  Rig rig;
  rig.panel.SetText("按钮1", "停止");
  rig.states.Of<tasks::TradeOrder>().scan_cycle = 3;
  rig.states.Of<tasks::BossEvent>().manual_revives = 2;
  rig.ring.StartDriver(tasks::kTradeOrderChore.drivers[0]);
  tasks::StartBossEvent(rig.Context());
  rig.time.RunFor(1);
  EXPECT_EQ(rig.states.Of<tasks::TradeOrder>().scan_cycle, 3);
  EXPECT_EQ(rig.states.Of<tasks::BossEvent>().manual_revives, 2);
}

struct HandOverCase {
  const tasks::DriverSpec* from;
  tasks::StateField from_state;
  int32_t at;
  std::vector<const char*> checks;  // units to select before
  const char* line;                 // nullptr: no line
  tasks::StateField next_state;
};

TEST(TaskRing, CheckedHandOversStartTheNextChore) {
  using tasks::StateIn;
  const HandOverCase cases[] = {
      {&tasks::kArenaChore.drivers[0], StateIn<&tasks::Arena::state>, 5, {"选择框1"}, "        启动强化", StateIn<&tasks::Enhancement::row1_state>},
      {&tasks::kEnhancementChore.drivers[0], StateIn<&tasks::Enhancement::row1_state>, 5, {}, nullptr, StateIn<&tasks::Enhancement::row2_state>},
      {&tasks::kEnhancementChore.drivers[2], StateIn<&tasks::Enhancement::row3_state>, 5, {}, nullptr, StateIn<&tasks::Enhancement::row4_state>},
      {&tasks::kEnhancementChore.drivers[3], StateIn<&tasks::Enhancement::row4_state>, 5, {"选择框3"}, "        开启训练", StateIn<&tasks::Training::row1_state>},
      {&tasks::kTrainingChore.drivers[4], StateIn<&tasks::Training::row5_state>, 6, {}, nullptr, StateIn<&tasks::Training::row6_state>},
      {&tasks::kTrainingChore.drivers[5], StateIn<&tasks::Training::row6_state>, 7, {"选择框5"}, "        启动科技", StateIn<&tasks::Research::state>},
      {&tasks::kResearchChore.drivers[0], StateIn<&tasks::Research::state>, 5, {"选择框12"}, "        启动历练", StateIn<&tasks::Adventure::state>},
      {&tasks::kAdventureChore.drivers[0], StateIn<&tasks::Adventure::state>, 4, {"选择框6"}, "        启动寻宝", StateIn<&tasks::TreasureHunt::state>},
      {&tasks::kTreasureHuntChore.drivers[0], StateIn<&tasks::TreasureHunt::state>, 6, {"选择框13"}, "        启动船舱", StateIn<&tasks::Cabin::state>},
      {&tasks::kCabinChore.drivers[0], StateIn<&tasks::Cabin::state>, 13, {"选择框14"}, "        启动金矿", StateIn<&tasks::GoldMine::occupy_state>},
      {&tasks::kCabinChore.drivers[0], StateIn<&tasks::Cabin::state>, 13, {"选择框14", "单选框6"}, "        启动续矿1", StateIn<&tasks::GoldMine::renew_state>},
      {&tasks::kGoldMineChore.drivers[0], StateIn<&tasks::GoldMine::occupy_state>, 4, {"选择框15"}, "        启动下单", StateIn<&tasks::TradeOrder::state>},
      {&tasks::kGoldMineChore.drivers[1], StateIn<&tasks::GoldMine::renew_state>, 9, {"选择框15"}, "        启动下单", StateIn<&tasks::TradeOrder::state>},
      {&tasks::kGoldMineChore.drivers[1], StateIn<&tasks::GoldMine::renew_state>, 12, {}, "        启动金矿", StateIn<&tasks::GoldMine::occupy_state>},
      {&tasks::kTradeOrderChore.drivers[0], StateIn<&tasks::TradeOrder::state>, 4, {"选择框2"}, "        启动竞技", StateIn<&tasks::Arena::state>},
  };
  for (const HandOverCase& c : cases) {
    SCOPED_TRACE(c.from->name + std::string(" at ") + std::to_string(c.at));
    Rig rig;
    for (const char* unit : c.checks) rig.panel.SetChecked(unit, true);
    rig.panel.SetText("按钮1", "停止");
    c.from_state(rig.states) = c.at;
    rig.ring.StartDriver(*c.from);
    rig.time.RunFor(2001);
    EXPECT_EQ(c.next_state(rig.states), 1);
    if (c.line) {
      ASSERT_EQ(rig.Actions(), std::vector<std::string>{c.line});
    } else {
      EXPECT_TRUE(rig.Actions().empty());
    }
    EXPECT_EQ(rig.time.LiveThreads(), 1) << "the old driver ended, the next one runs";
  }
}

TEST(TaskRing, RenewModeSwitchToOccupyLeavesTheSelectionAlone) {
  Rig rig;
  rig.panel.SetText("按钮1", "停止");
  rig.states.Of<tasks::GoldMine>().renew_state = 12;
  rig.ring.StartDriver(tasks::kGoldMineChore.drivers[1]);
  rig.time.RunFor(2001);
  ASSERT_EQ(rig.Actions(), std::vector<std::string>{"        启动金矿"});
  EXPECT_EQ(rig.panel.Selection("列表框1"), -1);
}

TEST(CloseOpenWindows, EscapeThenEveryVisibleCloseMarkAndNoStateWritten) {
  Rig rig;
  rig.game.visible = {"CloseButtonLit", "CloseMark2"};
  tasks::TaskContext ctx{rig.panel, rig.time, rig.log, rig.states, rig.game, tasks::ChoreRing()};
  tasks::CloseOpenWindows(ctx);
  EXPECT_EQ(rig.game.calls,
            (std::vector<std::string>{"key 27", "find CloseButton", "find CloseButtonLit",
                                      "click 10,20", "find CloseMark4", "find CloseMark3",
                                      "find CloseMark1", "find CloseMark2", "click 20,20"}));
  EXPECT_EQ(rig.Actions(), std::vector<std::string>{"        关闭打开窗口"});
  for (const tasks::DriverSpec* d : tasks::ChoreRing().Drivers()) EXPECT_EQ(d->state(rig.states), 0) << d->name;
}

TEST(CloseOpenWindows, AChoreEndingWithItHandsOverItsOwnDriverOnly) {
  struct Case {
    const tasks::DriverSpec& driver;
    int32_t close, hand_over;
  };
  const Case cases[] = {
      {tasks::kArenaChore.drivers[0], 4, 5},
      {tasks::kEnhancementChore.drivers[3], 6, 5},
      {tasks::kTrainingChore.drivers[5], 6, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver.name);
    Rig rig;
    const std::vector<const tasks::DriverSpec*> drivers = tasks::ChoreRing().Drivers();
    for (const tasks::DriverSpec* d : drivers) d->state(rig.states) = 1;
    c.driver.state(rig.states) = c.close;
    const auto entry = std::find_if(c.driver.states.begin(), c.driver.states.end(),
                                    [&c](const tasks::StateEntry& e) { return e.state == c.close; });
    ASSERT_NE(entry, c.driver.states.end());
    auto ctx = rig.Context(c.driver.state, c.driver.row);
    entry->step(ctx);
    EXPECT_EQ(rig.Actions(), std::vector<std::string>{"        关闭打开窗口"});
    for (const tasks::DriverSpec* d : drivers)
      EXPECT_EQ(d->state(rig.states), d == &c.driver ? c.hand_over : 1) << d->name;
  }
}

}  // namespace
