#include "chores/timed_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"
#include "chores/banquet.h"
#include "chores/boss_event.h"
#include "ring/chore_kit.h"
#include "chores/cabin.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;
using tasks::ChoreStates;
using testing_rig::StepCase;
using Lines = std::vector<std::string>;

const std::vector<std::string> kScenes = {"main", "events", "banquet"};

// The chores of the ring, none checked: a lap only hands over, one driver a tick.
constexpr const char* kChoreBoxes[] = {"选择框2", "选择框1", "选择框3", "选择框5", "选择框12",
                                       "选择框6", "选择框13", "选择框14", "选择框15"};
// What each hand-over of such a lap logs, in the ring's order.
const std::vector<std::string> kLapLines = {"        跳过竞技", "        跳过强化", "        跳过训练",
                                            "        跳过科技", "        跳过历练", "        跳过寻宝",
                                            "        跳过船舱", "        跳过金矿", "        跳过下单"};

// The virtual clock moved on to `hour`:`minute`:00 of the same day (call before anything runs).
void ClockTo(Rig& rig, int hour, int minute) {
  const platform::LocalTime now = rig.time.Now();
  const int64_t seconds = (hour * 3600 + minute * 60) - (now.hour * 3600 + now.minute * 60 + now.second);
  ASSERT_GT(seconds, 0);
  rig.time.RunFor(seconds * 1000);
  ASSERT_EQ(rig.time.Now().minute, minute);
}

// The page 活动's button and timers wired as the program wires them.
void WireEvents(Rig& rig) {
  rig.panel.OnEvent("按钮11", [&rig] { tasks::OnEventsButton(rig.Context()); });
  rig.panel.OnEvent("时钟5", [&rig] { tasks::OnTimeCheckTick(rig.Context()); });
  rig.panel.OnEvent("时钟3", [&rig] { tasks::OnBanquetTimer(rig.Context()); });
}

// The log's action texts: each line from its first space on, so the six
// spaces of the event lines are kept as they are.
std::vector<std::string> Actions(Rig& rig) {
  std::vector<std::string> out;
  for (const std::string& line : rig.Lines()) out.push_back(line.substr(std::min(line.find(' '), line.size())));
  return out;
}

bool Searched(ComposedGame& game, const std::string& what) {
  const auto s = game.Searches();
  return std::find(s.begin(), s.end(), what) != s.end();
}

TEST(TimedEvents, TheButtonRunsTheTimeCheckEverySixSeconds) {
  Rig rig(kScenes);
  WireEvents(rig);
  rig.panel.Click("按钮11");
  EXPECT_EQ(rig.panel.Text("按钮11"), "停止");
  EXPECT_EQ(rig.panel.TimerInterval("时钟5"), 6000);
  rig.panel.Click("按钮11");
  EXPECT_EQ(rig.panel.Text("按钮11"), "开始");
  EXPECT_EQ(rig.panel.TimerInterval("时钟5"), 0);
}

