#include <gtest/gtest.h>

#include "rig.h"
#include "chores/boss_event.h"
#include "chores/close_windows.h"

namespace {

using testing_rig::Rig;
using tasks::ChoreStates;
using tasks::DriverId;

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
  EXPECT_EQ(*rig.ring.Now().driver, DriverId::Order);
}

TEST(TaskRing, PauseParksTheCabinUntilResume) {
  Rig rig;
  rig.panel.SetChecked("选择框13", true);
  rig.panel.Click("按钮1");
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() == 8; }, 20000));
  ASSERT_EQ(rig.Actions().back(), "        启动船舱");
  ASSERT_EQ(rig.states.CabinState, 1);

  rig.ring.PauseChain();
  EXPECT_EQ(rig.states.CabinState, 14);
  EXPECT_EQ(rig.states.ArenaState, 6);
  EXPECT_EQ(rig.states.EnhanceRow4State, 7);
  EXPECT_EQ(rig.states.TrainRow6State, 7);
  rig.states.GoldRenewState = 3;
  rig.time.RunFor(60000);
  EXPECT_EQ(rig.Actions().size(), 8u) << "a parked chore logs nothing";
  EXPECT_EQ(rig.time.LiveThreads(), 1) << "but its driver keeps ticking";

  const int64_t resumed = rig.time.TickCount();
  rig.ring.ResumeChain();
  EXPECT_EQ(rig.states.CabinState, 13);
  EXPECT_EQ(rig.states.TrainRow6State, 7);
  EXPECT_EQ(rig.states.GoldRenewState, 3) << "renew mode is left alone";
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
    std::optional<DriverId> driver;  // none: the boss event
    Counter& (*counter)(ChoreStates&);
  };
  const Case cases[] = {
      {"arena challenges", DriverId::Arena, [](ChoreStates& s) -> Counter& { return s.arena.challenges; }},
      {"treasure misses", DriverId::Treasure, [](ChoreStates& s) -> Counter& { return s.treasure.misses; }},
      {"cabin waits", DriverId::Cabin, [](ChoreStates& s) -> Counter& { return s.cabin.waited; }},
      {"finish tries, row 1", DriverId::TrainRow1, [](ChoreStates& s) -> Counter& { return s.training.finish_tries; }},
      {"finish tries, row 6", DriverId::TrainRow6, [](ChoreStates& s) -> Counter& { return s.training.finish_tries; }},
      {"escapes", DriverId::Order, [](ChoreStates& s) -> Counter& { return s.order.escapes; }},
      {"yellow sweep", DriverId::GoldMine, [](ChoreStates& s) -> Counter& { return s.gold_mine.yellow_areas; }},
      {"green sweep", DriverId::GoldMine, [](ChoreStates& s) -> Counter& { return s.gold_mine.green_areas; }},
      {"red sweep", DriverId::GoldMine, [](ChoreStates& s) -> Counter& { return s.gold_mine.red_areas; }},
      {"unowned mine", DriverId::GoldMine, [](ChoreStates& s) -> Counter& { return s.gold_mine.unowned_looks; }},
      {"renew answer 1", DriverId::GoldRenew, [](ChoreStates& s) -> Counter& { return s.gold_mine.answer_waits1; }},
      {"renew answer 2", DriverId::GoldRenew, [](ChoreStates& s) -> Counter& { return s.gold_mine.answer_waits2; }},
      {"renew occupy 1", DriverId::GoldRenew, [](ChoreStates& s) -> Counter& { return s.gold_mine.occupy_misses1; }},
      {"renew occupy 2", DriverId::GoldRenew, [](ChoreStates& s) -> Counter& { return s.gold_mine.occupy_misses2; }},
      {"renew wait", DriverId::GoldRenew, [](ChoreStates& s) -> Counter& { return s.gold_mine.renew_waits; }},
      {"renew give-up", DriverId::GoldRenew, [](ChoreStates& s) -> Counter& { return s.gold_mine.give_up_misses; }},
      {"event scans", std::nullopt, [](ChoreStates& s) -> Counter& { return s.events.scans; }},
      {"inspirations", std::nullopt, [](ChoreStates& s) -> Counter& { return s.events.inspirations; }},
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
  rig.states.order.scan_cycle = 3;
  rig.states.events.manual_revives = 2;
  rig.ring.StartDriver(DriverId::Order);
  tasks::StartBossEvent(rig.Context());
  rig.time.RunFor(1);
  EXPECT_EQ(rig.states.order.scan_cycle, 3);
  EXPECT_EQ(rig.states.events.manual_revives, 2);
}

