// The whole program on the offline practice game: the chores play its screens
// from F11 to their hand-over, and the game records every click and key.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/qt/font_setup.h"
#include "program_fixture.h"
#include "recognition/text_colour.h"
#include "screen_test_support.h"

namespace {

using screen_test::CloseBrowser;
using screen_test::Exec;
using screen_test::Program;
using screen_test::WaitFor;

// The practice page stays open from one session to the next, since loading
// the Flash player and its device font takes most of a session's start.
QPointer<host::GameBrowserWindow>& KeptBrowser() {
  static QPointer<host::GameBrowserWindow> browser;
  return browser;
}

// The practice game started afresh in game browser 1, bound, its page ready,
// and the panel's chores all unchecked. The page is the one the session
// before left open, restarted, or a newly opened one.
class PracticeSession {
 public:
  PracticeSession() : w_(Program().Panel()) {
    for (const char* box : {"选择框2", "选择框1", "选择框3", "选择框5", "选择框12", "选择框6", "选择框13",
                            "选择框14", "选择框15"})
      w_.SetChecked(box, false);
    browser_ = KeptBrowser();
    if (browser_ && Program().Game().GameWindowHandle != 0) {
      bool restarted = false;
      browser_->View()->page()->runJavaScript("practiceRestart()", [&](const QVariant&) { restarted = true; });
      WaitFor([&] { return restarted; }, 5000);
    } else {
      if (browser_) CloseBrowser(browser_);
      const std::string url = Program().PracticeUrl();
      if (url.empty()) return;
      const bool stale = Program().Game().GameWindowHandle != 0;
      w_.SetChecked("单选框1", true);
      Program().Go(url);
      browser_ = Program().Browser(1);
      if (!browser_) return;
      if (stale) w_.findChild<QAbstractButton*>("按钮5")->click();
    }
    KeptBrowser() = browser_;
    ready_ = WaitFor([&] { return Program().Game().GameWindowHandle != 0 && w_.Text("标签4") == "1000"; }, 30000) &&
             // The player starts, then the movie loads the scene files and waits for the device font.
             WaitFor([&] { return State().find("\"ready\":true") != std::string::npos; }, 30000) &&
             WaitFor([&] { return Drawn(); }, 10000);
    Program().Screen().SetTimings(qEnvironmentVariableIsSet("CHENFAN_TIMINGS"));
  }
  ~PracticeSession() {
    if (w_.Text("按钮1") == "停止") w_.findChild<QAbstractButton*>("按钮1")->click();
  }

  // Whether a capture of the surface shows the game (the engine shows a
  // page's first frames a little after the page has drawn them).
  bool Drawn() {
    recognition::CaptureRegion whole{1, 1, 0, 0};
    const auto shot = Program().Capture().CapturePixels(Program().Game().GameWindowHandle, whole);
    return shot && !shot->Empty() && shot->At(shot->height / 2, shot->width / 2) != 0;
  }

  // Whether the page is bound and playing; else why not.
  testing::AssertionResult Ready() {
    if (ready_) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "practice game not ready: 标签4 = " << w_.Text("标签4")
                                       << ", state " << State();
  }
  shell::ControlPanelWindow& Panel() { return w_; }
  host::GameBrowserWindow* Browser() { return browser_; }

  // The page's practiceState(): {"screen", "ready", "counters", "log"}.
  std::string State() {
    if (!browser_) return "";
    QString json;
    bool done = false;
    browser_->View()->page()->runJavaScript("window.practiceState ? practiceState() : ''", [&](const QVariant& v) {
      json = v.toString();
      done = true;
    });
    WaitFor([&] { return done; }, 5000);
    return json.toStdString();
  }
  // How often `what` occurs in the game's state.
  static size_t Count(const std::string& state, const std::string& what) {
    size_t n = 0;
    for (size_t p = state.find(what); p != std::string::npos; p = state.find(what, p + 1)) ++n;
    return n;
  }

  // Starts the run with F11 (from another X client, as the player would),
  // waits until the log shows `last` (at most `ms`), stops it with F11; the
  // action texts logged meanwhile. `elapsed_ms` gets the real time to `last`.
  std::vector<std::string> RunUntil(const char* last, int ms, int64_t* elapsed_ms = nullptr) {
    const int lines_before = w_.ItemCount("列表框1");
    auto actions = [&] {
      std::vector<std::string> out;
      const auto lines = w_.Items("列表框1");
      for (size_t i = lines_before; i < lines.size(); ++i) out.push_back(lines[i].substr(lines[i].find("        ")));
      return out;
    };
    QElapsedTimer clock;
    clock.start();
    Exec("xdotool", {"key", "F11"});
    EXPECT_TRUE(WaitFor([&] { return w_.Text("按钮1") == "停止"; }, 5000));
    EXPECT_TRUE(WaitFor([&] {
      const auto a = actions();
      return std::find(a.begin(), a.end(), last) != a.end();
    }, ms)) << "no \"" << last << "\" in time; game: " << State();
    if (elapsed_ms) *elapsed_ms = clock.elapsed();
    Exec("xdotool", {"key", "F11"});
    EXPECT_TRUE(WaitFor([&] { return w_.Text("按钮1") == "开始"; }, 5000));
    return actions();
  }

 private:
  shell::ControlPanelWindow& w_;
  QPointer<host::GameBrowserWindow> browser_;  // a test may close it itself
  bool ready_ = false;
};

size_t Index(const std::vector<std::string>& a, const char* line) {
  return std::find(a.begin(), a.end(), line) - a.begin();
}

TEST(PracticeGame, TheArenaRunsFromF11ToTheHandOver) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  shell::ControlPanelWindow& w = game.Panel();
  ASSERT_NE(game.State().find("\"screen\":\"main\""), std::string::npos);

