#include "ring/chore_kit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "composed_game.h"
#include "rig.h"
#include "chores/arena.h"
#include "chores/cabin.h"
#include "chores/gold_mine.h"
#include "chores/research.h"
#include "chores/trade_order.h"
#include "chores/training.h"

namespace {

using Rig = testing_rig::RigOf<scenes::ComposedGame>;
using tasks::ChoreStates;

TEST(ChoreKit, LimitRule) {
  struct Case {
    double done;
    const char* limit;
    bool reached;
  };
  const Case cases[] = {{3, "3", true},     {2, "3", false},  {0, "", true},   {0, "abc", true},
                        {2, "2.5", false},  {3, "2.5", true}, {3, "3次", true}, {2.99999995, "3", true},
                        {1, "-1", true}};
  for (const Case& c : cases) EXPECT_EQ(tasks::LimitReached(c.done, c.limit), c.reached) << c.done << " / " << c.limit;
}

TEST(ChoreKit, OffsetTablesAndRadios) {
  constexpr game::GamePoint kTable[] = {{-26, 45}, {26, 45}};
  EXPECT_EQ(tasks::OffsetAt(kTable, 1).x, 26);
  for (int outside : {-1, 2, 99}) {
    EXPECT_EQ(tasks::OffsetAt(kTable, outside).x, 0) << outside;
    EXPECT_EQ(tasks::OffsetAt(kTable, outside).y, 0) << outside;
  }
  Rig rig(std::vector<std::string>{"main"});
  auto ctx = rig.Context();
  rig.panel.SetChecked("单选框7", false);
  constexpr tasks::RadioOffset kChoices[] = {{"单选框7", {-272, -98}}, {"单选框8", {122, -98}}};
  EXPECT_EQ(tasks::OffsetByRadio(ctx, kChoices).x, 0) << "none selected";
  rig.panel.SetChecked("单选框8", true);
  EXPECT_EQ(tasks::OffsetByRadio(ctx, kChoices).x, 122);
}

TEST(ChoreKit, FirstFoundGoesByTheListNotByThePlace) {
  // "确定" lies lower on screen than "主船", yet "主船" is first in the list.
  Rig rig(std::vector<std::string>{"main"}, "screen main\nlabel 确定 colour=255,255,255 at=500,580\n");
  auto ctx = rig.Context();
  const tasks::Target targets[] = {tasks::Label("训练室"), tasks::Label("主船"), tasks::Label("确定")};
  auto first = tasks::FindFirst(ctx, targets);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->index, 1u);
  const tasks::Target none[] = {tasks::Label("训练室"), tasks::Picture("CloseButton")};
  EXPECT_FALSE(tasks::FindFirst(ctx, none));
}

TEST(ChoreKit, GameWindowRegionsLeaveOutTheRightAndBottomEdges) {
  // The 1000 x 600 window: "W-228, H-10" ends before x = 772 and y = 590.
  Rig rig(std::vector<std::string>{"main"},
          "screen main\nlabel 占领 colour=255,255,255 at=800,100\nlabel 资源 colour=255,255,255 at=100,586\n");
  auto ctx = rig.Context();
  EXPECT_TRUE(tasks::Find(ctx, tasks::Label("占领")));
  EXPECT_TRUE(tasks::Find(ctx, tasks::Label("资源")));
  EXPECT_FALSE(tasks::Find(ctx, tasks::Label("占领"), tasks::InGameWindow(-228, -10)));
  EXPECT_FALSE(tasks::Find(ctx, tasks::Label("资源"), tasks::InGameWindow(-228, -10)));
  EXPECT_TRUE(tasks::Find(ctx, tasks::Label("主船"), tasks::InGameWindow(-228, -10)));
}

TEST(ChoreKit, ClickAtAnOffsetAndCountIntoALabel) {
  Rig rig(std::vector<std::string>{"main"});
  auto ctx = rig.Context();
  EXPECT_TRUE(tasks::ClickFound(ctx, tasks::Label("主船"), {0, -300}));
  EXPECT_FALSE(tasks::ClickFound(ctx, tasks::Label("训练室")));
  ASSERT_EQ(rig.game.Clicks().size(), 1u);
  const auto at = tasks::Find(ctx, tasks::Label("主船"));
  EXPECT_EQ(rig.game.Clicks()[0], "click " + std::to_string(at->x) + "," + std::to_string(at->y - 300) + " nothing");
  tasks::Counter counter{4};
  EXPECT_EQ(tasks::CountInto(ctx, counter, "标签24"), 5);
  EXPECT_EQ(rig.panel.Text("标签24"), "5");
}