TEST(TimedEvents, TheTimeCheckStartsWhatIsDueAndWritesTheMinuteBack) {
  struct Case {
    const char* wanted;
    const char* hour_box;
    const char* minute_box;
    int clock_minute;
    const char* hour;
    const char* minute;
    const char* minute_after;
    int32_t event_state;
    int32_t banquet_state;
    const char* first_search;  // what the started driver looks for first; nullptr: nothing started
  };
  const Case cases[] = {
      {"选择框7", "编辑框11", "编辑框12", 30, "20", "30", "29", 1, 0, "label 活动列表"},     // BOSS1
      {"选择框8", "编辑框16", "编辑框15", 30, "20", "30", "29", 1, 0, "label 活动列表"},     // BOSS2
      {"选择框16", "编辑框9", "编辑框17", 30, "20", "30", "29", 0, 1, "picture BanquetMark1"},  // 宴会
      {"选择框7", "编辑框11", "编辑框12", 0, "20", "0", "-1", 1, 0, "label 活动列表"},      // never again
      {"选择框7", "编辑框11", "编辑框12", 30, "20", "31", "31", 0, 0, nullptr},
      {"选择框7", "编辑框11", "编辑框12", 30, "21", "30", "30", 0, 0, nullptr},
      {"选择框8", "编辑框11", "编辑框12", 30, "20", "30", "30", 0, 0, nullptr},  // BOSS2 has its own boxes
  };
  for (const Case& c : cases) {
    Rig rig(kScenes);
    ClockTo(rig, 20, c.clock_minute);
    WireEvents(rig);
    rig.panel.SetChecked(c.wanted, true);
    rig.panel.SetText(c.hour_box, c.hour);
    rig.panel.SetText(c.minute_box, c.minute);
    rig.panel.Click("按钮11");
    rig.panel.Fire("时钟5");
    rig.time.RunFor(100);
    EXPECT_EQ(rig.panel.Text(c.minute_box), c.minute_after) << c.wanted << " " << c.minute;
    EXPECT_EQ(rig.states.Of<tasks::BossEvent>().state, c.event_state) << c.wanted << " " << c.minute;
    EXPECT_EQ(rig.states.Of<tasks::Banquet>().state, c.banquet_state) << c.wanted << " " << c.minute;
    rig.time.RunFor(1600);
    EXPECT_EQ(rig.game.Searches().empty(), c.first_search == nullptr);
    if (c.first_search) {
      EXPECT_TRUE(Searched(rig.game, c.first_search)) << c.first_search;
    }
    // The same minute a check later: the minute written back no longer matches.
    const int threads = rig.time.StartedThreads();
    rig.panel.Fire("时钟5");
    rig.time.RunFor(10);
    EXPECT_EQ(rig.time.StartedThreads(), threads + 1) << "only the check itself ran";
  }
}

TEST(BossEvent, TheEventListIsClickedAtItsOffsets) {
  const StepCase cases[] = {
      {.screen = "event_list", .state = 2, .hits = {"boss_event"}, .from = 1, .step = tasks::EventOpenList},
      {.screen = "event_list", .state = 3, .hits = {"other_event"}, .from = 2, .step = tasks::EventJoinFromList},
      {.screen = "event_list", .state = 2, .hits = {"boss_event"}, .from = 3, .step = tasks::EventJoinAgain},
  };
  // Where each event lies from the middle of "活动列表".
  const std::map<std::string, tasks::GamePoint> offsets = {{"boss_event", {-38, 58}}, {"other_event", {-38, 116}}};
  std::optional<tasks::GamePoint> title;
  auto at_its_offset = [&](Rig& rig, const StepCase& c) {
    ASSERT_TRUE(title);
    ASSERT_EQ(rig.game.Clicks().size(), 1u);
    const tasks::GamePoint at = tasks::Plus(*title, offsets.at(c.hits[0]));
    EXPECT_EQ(rig.game.Clicks()[0], "click " + std::to_string(at.x) + "," + std::to_string(at.y) + " " + c.hits[0]);
  };
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::BossEvent::state>,
                             .prepare = [&title](Rig& rig) {
                               auto ctx = rig.Context();
                               title = tasks::Find(ctx, tasks::Label("活动列表"));
                             },
                             .check = at_its_offset},
                            cases);
}

TEST(BossEvent, TheEntryMarksOpenTheListAndAreLoggedWithSixSpaces) {
  const StepCase cases[] = {{"main", {}, 1, {"event_entry"}}};
  testing_rig::RunStepCases(
      {.scenes = kScenes, .state = tasks::StateIn<&tasks::BossEvent::state>, .from = 1, .step = tasks::EventOpenList,
       .check = [](Rig& rig, const StepCase&) {
         EXPECT_EQ(Actions(rig), std::vector<std::string>{"      活动开始启动活动设置"});
         EXPECT_EQ(rig.game.Shown(), "event_list");
       }},
      cases);
}