  // The binding test finds the main screen's "主船" and clicks it.
  const int lines_at_binding = w.ItemCount("列表框1");
  w.findChild<QAbstractButton*>("按钮3")->click();
  ASSERT_TRUE(WaitFor([&] { return w.ItemCount("列表框1") > lines_at_binding; }, 10000));
  EXPECT_NE(w.Items("列表框1").back().find("        已激活"), std::string::npos) << w.Items("列表框1").back();
  EXPECT_TRUE(WaitFor([&] { return game.State().find(" 主船\"") != std::string::npos; }, 5000)) << game.State();

  Program().Run().OnF9();
  EXPECT_TRUE(WaitFor([&] { return game.Browser()->x() < -500; }, 5000))
      << "off screen, but for what the window manager keeps";
  w.SetChecked("选择框2", true);
  int64_t elapsed = 0;
  const auto a = game.RunUntil("        跳过强化", 60000, &elapsed);
  screen_test::Measure("F11 to \"跳过强化\" %lld ms", static_cast<long long>(elapsed));
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a[0], "        启动竞技");
  EXPECT_LT(Index(a, "        关闭打开窗口"), Index(a, "        跳过强化"));

  const std::string state = game.State();
  std::printf("practice game: %s\n", state.c_str());
  auto count = [&](const std::string& what) { return PracticeSession::Count(state, what); };
  EXPECT_EQ(count("竞技冷却\""), 1u) << "the green label clicked once";
  EXPECT_EQ(count(" lowest\""), 1u) << "the first challenge opens the result box";
  EXPECT_EQ(count("click "), 1u + 1u + 3u + 1u + 1u) << "主船, cool-down, three challenges, confirm, close";
  EXPECT_EQ(count("确定\""), 1u);
  EXPECT_EQ(count("key Escape"), 1u);
  EXPECT_EQ(count(" close\""), 1u) << "the close button";
  EXPECT_NE(state.find("\"screen\":\"main\""), std::string::npos);
}

// The movie draws a scene's label as device text with its ink's top-left
// corner where the scene says and in its colour as the player draws text
// (one lower a channel, then cut to 5 bits; a bitmap would keep 136's blue):
// main.scene's 主船 at 40,530 in 255,237,136.
TEST(PracticeGame, ALabelsInkLiesWhereItsSceneSaysInItsColour) {
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  int left = 1000, top = 600, inked = 0;
  const auto ink = [&] {
    left = 1000, top = 600, inked = 0;
    recognition::CaptureRegion whole{1, 1, 0, 0};
    const auto shot = Program().Capture().CapturePixels(Program().Game().GameWindowHandle, whole);
    if (!shot || shot->width < 1000 || shot->height < 600) return false;
    for (int y = 515; y < 555; ++y)
      for (int x = 25; x < 85; ++x) {
        if (shot->At(y, x) != recognition::ColourToPixel(recognition::FlashTextColour(recognition::Rgb(255, 237, 136)))) continue;
        ++inked;
        left = std::min(left, x);
        top = std::min(top, y);
      }
    return inked > 20;
  };
  ASSERT_TRUE(WaitFor(ink, 10000)) << inked << " pixels of 主船's colour";
  EXPECT_EQ(left, 40);
  EXPECT_EQ(top, 530);
}

TEST(PracticeGame, EnhancementAndTrainingFromF11ToResearch) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  shell::ControlPanelWindow& w = game.Panel();
  w.SetChecked("选择框1", true);
  w.SetText("编辑框10", "2");
  w.SetSelection("组合框2", 9);   // "5排2"
  w.SetSelection("组合框3", 1);   // "1排2"
  w.SetChecked("选择框3", true);
  w.SetSelection("组合框12", 5);  // "3排2"
  w.SetSelection("组合框15", 2);  // "加强训练"
  w.SetSelection("组合框16", 0);  // "1小时"
  int64_t elapsed = 0;
  const auto a = game.RunUntil("        跳过科技", 240000, &elapsed);
  screen_test::Measure("F11 to \"跳过科技\" %lld ms", static_cast<long long>(elapsed));
  const std::string state = game.State();
  std::printf("practice game: %s\n", state.c_str());
  auto count_line = [&](const char* line) { return std::count(a.begin(), a.end(), line); };
  EXPECT_EQ(count_line("        强化"), 2);
  EXPECT_EQ(count_line("        打开强化列表"), 4);
  EXPECT_EQ(count_line("        开启训练"), 1);
  EXPECT_EQ(count_line("        打开训练列表"), 6);
  EXPECT_EQ(count_line("        选择伙伴"), 1);
  EXPECT_EQ(count_line("        关闭打开窗口"), 2) << "enhancement row 4 and training row 6";
  EXPECT_LT(Index(a, "        开启训练"), Index(a, "        选择伙伴"));
  EXPECT_EQ(w.Text("标签24"), "2");
  auto count = [&](const std::string& what) { return PracticeSession::Count(state, what); };
  EXPECT_EQ(count(" c52\""), 1u) << "row 1's character, 5排2";
  EXPECT_EQ(count(" e12\""), 1u) << "row 1's equipment, 1排2";
  EXPECT_EQ(count(" enhance\""), 2u);
  EXPECT_EQ(count(" p32\""), 1u) << "training row 1's partner, 3排2";
  EXPECT_EQ(count(" mode3\""), 1u) << "加强训练, found in its colour";
  EXPECT_EQ(count(" h1\""), 1u) << "1小时, 137 above the lowest";
  EXPECT_EQ(count(" h72\""), 5u) << "rows 2 to 6 chose nothing: the lowest";
  EXPECT_EQ(count(" leave\""), 18u)
      << "two clicks 300 ms apart at each row's eighth finish try, which the page takes for a double click too";
  EXPECT_EQ(count("double "), 6u);
  EXPECT_NE(state.find("\"screen\":\"main\""), std::string::npos);
}