TEST(ChoreKit, DoubleClickAtAnOffset) {
  Rig rig(std::vector<std::string>{"main"}, "screen main\nfill colour=90,90,90 at=30,380 size=40,30 name=below\n");
  auto ctx = rig.Context();
  const auto at = tasks::Find(ctx, tasks::Label("主船"));
  ASSERT_TRUE(at);
  EXPECT_TRUE(tasks::DoubleClickFound(ctx, tasks::Label("主船"), {0, -136}));
  EXPECT_FALSE(tasks::DoubleClickFound(ctx, tasks::Label("训练室")));
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>(3, "below")) << "click, click, double click";
  EXPECT_EQ(rig.game.Clicks().back(), "double " + std::to_string(at->x) + "," + std::to_string(at->y - 136) + " below");
}

TEST(ChoreKit, AStepParksTheRingAndReleasesIt) {
  Rig rig(std::vector<std::string>{"main"});
  auto ctx = rig.Context();
  rig.states.Of<tasks::GoldMine>().renew_state = 3;
  tasks::PauseChain(ctx);
  EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 6);
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 14);
  EXPECT_EQ(rig.states.Of<tasks::Training>().row6_state, 7) << "training row 6 has no idle state: it hands over";
  EXPECT_EQ(rig.states.Of<tasks::GoldMine>().renew_state, 3);
  tasks::ResumeChain(ctx);
  EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 5);
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 13);
  EXPECT_EQ(rig.states.Of<tasks::TradeOrder>().state, 4);
  EXPECT_EQ(rig.states.Of<tasks::GoldMine>().renew_state, 3);
  rig.time.RunFor(1000);
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 13) << "released before the second park: it is not made";
}

TEST(ChoreKit, TheParkHoldsUntilTheReleaseOrTheRingsStop) {
  struct Case {
    int64_t after_ms;        // when a hand-over writes its successor's start value
    tasks::StateField next;  // that successor
    int32_t start;
    bool release, stop;
    int32_t seen;            // its value before its first tick, 1200 ms after the write
  };
  const Case cases[] = {
      {100, tasks::StateIn<&tasks::Cabin::state>, 1, false, false, 14},     // a hand-over caught by the park
      {1300, tasks::StateIn<&tasks::Research::state>, 5, false, false, 6},  // training row 6 handing over at its next tick
      {100, tasks::StateIn<&tasks::Cabin::state>, 1, true, false, 1},       // released: the cabin runs
      {600, tasks::StateIn<&tasks::Cabin::state>, 1, false, true, 1},       // stopped, then started again
  };
  for (const Case& c : cases) {
    Rig rig(std::vector<std::string>{"main"});
    rig.panel.SetText("按钮1", "停止");
    auto ctx = rig.Context();
    tasks::PauseChain(ctx);
    if (c.release) tasks::ResumeChain(ctx);
    if (c.stop) rig.panel.SetText("按钮1", "开始");
    rig.time.RunFor(c.after_ms);
    if (c.stop) rig.panel.SetText("按钮1", "停止");
    c.next(rig.states) = c.start;
    rig.time.RunFor(1199);
    EXPECT_EQ(c.next(rig.states), c.seen) << c.after_ms << (c.release ? " released" : "") << (c.stop ? " stopped" : "");
  }
}

TEST(ChoreKit, AReleaseLandingWhileTheParkReadsThePanelWins) {
  Rig rig(std::vector<std::string>{"main"});
  rig.panel.SetText("按钮1", "停止");
  rig.panel.text_read_ms = 100;  // the park written again at 500 ms reads the run flag until 600 ms
  auto ctx = rig.Context();
  tasks::PauseChain(ctx);
  rig.time.RunFor(550);
  tasks::ResumeChain(ctx);
  rig.time.RunFor(3000);
  EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 5) << "released, not parked again";
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 13);
}

TEST(SceneFiles, EveryShippedFileReadsAndABadLineSaysWhere) {
  scenes::SceneBook book;
  std::string error;
  EXPECT_TRUE(scenes::ReadSceneFiles(scenes::SceneDir(), {"main", "arena"}, &book, &error)) << error;
  EXPECT_TRUE(book.screens.count("arena"));
  const char* bad[] = {"label 确定 at=1,2\n", "screen a\nfill colour=1,2 at=1,2 size=3,4\n",
                       "screen a\non poke x\n", "picture CloseButton at=1,2\n", "screen a\nlabel 是 colour=1,2,3 at=1,2 if=n~3\n"};
  for (const char* text : bad) {
    scenes::SceneBook b;
    EXPECT_FALSE(scenes::ReadScenes(text, &b, &error)) << text;
    EXPECT_NE(error.find("line "), std::string::npos) << error;
  }
}

}  // namespace