TEST(BossEvent, JoiningFromStateTwoParksTheRingFromThreeDoesNot) {
  const StepCase cases[] = {
      {.screen = "event_list", .counters = {{"event_pick", 1}}, .state = 4, .hits = {"参与活动"}, .from = 2,
       .step = tasks::EventJoinFromList},
      {.screen = "event_list", .counters = {{"event_pick", 1}}, .state = 4, .hits = {"参与活动"}, .from = 3,
       .step = tasks::EventJoinAgain},
  };
  // The ring is in the cabin chore: joining from state 2 parks it (14) and
  // counts the scan; from state 3 it is left alone and nothing is counted.
  testing_rig::RunStepCases(
      {.scenes = kScenes, .state = tasks::StateIn<&tasks::BossEvent::state>,
       .prepare = [](Rig& rig) { rig.states.Of<tasks::Cabin>().state = 1; },
       .check = [](Rig& rig, const StepCase& c) {
         EXPECT_EQ(rig.game.Shown(), "boss");
         EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, c.from == 2 ? 14 : 1);
         EXPECT_EQ(rig.states.Of<tasks::BossEvent>().scans, c.from == 2 ? 1 : 0);
       }},
      cases);
}

TEST(BossEvent, TheThirdScanWithoutAnEventStartsAgain) {
  Rig rig(kScenes);
  rig.game.Show("main");
  auto ctx = rig.Context(tasks::StateIn<&tasks::BossEvent::state>);
  for (int scan = 1; scan <= 3; ++scan) {
    rig.states.Of<tasks::BossEvent>().state = 2;
    tasks::EventJoinFromList(ctx);
    EXPECT_EQ(rig.states.Of<tasks::BossEvent>().state, scan < 3 ? 3 : 7) << "scan " << scan;
  }
  EXPECT_EQ(rig.states.Of<tasks::BossEvent>().scans, 0);
  EXPECT_EQ(Actions(rig), std::vector<std::string>{"      未扫描到可做活动—是否是时间设置过早 重新扫描"});
  tasks::EventRescan(ctx);
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>{"event_entry"});
  EXPECT_EQ(rig.states.Of<tasks::BossEvent>().state, 1);
}

TEST(BossEvent, InspirationsUpToTheNumberThenTheBattle) {
  struct Case {
    const char* times;
    bool automatic;
    size_t inspirations;
    std::vector<std::string> after;  // what state 8 clicks
    int32_t battle_state;
  };
  const Case cases[] = {{"2", false, 2, {}, 5}, {"", true, 0, {"auto"}, 9}};
  for (const Case& c : cases) {
    Rig rig(kScenes);
    rig.game.Show("boss");
    rig.panel.SetText("编辑框13", c.times);
    rig.panel.SetChecked("选择框9", c.automatic);
    rig.states.Of<tasks::BossEvent>().state = 4;
    auto ctx = rig.Context(tasks::StateIn<&tasks::BossEvent::state>);
    for (int tick = 0; tick < 5 && rig.states.Of<tasks::BossEvent>().state == 4; ++tick) tasks::EventInspire(ctx);
    EXPECT_EQ(rig.states.Of<tasks::BossEvent>().state, 8) << c.times;
    EXPECT_EQ(rig.game.Hits(), std::vector<std::string>(c.inspirations, "inspire")) << c.times;
    EXPECT_EQ(rig.states.Of<tasks::BossEvent>().inspirations, 0);
    tasks::EventChooseBattle(ctx);
    EXPECT_EQ(rig.states.Of<tasks::BossEvent>().state, c.battle_state);
    const auto hits = rig.game.Hits();
    EXPECT_EQ(std::vector<std::string>(hits.begin() + c.inspirations, hits.end()), c.after);
  }
}