TEST(PracticeGame, ResearchAdventureTreasureHuntAndCabinFromF11ToTheGoldMine) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  shell::ControlPanelWindow& w = game.Panel();
  for (const char* box : {"选择框5", "选择框12", "选择框6", "选择框13"}) w.SetChecked(box, true);
  w.SetSelection("组合框10", 0);  // "物理攻击"
  w.SetSelection("组合框11", 6);  // "生命"
  w.SetSelection("组合框30", 0);  // "物理攻击" again
  w.SetChecked("单选框4", true);  // refresh the capes
  int64_t elapsed = 0;
  const auto a = game.RunUntil("        跳过金矿", 240000, &elapsed);
  screen_test::Measure("F11 to \"跳过金矿\" %lld ms", static_cast<long long>(elapsed));
  const std::string state = game.State();
  std::printf("practice game: %s\n", state.c_str());
  EXPECT_EQ(a, (std::vector<std::string>{
                   "        跳过竞技", "        跳过强化", "        跳过训练", "        关闭打开窗口",
                   "        启动科技", "        打开科技列表", "        启动历练", "        启动寻宝",
                   "        打开寻宝", "        无阅历刷新关闭", "        已刷到最高", "        启动船舱",
                   "        跳过金矿"}));
  auto count = [&](const std::string& what) { return PracticeSession::Count(state, what); };
  EXPECT_EQ(count(" 研究冷却\""), 1u);
  EXPECT_EQ(count(" study-物理攻击\""), 2u) << "priorities 1 and 3";
  EXPECT_EQ(count(" study-生命\""), 1u);
  EXPECT_EQ(count(" sail\""), 2u) << "two stretches before the reward";
  EXPECT_EQ(count(" chest\""), 1u) << "the reward, above \"点击可领取\"";
  EXPECT_EQ(count(" 刷新披风\""), 3u) << "three refreshes to the best grade";
  EXPECT_EQ(count(" 开始寻宝\""), 1u);
  EXPECT_EQ(count(" go\""), 1u);
  EXPECT_EQ(count("click 507,382 place1\""), 1u);
  for (const char* place : {" place2\"", " place5\"", " place9\"", " place10\""}) EXPECT_EQ(count(place), 1u) << place;
  EXPECT_EQ(count(" upgrade\""), 4u) << "places 1, 4 (twice) and 10";
  EXPECT_EQ(count(" zero1\""), 1u);
  EXPECT_EQ(count(" zero2\""), 1u);
  EXPECT_EQ(count("key Escape"), 3u) << "the close step, the research list, the voyage";
  for (const char* counter : {"\"researches_started\":3", "\"adventure_claims\":1", "\"cape_grade\":3", "\"hunts\":1",
                              "\"cabin_upgrades\":4"})
    EXPECT_EQ(count(counter), 1u) << counter;
  EXPECT_NE(state.find("\"screen\":\"ship\""), std::string::npos);
}

// The number a counter of the practice game's state holds, or -1.
int CounterOf(const std::string& state, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const size_t at = state.find(key);
  return at == std::string::npos ? -1 : std::atoi(state.c_str() + at + key.size());
}