struct HandOverCase {
  DriverId from;
  tasks::StateField from_state;
  int32_t at;
  std::vector<const char*> checks;  // units to select before
  const char* line;                 // nullptr: no line
  tasks::StateField next_state;
};

TEST(TaskRing, CheckedHandOversStartTheNextChore) {
  using S = ChoreStates;
  const HandOverCase cases[] = {
      {DriverId::Arena, &S::ArenaState, 5, {"选择框1"}, "        启动强化", &S::EnhanceRow1State},
      {DriverId::EnhanceRow1, &S::EnhanceRow1State, 5, {}, nullptr, &S::EnhanceRow2State},
      {DriverId::EnhanceRow3, &S::EnhanceRow3State, 5, {}, nullptr, &S::EnhanceRow4State},
      {DriverId::EnhanceRow4, &S::EnhanceRow4State, 5, {"选择框3"}, "        开启训练", &S::TrainRow1State},
      {DriverId::TrainRow5, &S::TrainRow5State, 6, {}, nullptr, &S::TrainRow6State},
      {DriverId::TrainRow6, &S::TrainRow6State, 7, {"选择框5"}, "        启动科技", &S::ResearchState},
      {DriverId::Research, &S::ResearchState, 5, {"选择框12"}, "        启动历练", &S::AdventureState},
      {DriverId::Adventure, &S::AdventureState, 4, {"选择框6"}, "        启动寻宝", &S::TreasureState},
      {DriverId::Treasure, &S::TreasureState, 6, {"选择框13"}, "        启动船舱", &S::CabinState},
      {DriverId::Cabin, &S::CabinState, 13, {"选择框14"}, "        启动金矿", &S::GoldMineState},
      {DriverId::Cabin, &S::CabinState, 13, {"选择框14", "单选框6"}, "        启动续矿1", &S::GoldRenewState},
      {DriverId::GoldMine, &S::GoldMineState, 4, {"选择框15"}, "        启动下单", &S::OrderState},
      {DriverId::GoldRenew, &S::GoldRenewState, 9, {"选择框15"}, "        启动下单", &S::OrderState},
      {DriverId::GoldRenew, &S::GoldRenewState, 12, {}, "        启动金矿", &S::GoldMineState},
      {DriverId::Order, &S::OrderState, 4, {"选择框2"}, "        启动竞技", &S::ArenaState},
  };
  for (const HandOverCase& c : cases) {
    SCOPED_TRACE(tasks::ChoreRing().Driver(c.from).name + std::string(" at ") + std::to_string(c.at));
    Rig rig;
    for (const char* unit : c.checks) rig.panel.SetChecked(unit, true);
    rig.panel.SetText("按钮1", "停止");
    rig.states.*c.from_state = c.at;
    rig.ring.StartDriver(c.from);
    rig.time.RunFor(2001);
    EXPECT_EQ(rig.states.*c.next_state, 1);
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
  rig.states.GoldRenewState = 12;
  rig.ring.StartDriver(DriverId::GoldRenew);
  rig.time.RunFor(2001);
  ASSERT_EQ(rig.Actions(), std::vector<std::string>{"        启动金矿"});
  EXPECT_EQ(rig.panel.Selection("列表框1"), -1);
}

TEST(CloseOpenWindows, EscapeThenEveryVisibleCloseMarkThenHandOverStates) {
  Rig rig;
  rig.game.visible = {"CloseButtonLit", "CloseMark2"};
  rig.states.ArenaState = 4;
  rig.states.EnhanceRow4State = 6;
  rig.states.TrainRow6State = 6;
  tasks::TaskContext ctx{rig.panel, rig.time, rig.log, rig.states, rig.game, tasks::ChoreRing()};
  tasks::CloseOpenWindows(ctx);
  EXPECT_EQ(rig.game.calls,
            (std::vector<std::string>{"key 27", "find CloseButton", "find CloseButtonLit",
                                      "click 10,20", "find CloseMark4", "find CloseMark3",
                                      "find CloseMark1", "find CloseMark2", "click 20,20"}));
  EXPECT_EQ(rig.Actions(), std::vector<std::string>{"        关闭打开窗口"});
  EXPECT_EQ(rig.states.ArenaState, 5);
  EXPECT_EQ(rig.states.EnhanceRow4State, 5);
  EXPECT_EQ(rig.states.TrainRow6State, 7);
}

}  // namespace