TEST(BossEvent, ACountdownAtZeroSuppressesTheDirectRevive) {
  // Fallen ("revive_wait" 1: "立即" shows); "zero_shown" 1 shows the countdown at 00:00:00.
  const StepCase cases[] = {
      {"boss", {{"revive_wait", 1}, {"zero_shown", 0}}, 5, {"revive_now"}, "", Lines{"        已直接复活:1次"}},
      // The step goes on: the gold payment, "是", the participants click (the character stands again).
      {"boss", {{"revive_wait", 1}, {"zero_shown", 1}}, 5, {"pay_gold", "是", "attack"}, "", Lines{}},
  };
  testing_rig::RunStepCases(
      {.scenes = kScenes,
       .extra = "counter zero_shown 0\nscreen boss\npicture TimerMarkZero at=560,460 if=zero_shown==1\n",
       .state = tasks::StateIn<&tasks::BossEvent::state>, .from = 5, .step = tasks::EventBattle,
       .prepare = [](Rig& rig) {
         rig.panel.SetChecked("选择框11", true);
         rig.panel.SetText("编辑框14", "3");
         rig.panel.SetChecked("选择框10", true);
       },
       .check = [](Rig& rig, const StepCase& c) {
         EXPECT_EQ(rig.states.Of<tasks::BossEvent>().manual_revives, c.hits == Lines{"revive_now"} ? 1 : 0);
         EXPECT_TRUE(Searched(rig.game, "glyphs TimerMarkZero")) << "the countdown looked for in the step's capture";
       }},
      cases);
}

TEST(BossEvent, DirectRevivesStopAfterTheLimitPlusOneAcrossEvents) {
  Rig rig(kScenes);
  ClockTo(rig, 20, 30);
  rig.panel.SetChecked("选择框11", true);
  rig.panel.SetText("编辑框14", "1");
  rig.panel.SetChecked("选择框7", true);
  rig.panel.SetText("编辑框11", "20");
  rig.panel.SetText("编辑框12", "30");
  rig.panel.SetText("按钮11", "停止");
  auto ctx = rig.Context(tasks::StateIn<&tasks::BossEvent::state>);
  auto fall_and_fight = [&](void (*battle)(tasks::TaskContext&)) {
    rig.game.Show("boss");
    rig.game.SetCounter("revive_wait", 2);
    battle(ctx);
  };
  fall_and_fight(tasks::EventBattle);
  tasks::CheckEventTimes(rig.Context());  // a new event: the counts go on
  rig.time.RunFor(100);
  ASSERT_EQ(rig.panel.Text("编辑框12"), "29");
  fall_and_fight(tasks::EventBattle);
  fall_and_fight(tasks::EventBattle);   // 2 > 1: no more
  fall_and_fight(tasks::EventAutoBattle);  // the automatic battle counts its own
  EXPECT_EQ(Actions(rig), (std::vector<std::string>{"        已直接复活:1次", "        已直接复活:2次",
                                                     "        已直接复活:1次"}));
  EXPECT_EQ(rig.states.Of<tasks::BossEvent>().manual_revives, 2);
  EXPECT_EQ(rig.states.Of<tasks::BossEvent>().auto_revives, 1);
  EXPECT_EQ(rig.game.Counter("revives"), 3);
}

TEST(BossEvent, TheEndNoticeIsConfirmedAndEndsTheEvent) {
  // No participants click in state 9.
  const StepCase cases[] = {{"boss", {{"boss_hits", 3}}, 6, {"boss_over"}}};
  testing_rig::RunStepCases({.scenes = kScenes, .state = tasks::StateIn<&tasks::BossEvent::state>, .from = 9,
                             .step = tasks::EventAutoBattle,
                             .check = [](Rig& rig, const StepCase&) { EXPECT_EQ(rig.game.Shown(), "main"); }},
                            cases);
}