TEST(PracticeGame, AnEventAtTheNextMinuteInterruptsTheLapWhichGoesOnAfterwards) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  shell::ControlPanelWindow& w = game.Panel();
  auto press = [&](const char* button) { w.findChild<QAbstractButton*>(button)->click(); };
  // BOSS1 at the next minute of the chores' clock, revived directly up to six times.
  const platform::LocalTime now = Program().ChoreTime().Now();
  const int minute = (now.minute + 1) % 60, hour = minute == 0 ? (now.hour + 1) % 24 : now.hour;
  w.SetChecked("选择框7", true);
  w.SetText("编辑框11", std::to_string(hour));
  w.SetText("编辑框12", std::to_string(minute));
  w.SetText("编辑框13", "");
  w.SetChecked("选择框9", false);
  w.SetChecked("选择框10", false);
  w.SetChecked("选择框11", true);
  w.SetText("编辑框14", "5");
  const int lines_before = w.ItemCount("列表框1");
  auto actions = [&] {
    std::vector<std::string> out;
    const auto lines = w.Items("列表框1");
    for (size_t i = lines_before; i < lines.size(); ++i) out.push_back(lines[i].substr(lines[i].find(' ')));
    return out;
  };
  // What each hand-over of a lap with every chore unchecked logs, in the ring's order.
  const std::vector<std::string> lap = {"        跳过竞技", "        跳过强化", "        跳过训练",
                                        "        跳过科技", "        跳过历练", "        跳过寻宝",
                                        "        跳过船舱", "        跳过金矿", "        跳过下单"};
  auto lap_lines = [&](const std::vector<std::string>& a) {
    std::vector<std::string> out;
    for (const std::string& line : a)
      if (std::find(lap.begin(), lap.end(), line) != lap.end()) out.push_back(line);
    return out;
  };
  press("按钮11");
  press("按钮1");
  ASSERT_EQ(w.Text("按钮1"), "停止");

  ASSERT_TRUE(WaitFor([&] { return Program().ChoreTime().Now().minute == minute; }, 70000));
  QElapsedTimer since_minute;
  since_minute.start();
  EXPECT_FALSE(lap_lines(actions()).empty()) << "the lap was running";
  EXPECT_TRUE(WaitFor([&] { return game.State().find(" event_entry\"") != std::string::npos; }, 20000))
      << game.State();
  const int64_t first_click = since_minute.elapsed();
  EXPECT_EQ(w.Text("编辑框12"), std::to_string(minute - 1));

  EXPECT_TRUE(WaitFor([&] { return CounterOf(game.State(), "boss_battles") == 1; }, 60000)) << game.State();
  QElapsedTimer since_over;
  since_over.start();
  const auto at_end = actions();
  const size_t ring_before = lap_lines(at_end).size();
  auto log_text = [&] {
    std::string out;
    for (const std::string& line : w.Items("列表框1")) out += line + "\n";
    return out;
  };
  // About 2 s on a quiet machine; a machine busy with other work may take several times that.
  EXPECT_TRUE(WaitFor([&] { return lap_lines(actions()).size() > ring_before; }, 30000)) << log_text();
  const int64_t resumed = since_over.elapsed();
  press("按钮1");
  press("按钮11");
  w.SetChecked("选择框7", false);
  w.SetChecked("选择框11", false);
  screen_test::Measure("event minute to the first event click %lld ms; end notice to the ring's next chore %lld ms",
              static_cast<long long>(first_click), static_cast<long long>(resumed));

  // The ring stood still from the first revive to the release, then went on with the next chore.
  const auto a = actions();
  const size_t first_revive = Index(a, "        已直接复活:1次");
  ASSERT_LT(first_revive, a.size()) << "no direct revive logged";
  EXPECT_LT(Index(a, "      活动开始启动活动设置"), first_revive);
  EXPECT_EQ(Index(a, "        已直接复活:2次"), first_revive + 1) << "nothing of the ring in between:\n" << log_text();
  const auto parked = lap_lines({a.begin(), a.begin() + first_revive});
  ASSERT_FALSE(parked.empty());
  const auto after = lap_lines({a.begin() + first_revive, a.end()});
  ASSERT_FALSE(after.empty());
  const size_t at = std::find(lap.begin(), lap.end(), parked.back()) - lap.begin();
  EXPECT_EQ(after.front(), lap[(at + 1) % lap.size()]) << "the chore after the parked one";
  const std::string state = game.State();
  std::printf("practice game: %s\n", state.c_str());
  EXPECT_EQ(CounterOf(state, "revives"), 2);
  EXPECT_EQ(CounterOf(state, "boss_hits"), 0) << "three attacks, then the end notice";
  EXPECT_NE(state.find("\"screen\":\"main\""), std::string::npos);
}

TEST(PracticeGame, MapGrindingFollowsTheMonstersForAMinute) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  shell::ControlPanelWindow& w = game.Panel();
  // The player enters the map through its gate on the main screen.
  screen_test::OnWorker([] { Program().Screen().LeftClick({480, 472}); });
  ASSERT_TRUE(WaitFor([&] { return game.State().find("\"screen\":\"map\"") != std::string::npos; }, 5000))
      << game.State();
  w.findChild<QAbstractButton*>("按钮14")->click();
  ASSERT_EQ(w.Text("按钮14"), "停止");
  // A minute of the chores' clock.
  platform::TimeThreads& chores = Program().ChoreTime();
  const int64_t start = chores.TickCount();
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(WaitFor([&] { return chores.TickCount() - start >= 60000 && CounterOf(game.State(), "map_limits") >= 2; },
                      120000))
      << game.State();
  w.findChild<QAbstractButton*>("按钮14")->click();
  EXPECT_EQ(w.Text("按钮14"), "开始");
  const std::string state = game.State();
  std::printf("practice game: %s\n", state.c_str());
  const int fights = CounterOf(state, "monsters_beaten");
  screen_test::Measure("map grinding %d fights and %d limit notices in %lld ms", fights,
              CounterOf(state, "map_limits"), static_cast<long long>(clock.elapsed()));
  auto count = [&](const std::string& what) { return static_cast<int>(PracticeSession::Count(state, what)); };
  EXPECT_GE(fights, 10);
  EXPECT_EQ(count(" limit_ok\""), 3 * CounterOf(state, "map_limits")) << "each notice answered by one double click";
  EXPECT_GE(count(" 点击任意键\""), fights - 1) << "every fight's screen but perhaps the last answered";
  const std::regex monster_double("double \\d+,\\d+ mon\\d\"");
  EXPECT_EQ(std::distance(std::sregex_iterator(state.begin(), state.end(), monster_double), std::sregex_iterator()),
            fights)
      << "every double click on a monster a fight";
}

// Posts a left click (press and release) at `at` in `w`'s own coordinates, as the player's mouse would.
void PostClick(QWidget* w, QPoint at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QCoreApplication::postEvent(w, new QMouseEvent(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                   Qt::NoModifier));
}