namespace {

TEST(ChoreKit, ATextOutsideTheCatalogIsRenderedOnTheSpot) {
  Rig rig(std::vector<std::string>{"main"}, "screen main\nlabel 普通训练 colour=0,255,0 at=300,300\n");
  auto ctx = rig.Context();
  const std::string mode = "普通训练";  // as a combo box's current text would come
  EXPECT_FALSE(tasks::Find(ctx, tasks::Label(mode))) << "not in the catalog";
  EXPECT_TRUE(tasks::Find(ctx, tasks::Rendered(mode, tasks::Colour::Rgb(0, 255, 0))));
  EXPECT_FALSE(tasks::Find(ctx, tasks::Rendered(mode, tasks::Colour::Rgb(255, 0, 0)))) << "in its colour only";
  EXPECT_FALSE(tasks::Find(ctx, tasks::Rendered("高级训练")));
}

}  // namespace

namespace {

TEST(ChoreKit, ClickEachFoundClicksEveryOneFoundInTheListsOrder) {
  // The first click moves the game on: the next search sees what shows then.
  Rig rig(std::vector<std::string>{"main"},
          "screen main\npicture ZeroDigitMark2 at=300,200 name=left_behind\n"
          "picture ZeroDigitMark1 at=500,100 name=first\non click first go=next\n"
          "screen next over=sea\npicture ZeroDigitMark2 at=700,300 name=second\n");
  auto ctx = rig.Context();
  const tasks::Target targets[] = {tasks::Picture("ZeroDigitMark1"), tasks::Picture("CloseButton"),
                                   tasks::Picture("ZeroDigitMark2")};
  EXPECT_EQ(tasks::ClickEachFound(ctx, targets), 2u);
  EXPECT_EQ(rig.game.Hits(), (std::vector<std::string>{"first", "second"}));
}

TEST(ChoreKit, OpenWindowSeesItOpenOrClicksItsWayIn) {
  // "主船" stands for what shows in the open window, "确定" for its way in.
  Rig rig(std::vector<std::string>{"main"},
          "screen way over=sea\nlabel 确定 colour=255,255,255 at=300,300 name=way_in\non click way_in go=main\n"
          "screen both over=main\nlabel 确定 colour=255,255,255 at=300,300 name=way_in\n"
          "screen neither over=sea\n");
  using Strings = std::vector<std::string>;
  struct Case {
    const char* screen;
    tasks::WindowSeen seen;
    Strings hits, searches;
  };
  const Strings open_only = {"label 主船"}, open_then_way_in = {"label 主船", "label 确定"};
  const Case cases[] = {{"main", tasks::WindowSeen::kOpen, {}, open_only},
                        {"both", tasks::WindowSeen::kOpen, {}, open_only},  // open: its way in is not looked for
                        {"way", tasks::WindowSeen::kOpening, {"way_in"}, open_then_way_in},
                        {"neither", tasks::WindowSeen::kNoWayIn, {}, open_then_way_in}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    rig.game.ForgetRecords();
    rig.game.Show(c.screen);
    auto ctx = rig.Context();
    EXPECT_EQ(tasks::OpenWindow(ctx, tasks::Label("主船"), tasks::kConfirm, tasks::kGameWindow), c.seen);
    EXPECT_EQ(rig.game.Hits(), c.hits);
    EXPECT_EQ(rig.game.Searches(), c.searches);
  }
}

TEST(ChoreKit, RowAtFindsTheRowOfAStateInTheFieldAsked) {
  // Rows that serve two routines, each with a state of its own.
  struct Row {
    int state;
    int other;
    const char* name;
  };
  constexpr Row kRows[] = {{1, 5, "first"}, {2, 6, "second"}};
  ASSERT_TRUE(tasks::RowAt(kRows, 2));
  EXPECT_STREQ(tasks::RowAt(kRows, 2)->name, "second");
  ASSERT_TRUE(tasks::RowAt(kRows, 5, &Row::other));
  EXPECT_STREQ(tasks::RowAt(kRows, 5, &Row::other)->name, "first");
  EXPECT_FALSE(tasks::RowAt(kRows, 5)) << "5 is no row's own state";
  EXPECT_FALSE(tasks::RowAt(kRows, 2, &Row::other));
}

void StepA(tasks::TaskContext&) {}
void StepB(tasks::TaskContext&) {}

TEST(ChoreKit, ARowDriversTableIsTheSharedStepsThenItsOwnStates) {
  enum class Step : int32_t { kA = 1, kB, kHandOver, kIdle };
  constexpr tasks::StepRow<Step> kShared[] = {{.state = Step::kA, .run = StepA}, {.state = Step::kB, .run = StepB}};
  constexpr tasks::StepRow<Step> kOwn[] = {{.state = Step::kHandOver, .role = tasks::StateRole::HandOver},
                                           {.state = Step::kIdle, .role = tasks::StateRole::Idle}};
  constexpr auto kTable = tasks::StateTable(kShared, kOwn);
  ASSERT_EQ(kTable.size(), 4u);
  const std::vector<int32_t> states = {kTable[0].state, kTable[1].state, kTable[2].state, kTable[3].state};
  EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(kTable[0].step, StepA);
  EXPECT_EQ(kTable[1].step, StepB);
  EXPECT_EQ(kTable[2].role, tasks::StateRole::HandOver);
  EXPECT_EQ(kTable[3].role, tasks::StateRole::Idle);
  EXPECT_EQ(kTable[3].step, nullptr);
}

// A routine shared by several states: notes the state it was given.
void NoteState(tasks::TaskContext& ctx, int32_t state) { ctx.states.Of<tasks::Cabin>().state = state * 10; }

TEST(ChoreKit, StepAtHandsTheSharedRoutineItsState) {
  Rig rig(std::vector<std::string>{"main"});
  auto ctx = rig.Context();
  tasks::StepAt<NoteState, 7>(ctx);
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 70);
  constexpr void (*kStep)(tasks::TaskContext&) = tasks::StepAt<NoteState, 4>;  // as a ring table holds it
  kStep(ctx);
  EXPECT_EQ(rig.states.Of<tasks::Cabin>().state, 40);
}