TEST(BossEvent, AnEventInterruptsARunningLapWhichGoesOnWithTheNextChore) {
  Rig rig(kScenes);
  ClockTo(rig, 20, 30);
  WireEvents(rig);
  for (const char* box : kChoreBoxes) rig.panel.SetChecked(box, false);
  rig.panel.SetChecked("选择框7", true);
  rig.panel.SetText("编辑框11", "20");
  rig.panel.SetText("编辑框12", "30");
  rig.panel.SetChecked("选择框11", true);
  rig.panel.SetText("编辑框14", "5");
  rig.panel.Click("按钮1");
  rig.panel.Click("按钮11");
  ASSERT_TRUE(rig.time.RunUntil([&] { return Actions(rig).size() >= 4; }, 20000));
  rig.panel.Fire("时钟5");

  // Joined: the ring's last line tells which chore was parked.
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.states.Of<tasks::BossEvent>().state >= 4; }, 20000));
  auto ring_lines = [&] {
    std::vector<std::string> out;
    for (const std::string& a : Actions(rig))
      if (std::find(kLapLines.begin(), kLapLines.end(), a) != kLapLines.end()) out.push_back(a);
    return out;
  };
  const std::vector<std::string> before = ring_lines();
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.game.Counter("boss_battles") == 1; }, 120000));
  EXPECT_EQ(ring_lines(), before) << "parked through the battle";
  const int64_t over = rig.time.TickCount();
  ASSERT_TRUE(rig.time.RunUntil([&] { return ring_lines().size() > before.size(); }, 20000));
  const int64_t resumed = rig.time.TickCount() - over;
  rig.panel.Click("按钮1");

  const size_t parked_at = std::find(kLapLines.begin(), kLapLines.end(), before.back()) - kLapLines.begin();
  EXPECT_EQ(ring_lines()[before.size()], kLapLines[(parked_at + 1) % kLapLines.size()]) << "the next chore";
  EXPECT_LE(resumed, 1600 + 2000) << "the release at the boss driver's next tick, the hand-over at the chore's";
  EXPECT_EQ(rig.panel.Text("编辑框12"), "29");
  EXPECT_EQ(rig.game.Counter("revives"), 2) << "fallen after each of the first two attacks";
  EXPECT_EQ(rig.states.Of<tasks::BossEvent>().manual_revives, 2);
  const auto actions = Actions(rig);
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "      活动开始启动活动设置"), 1);
  EXPECT_EQ(rig.game.Shown(), "main");
  EXPECT_EQ(rig.states.Of<tasks::BossEvent>().state, 6);
  EXPECT_TRUE(rig.time.RunUntil([&] { return rig.time.LiveThreads() == 0; }, 5000)) << "every driver ended";
}

TEST(Banquet, JoiningParksTheRingAndSendsTheBossToInspirationUntilTheTimerLeaves) {
  Rig rig(kScenes);
  WireEvents(rig);
  rig.states.Of<tasks::Cabin>().state = 1;
  rig.states.Of<tasks::BossEvent>().state = 5;
  tasks::StartBanquet(rig.Context());
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.states.Of<tasks::Banquet>().state == 2; }, 10000));
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>{"guild"}) << "the way in; the banquet itself is not clicked";
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 14) << "parked";
  EXPECT_EQ(rig.states.Of<tasks::BossEvent>().state, 4);
  EXPECT_EQ(rig.panel.TimerInterval("时钟3"), 300000);
  EXPECT_EQ(rig.panel.Text("按钮11"), "开始") << "the banquet does not look at it";
  rig.time.RunFor(60000);
  EXPECT_EQ(rig.game.Hits().size(), 1u) << "waiting";

  rig.panel.Fire("时钟3");
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.time.LiveThreads() == 0; }, 10000));
  EXPECT_EQ(rig.game.Hits(), (std::vector<std::string>{"guild", "离开公会俱乐部"}));
  EXPECT_EQ(rig.states.Of<tasks::Banquet>().state, 4);
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 13) << "released";
  EXPECT_EQ(rig.panel.TimerInterval("时钟3"), 0);
  EXPECT_EQ(rig.game.Shown(), "main");
}

}  // namespace