TEST(PracticeGame, APictureCroppedWithTheToolIsFoundInTheNextCapture) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  QElapsedTimer clock;
  clock.start();
  shell::CropTool* tool = Program().OpenCropTool();
  ASSERT_TRUE(WaitFor([&] { return tool->isVisible() && tool->Status().startsWith("截图 1000×600"); }, 5000))
      << tool->Status().toStdString();

  // Choose NowMark (32 x 15) in the list with the mouse.
  auto* names = tool->findChild<QListWidget*>("图片列表");
  ASSERT_NE(names, nullptr);
  int row = -1;
  for (int i = 0; i < names->count(); ++i)
    if (names->item(i)->data(Qt::UserRole).toString() == "NowMark") row = i;
  ASSERT_GE(row, 0);
  names->scrollToItem(names->item(row));
  PostClick(names->viewport(), names->visualItemRect(names->item(row)).center());
  ASSERT_TRUE(WaitFor([&] { return tool->View()->Crop().size() == QSize(32, 15); }, 5000));

  // Drag the rectangle over the main screen's "主船" and nudge it with the arrow keys.
  shell::CaptureView* view = tool->View();
  const double zoom = view->Scale();
  QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseButtonPress, QPointF(30 * zoom, 520 * zoom),
                                                    view->mapToGlobal(QPointF(30 * zoom, 520 * zoom)),
                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseMove, QPointF(34 * zoom, 526 * zoom),
                                                    view->mapToGlobal(QPointF(34 * zoom, 526 * zoom)),
                                                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(34 * zoom, 526 * zoom),
                                                    view->mapToGlobal(QPointF(34 * zoom, 526 * zoom)),
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
    QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  ASSERT_TRUE(WaitFor([&] { return view->CropAt() == QPoint(36, 527); }, 5000))
      << view->CropAt().x() << "," << view->CropAt().y();

  PostClick(tool->findChild<QPushButton*>("保存"), {5, 5});
  ASSERT_TRUE(WaitFor([&] { return tool->Status().startsWith("已保存"); }, 5000)) << tool->Status().toStdString();
  const std::string file = Program().Pictures().Dir() + "/NowMark.bmp";
  EXPECT_TRUE(std::filesystem::exists(file)) << file;

  // The chores' own search finds the player's picture in the next capture, inside the crop.
  std::optional<game::GamePoint> at;
  screen_test::OnWorker([&] { at = Program().Screen().FindPicture("NowMark", Program().Screen().ScreenRegion(), game::ScanOrder::kBottomUp); });
  screen_test::Measure("crop tool opened to a saved, working picture %lld ms", static_cast<long long>(clock.elapsed()));
  ASSERT_TRUE(at);
  EXPECT_TRUE(QRect(36, 527, 32, 15).contains(at->x, at->y)) << at->x << "," << at->y;
  EXPECT_FALSE(tool->findChild<QLabel*>("保存预览")->pixmap().isNull()) << "the crop as saved, beside the list";
  // "测试" also searches the captures the chores searched lately (the search above's is one of them).
  PostClick(tool->findChild<QPushButton*>("测试"), {5, 5});
  EXPECT_TRUE(WaitFor([&] { return tool->Status().contains("找到于") && tool->Status().contains("张找到"); }, 5000))
      << tool->Status().toStdString();
  EXPECT_FALSE(tool->Status().contains("%")) << tool->Status().toStdString();
  PostClick(tool->findChild<QPushButton*>("检查全部"), {5, 5});
  EXPECT_TRUE(WaitFor([&] { return tool->findChild<QListWidget*>("检查结果")->count() > 0; }, 5000));
  const auto results = tool->findChild<QListWidget*>("检查结果");
  bool listed = false;
  for (int i = 0; i < results->count(); ++i) listed |= results->item(i)->text().startsWith("文字 主船 找到于");
  EXPECT_TRUE(listed);

  // "恢复默认": the player's file goes and the drawing is searched again.
  PostClick(tool->findChild<QPushButton*>("恢复默认"), {5, 5});
  EXPECT_TRUE(WaitFor([&] { return tool->Status().contains("已恢复"); }, 5000)) << tool->Status().toStdString();
  EXPECT_FALSE(std::filesystem::exists(file));
  std::optional<game::GamePoint> again;
  screen_test::OnWorker(
      [&] { again = Program().Screen().FindPicture("NowMark", Program().Screen().ScreenRegion(), game::ScanOrder::kBottomUp); });
  EXPECT_FALSE(again) << "the drawing is not on the main screen";
  tool->close();
}