TEST(SceneFiles, AScreenMarkedThroughPassesAMissedClickToTheScreenBeneath) {
  Rig rig(std::vector<std::string>{"main"},
          "screen base over=sea\nfill colour=90,90,90 at=100,100 size=40,40 name=under\non click under go=done\n"
          "screen panel over=base through\nfill colour=60,60,60 at=300,300 size=40,40 name=own\n"
          "screen closed over=base\n");
  struct Case {
    const char* screen;
    int x, y;
    const char* hit;
    const char* then;
  };
  const Case cases[] = {{"panel", 120, 120, "under", "done"},  // passed on, its rule run
                        {"panel", 320, 320, "own", "panel"},
                        {"closed", 120, 120, "nothing", "closed"}};
  for (const Case& c : cases) {
    rig.game.Show(c.screen);
    rig.game.LeftClick({c.x, c.y});
    EXPECT_EQ(rig.game.Hits().back(), c.hit) << c.screen;
    EXPECT_EQ(rig.game.Shown(), c.then);
  }
}

}  // namespace

namespace {

TEST(ChoreKit, BandsStartLowerDownAndSeveralGlyphsShareOneCapture) {
  Rig rig(std::vector<std::string>{"main"}, "screen main\npicture TimerMark0004 at=300,100\n");
  auto ctx = rig.Context();
  const game::SearchRegion band = tasks::RegionOf(ctx, tasks::InGameWindowAt(1, 411, -1, -411));
  EXPECT_EQ(std::vector<int>({band.x, band.y, band.width, band.height}), std::vector<int>({1, 411, 999, 189}));
  EXPECT_TRUE(tasks::Find(ctx, tasks::Label("主船"), tasks::InGameWindowAt(1, 411, -1, -411)));
  EXPECT_FALSE(tasks::Find(ctx, tasks::Label("主船"), tasks::InGameWindowAt(1, 1, -1, -411)));

  const tasks::Target targets[] = {tasks::GlyphPicture("TimerMark0005"), tasks::GlyphPicture("TimerMark0004"),
                                   tasks::Label("主船")};
  const auto first = tasks::FindFirstInOneCapture(ctx, targets, tasks::InGameWindow());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->index, 1u) << "the first of the list found, not the lowest on screen";
  const auto alone = tasks::Find(ctx, targets[1], tasks::InGameWindow());
  ASSERT_TRUE(alone);
  EXPECT_EQ(first->at.x, alone->x) << "reported as a search of its own reports it";
  EXPECT_EQ(first->at.y, alone->y);
  // "主船" lies below the band above the bottom 392 rows; "TimerMark0005" is nowhere.
  EXPECT_FALSE(tasks::FindFirstInOneCapture(ctx, std::span(targets).subspan(2), tasks::InGameWindow(-1, -392)));
  EXPECT_FALSE(tasks::FindFirstInOneCapture(ctx, std::span(targets).first(1), tasks::InGameWindow()));
  const std::vector<std::string> searches = rig.game.Searches();
  EXPECT_EQ(std::count_if(searches.begin(), searches.end(), [](const std::string& s) { return s.rfind("glyphs ", 0) == 0; }), 3)
      << "one capture per call";
}

}  // namespace