// The tools in the player's words: the crop tool fits a whole capture in its
// window, keeps the keyboard on the rectangle (arrows move it, Shift+arrows
// size it) whatever button was pressed, shows the picture in use beside the
// crop, lists every picture with what it is and a swatch of its colour; the
// search view lists colours as R,G,B with a swatch. CHENFAN_SHOTS_DIR=DIR
// keeps pictures of both windows for the README.
TEST(PracticeGame, TheToolsSpeakThePlayersLanguage) {
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  std::optional<game::GamePoint> ship;
  screen_test::OnWorker([&] {
    screen::GameScreen& screen = Program().Screen();
    ship = screen.FindLabel("主船", game::Colour::Rgb(255, 237, 136), screen.WindowRegion(), game::ScanOrder::kBottomUp);
    screen.FindPicture("CloseButton", screen.WindowRegion(), game::ScanOrder::kBottomUp);
  });
  ASSERT_TRUE(ship);
  shell::CropTool* tool = Program().OpenCropTool();
  ASSERT_TRUE(WaitFor([&] { return tool->isVisible() && tool->Status().startsWith("截图 1000×600"); }, 5000));
  EXPECT_EQ(tool->windowTitle(), QStringLiteral("截图工具")) << "the name the menus give it";
  ASSERT_TRUE(tool->ChoosePicture("NowMark"));
  shell::CaptureView* view = tool->View();
  auto* scroll = tool->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  PostClick(tool->findChild<QPushButton*>("适合窗口"), {5, 5});
  ASSERT_TRUE(WaitFor([&] { return view->Scale() < 1; }, 5000));
  EXPECT_LE(view->width(), scroll->viewport()->width());
  EXPECT_LE(view->height(), scroll->viewport()->height());
  EXPECT_EQ(tool->focusWidget(), view) << "a button press leaves the keyboard on the rectangle";
  tool->SetCropAt({100, 100});
  QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
  QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier));
  QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier));
  EXPECT_TRUE(WaitFor([&] { return view->Crop() == QRect(101, 100, 33, 14); }, 5000))
      << view->Crop().x() << "," << view->Crop().y() << " " << view->Crop().width() << "x" << view->Crop().height();
  // The picture in use, drawn four times as large: its pixels are the drawing's.
  const QPixmap stored = tool->findChild<QLabel*>("现有图片")->pixmap();
  ASSERT_EQ(stored.size(), QSize(32 * 4, 15 * 4));
  const auto drawing = Program().Pictures().BuiltIn("NowMark");
  ASSERT_TRUE(drawing);
  const QImage expected = QImage::fromData(drawing->data(), static_cast<int>(drawing->size()), "BMP");
  const QImage shown = stored.toImage();
  for (QPoint p : {QPoint(0, 0), QPoint(10, 7), QPoint(31, 14)})
    EXPECT_EQ(QColor(shown.pixel(p * 4 + QPoint(1, 1))), QColor(expected.pixel(p))) << p.x() << "," << p.y();
  auto* names = tool->findChild<QListWidget*>("图片列表");
  for (int i = 0; i < names->count(); ++i) {
    EXPECT_FALSE(names->item(i)->icon().isNull()) << names->item(i)->text().toStdString();
    EXPECT_FALSE(names->item(i)->toolTip().isEmpty()) << names->item(i)->text().toStdString();
  }
  EXPECT_TRUE(names->item(0)->text().contains(QStringLiteral("字形色 0,255,0"))) << names->item(0)->text().toStdString();

  shell::SearchView* search = Program().OpenSearchView();
  auto* records = search->findChild<QListWidget*>("识别记录");
  ASSERT_TRUE(WaitFor([&] { return records->count() >= 2; }, 5000));
  bool swatch = false;
  for (int i = 0; i < records->count(); ++i) {
    const QString line = records->item(i)->text();
    EXPECT_FALSE(line.contains("colour") || line.contains("order") || line.contains("found")) << line.toStdString();
    if (!line.contains(QStringLiteral("文字 主船 颜色 255,237,136"))) continue;
    const QImage icon = records->item(i)->icon().pixmap(14, 14).toImage();
    swatch = QColor(icon.pixel(7, 7)) == QColor(255, 237, 136);
  }
  EXPECT_TRUE(swatch) << "the label's colour as R,G,B with its swatch";
  if (const QByteArray dir = qgetenv("CHENFAN_SHOTS_DIR"); !dir.isEmpty()) {
    search->Refresh();
    search->grab().save(QString::fromUtf8(dir) + QStringLiteral("/search_view.png"));
    tool->grab().save(QString::fromUtf8(dir) + QStringLiteral("/crop_tool.png"));
  }
  search->close();
  tool->close();
}

// The panel's own feedback: a number box read otherwise than typed is framed
// in red with a tooltip; saving, loading, starting and stopping are confirmed
// on the status line and noted in the saved log; a long status line wraps.
TEST(PracticeGame, ThePanelConfirmsWhatThePlayerDid) {
  shell::ControlPanelWindow& w = Program().Panel();
  auto* box = w.findChild<QLineEdit*>("编辑框18");
  ASSERT_NE(box, nullptr);
  box->setText("ten");
  EXPECT_EQ(box->property("numberMark").toString(), QStringLiteral("不是数字，读作 0"));
  EXPECT_TRUE(box->toolTip().contains(QStringLiteral("读作 0"))) << box->toolTip().toStdString();
  EXPECT_EQ(w.Text("编辑框18"), "ten") << "what was typed stays";
  const QImage framed = box->grab().toImage();
  EXPECT_EQ(QColor(framed.pixel(0, framed.height() / 2)), QColor(0xe0, 0, 0)) << "a red frame";
  box->setText("3");
  EXPECT_TRUE(box->toolTip().isEmpty());
  EXPECT_NE(QColor(box->grab().toImage().pixel(0, framed.height() / 2)), QColor(0xe0, 0, 0));
  box->setText("");

  auto saved_log = [] {
    std::ifstream file(Program().SavedLog().TodaysFile());
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  };
  w.findChild<QAbstractButton*>("按钮9")->click();
  EXPECT_TRUE(w.StatusLine().contains(QStringLiteral("已保存 56 项设置到 "))) << w.StatusLine().toStdString();
  w.findChild<QAbstractButton*>("按钮10")->click();
  EXPECT_TRUE(w.StatusLine().contains(QStringLiteral("读取 56 项设置"))) << w.StatusLine().toStdString();
  w.SetChecked("选择框2", false);
  w.findChild<QAbstractButton*>("按钮1")->click();
  w.findChild<QAbstractButton*>("按钮1")->click();
  const std::string log = saved_log();
  for (const char* note : {"[note] 已保存 56 项设置到 ", "[note] 已从 ", "[note] 开始运行，勾选的任务：",
                           "[note] 停止运行，已完成 "})
    EXPECT_NE(log.find(note), std::string::npos) << note;

  auto* line = w.findChild<QLabel*>("状态栏");
  const int width = w.width();
  w.SetStatusLine(std::string(60, 'x') + " | 金矿 停在“打开金矿地图” 已 5分20秒 " + std::string(40, 'y') +
                  "卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住卡住");
  QApplication::processEvents();
  EXPECT_EQ(w.width(), width) << "the panel keeps its width";
  EXPECT_LE(line->geometry().right(), w.width());
  EXPECT_GT(line->heightForWidth(line->width()), line->fontMetrics().height() * 3 / 2) << "wrapped";
}

// A capture right after a click waits for the frame the click brought: the
// search answers for the screen now shown, never the one before the click.
TEST(PracticeGame, ASearchRightAfterAClickSeesTheFrameTheClickBrought) {
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  screen::GameScreen& screen = Program().Screen();
  const game::SearchRegion window = screen.WindowRegion();
  const auto frame_waits = Program().Windows().FrameWaits();
  for (int round = 0; round < 5; ++round) {
    std::optional<game::GamePoint> resources, ship_after, close;
    screen_test::OnWorker([&] {
      resources = screen.FindLabel("资源", game::Colour::Any(), {1, 450, 400, 60}, game::ScanOrder::kTopDown);
      if (!resources) return;
      screen.LeftClick(*resources);
      ship_after = screen.FindLabel("主船", game::Colour::Any(), window, game::ScanOrder::kTopDown);  // the main screen's, gone with the click
    });
    ASSERT_TRUE(resources) << "round " << round << ": " << game.State();
    EXPECT_FALSE(ship_after) << "round " << round << ": answered from the frame before the click";
    EXPECT_TRUE(WaitFor([&] { return game.State().find("\"screen\":\"mine_map\"") != std::string::npos; }, 5000));
    // Back to the main screen for the next round.
    screen_test::OnWorker([&] {
      close = screen.FindPicture("CloseButton", window, game::ScanOrder::kBottomUp);
      if (close) screen.LeftClick(*close);
    });
    ASSERT_TRUE(close);
    ASSERT_TRUE(WaitFor([&] { return game.State().find("\"screen\":\"main\"") != std::string::npos; }, 5000));
  }
  const auto waits = Program().Windows().FrameWaits();
  screen_test::Measure("capture after input: %lld waits, %.1f ms in all, %lld reached the bound",
                       static_cast<long long>(waits.waits - frame_waits.waits), waits.ms - frame_waits.ms,
                       static_cast<long long>(waits.bounded - frame_waits.bounded));
}

// What the player sees of a run: the status line names the game window; the
// search view draws the searched regions (red: not found, green: found) and
// the point found (yellow) on the capture and saves it as a PNG; when the
// game browser closes, the status line and the saved log say so, and the
// next browser opened is bound without 按钮5.
TEST(PracticeGame, StatusLineSearchViewAndALostGame) {
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  shell::ControlPanelWindow& w = game.Panel();
  ASSERT_TRUE(WaitFor([&] { return w.StatusLine().contains(QStringLiteral("游戏窗口 1000×600")); }, 3000))
      << w.StatusLine().toStdString();
  EXPECT_TRUE(w.StatusLine().startsWith(QStringLiteral("已停止 | 已完成 ")));

  std::optional<game::GamePoint> missed, ship;
  screen_test::OnWorker([&] {
    screen::GameScreen& screen = Program().Screen();
    missed = screen.FindLabel("确定", game::Colour::Any(), {100, 100, 200, 50}, game::ScanOrder::kTopDown);
    ship = screen.FindLabel("主船", game::Colour::Rgb(255, 237, 136), screen.WindowRegion(), game::ScanOrder::kBottomUp);
  });
  ASSERT_FALSE(missed);
  ASSERT_TRUE(ship);
  shell::SearchView* view = Program().OpenSearchView();
  ASSERT_TRUE(WaitFor([&] { return view->Canvas()->Capture() && view->Canvas()->Capture()->pixels.width == 1000; }, 3000));
  const QImage drawn = view->Canvas()->grab().toImage();
  ASSERT_EQ(drawn.size(), QSize(1000, 600));
  auto colour = [&](int x, int y) { return QColor(drawn.pixel(x, y)); };
  EXPECT_EQ(colour(99, 120), QColor(255, 0, 0)) << "the left edge of the region where 确定 was not found";
  EXPECT_EQ(colour(200, 148), QColor(255, 0, 0)) << "its bottom edge";
  EXPECT_EQ(colour(0, 300), QColor(0, 255, 0)) << "the whole window, searched for 主船";
  EXPECT_EQ(colour(999, 300), QColor(0, 255, 0));
  EXPECT_EQ(colour(ship->x + 4, ship->y), QColor(255, 255, 0)) << "the cross on the point found";
  EXPECT_EQ(colour(ship->x, ship->y - 4), QColor(255, 255, 0));
  view->findChild<QPushButton*>("保存截图")->click();
  const QString saved = view->Status().mid(QStringLiteral("已保存 ").size());
  EXPECT_EQ(QImage(saved).size(), QSize(1000, 600)) << view->Status().toStdString();
  view->close();

  // The browser closes: noticed within a few seconds, without any button.
  const platform::WindowHandle before = Program().Game().GameWindowHandle;
  CloseBrowser(game.Browser());
  ASSERT_TRUE(WaitFor([&] { return w.StatusLine().contains(QStringLiteral("游戏窗口未找到")); }, 5000))
      << w.StatusLine().toStdString();
  EXPECT_EQ(Program().Game().GameWindowHandle, 0u);
  std::ifstream file(Program().SavedLog().TodaysFile());
  const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("[warning] 游戏窗口已丢失"), std::string::npos) << log;

  // A browser opened again is bound by the search that is already running.
  w.SetChecked("单选框1", true);
  Program().Go(Program().PracticeUrl());
  screen_test::ClosedAtEnd closes(Program().Browser(1));
  EXPECT_TRUE(WaitFor([&] {
    const platform::WindowHandle now = Program().Game().GameWindowHandle;
    return now != 0 && now != before && w.StatusLine().contains(QStringLiteral("游戏窗口 1000×600"));
  }, 30000)) << w.StatusLine().toStdString();
}

TEST(PracticeGame, OneLapOfTheRingWithEveryChoreFromF11BackToTheArena) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  PracticeSession game;
  ASSERT_TRUE(game.Ready());
  shell::ControlPanelWindow& w = game.Panel();
  // Every chore on, in the ring's order, and the line each one starts with.
  const std::vector<std::pair<const char*, const char*>> chores = {
      {"选择框2", "        启动竞技"},  {"选择框1", "        启动强化"},  {"选择框3", "        开启训练"},
      {"选择框5", "        启动科技"},  {"选择框12", "        启动历练"}, {"选择框6", "        启动寻宝"},
      {"选择框13", "        启动船舱"}, {"选择框14", "        启动金矿"}, {"选择框15", "        启动下单"}};
  for (const auto& [box, line] : chores) w.SetChecked(box, true);
  w.SetText("编辑框10", "2");      // two enhancements
  w.SetSelection("组合框2", 9);    // row 1's character "5排2"
  w.SetSelection("组合框3", 1);    // and its equipment "1排2"
  w.SetSelection("组合框12", 5);   // training row 1's partner "3排2"
  w.SetSelection("组合框15", 2);   // "加强训练"
  w.SetSelection("组合框16", 0);   // "1小时"
  w.SetSelection("组合框10", 0);   // research priorities "物理攻击", "生命", "物理攻击"
  w.SetSelection("组合框11", 6);
  w.SetSelection("组合框30", 0);
  w.SetChecked("单选框4", true);   // the treasure hunt refreshes the capes
  w.SetChecked("单选框5", true);   // the gold mine in occupy mode

  // This process's threads and resident memory, as the kernel counts them.
  auto process_use = [] {
    std::pair<int, long> use{0, 0};
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
      for (char line[256]; std::fgets(line, sizeof line, status);) {
        std::sscanf(line, "Threads: %d", &use.first);
        std::sscanf(line, "VmRSS: %ld", &use.second);
      }
      std::fclose(status);
    }
    return use;
  };
  const int lines_before = w.ItemCount("列表框1");
  auto actions = [&] {
    std::vector<std::string> out;
    const auto lines = w.Items("列表框1");
    for (size_t i = lines_before; i < lines.size(); ++i) out.push_back(lines[i].substr(lines[i].find("        ")));
    return out;
  };
  // The lap ends where the trade orders hand over to the arena again.
  auto lapped = [&] {
    const auto a = actions();
    return std::count(a.begin(), a.end(), "        启动竞技") >= 2;
  };
  const auto at_start = process_use();
  QElapsedTimer clock;
  clock.start();
  Exec("xdotool", {"key", "F11"});
  ASSERT_TRUE(WaitFor([&] { return w.Text("按钮1") == "停止"; }, 5000));
  const bool done = WaitFor(lapped, 540000);
  const int64_t lap_ms = clock.elapsed();
  const auto at_end = process_use();
  Exec("xdotool", {"key", "F11"});
  EXPECT_TRUE(WaitFor([&] { return w.Text("按钮1") == "开始"; }, 5000));
  const std::string state = game.State();
  ASSERT_TRUE(done) << "no second \"启动竞技\"; game: " << state;
  screen_test::Measure("one lap %lld ms; threads %d -> %d; resident %ld kB -> %ld kB",
              static_cast<long long>(lap_ms), at_start.first, at_end.first, at_start.second, at_end.second);
  std::printf("practice game: %s\n", state.c_str());

  // Every chore started, in the ring's order, and the lap closed at the arena.
  const auto a = actions();
  size_t from = 0;
  for (const auto& [box, line] : chores) {
    const size_t at = std::find(a.begin() + from, a.end(), line) - a.begin();
    EXPECT_LT(at, a.size()) << line << " after line " << from;
    from = std::min(at + 1, a.size());
  }
  EXPECT_EQ(a.back(), "        启动竞技");
  auto count = [&](const std::string& what) { return PracticeSession::Count(state, what); };
  EXPECT_EQ(count(" 竞技冷却\""), 1u) << "the arena entered once";
  EXPECT_EQ(count(" mine_area_box\""), 3u * 3u) << "three area changes (\"\", \"01\", \"02\"), each a double click";
  EXPECT_EQ(count(" yellow_mine\""), 3u) << "the 黄矿 of area 02, double-clicked";
  EXPECT_EQ(count(" unowned_mine\""), 3u) << "the leftmost unowned mine, double-clicked";
  EXPECT_GE(count(" 占领\""), 1u);
  EXPECT_EQ(count(" 是\""), 1u) << "the unowned mine taken";
  EXPECT_EQ(count(" zero\""), 1u) << "the notice closed";
  EXPECT_EQ(count(" order_tab\""), 1u);
  EXPECT_EQ(count(" 下订单\""), 1u) << "the order placed once";
  EXPECT_EQ(count("key Escape\",\"key Escape\",\"key Escape\"]"), 1u) << "three Escapes after the order, last";
  EXPECT_NE(state.find("\"mines_taken\":1"), std::string::npos);
  EXPECT_NE(state.find("\"orders_placed\":1"), std::string::npos);
  EXPECT_NE(state.find("\"mine_area_box\":\"02\""), std::string::npos) << "the box holds the area last typed";
}


}  // namespace

int main(int argc, char** argv) {
  platform::qt::UseShippedFontConfig(CHENFAN_FONTS_CONF);
  // The player's own pictures go to a folder of the test's, never the real one.
  QTemporaryDir data_home;
  qputenv("XDG_DATA_HOME", data_home.path().toUtf8());
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  screen_test::EndTestProcess(RUN_ALL_TESTS());
}
