// The whole program on the offline practice game: the chores play its screens
// from F11 to their hand-over, and the game records every click and key.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QWebEngineView>
#include <algorithm>

#include "platform/qt/font_setup.h"
#include "program_fixture.h"
#include "screen_test_support.h"

namespace {

using screen_test::CloseBrowser;
using screen_test::Exec;
using screen_test::Program;
using screen_test::WaitFor;

TEST(PracticeGame, TheArenaRunsFromF11ToTheHandOver) {
  shell::ControlPanelWindow& w = Program().Panel();
  const std::string url = Program().PracticeUrl();
  ASSERT_FALSE(url.empty());
  const bool stale = Program().Game().GameWindowHandle != 0;
  w.SetChecked("单选框1", true);
  Program().Go(url);
  host::GameBrowserWindow* browser = Program().Browser(1);
  ASSERT_NE(browser, nullptr);
  if (stale) w.findChild<QAbstractButton*>("按钮5")->click();
  ASSERT_TRUE(WaitFor([&] { return Program().Game().GameWindowHandle != 0 && w.Text("标签4") == "1000"; }, 30000))
      << w.Text("标签4");
  auto state = [&] {
    QString json;
    bool done = false;
    browser->View()->page()->runJavaScript("window.practiceState ? practiceState() : ''", [&](const QVariant& v) {
      json = v.toString();
      done = true;
    });
    WaitFor([&] { return done; }, 5000);
    return json.toStdString();
  };
  ASSERT_TRUE(WaitFor([&] { return state().find("\"ready\":true") != std::string::npos; }, 10000)) << state();
  ASSERT_NE(state().find("\"screen\":\"main\""), std::string::npos);

  // The binding test finds the main screen's "主船" and clicks it.
  const int lines_at_binding = w.ItemCount("列表框1");
  w.findChild<QAbstractButton*>("按钮3")->click();
  ASSERT_TRUE(WaitFor([&] { return w.ItemCount("列表框1") > lines_at_binding; }, 10000));
  EXPECT_NE(w.Items("列表框1").back().find("        已激活"), std::string::npos) << w.Items("列表框1").back();
  EXPECT_TRUE(WaitFor([&] { return state().find(" 主船\"") != std::string::npos; }, 5000)) << state();

  Program().Run().OnF9();
  EXPECT_TRUE(WaitFor([&] { return browser->x() < -500; }, 5000)) << "off screen, but for what the window manager keeps";
  w.SetChecked("选择框2", true);
  w.SetChecked("选择框1", false);
  const int lines_before = w.ItemCount("列表框1");
  Program().Screen().SetTimings(qEnvironmentVariableIsSet("CHENFAN_TIMINGS"));
  QElapsedTimer run;
  run.start();
  Exec("xdotool", {"key", "F11"});
  ASSERT_TRUE(WaitFor([&] { return w.Text("按钮1") == "停止"; }, 5000));
  int64_t closed_at = -1;
  auto actions = [&] {
    std::vector<std::string> out;
    const auto lines = w.Items("列表框1");
    for (size_t i = lines_before; i < lines.size(); ++i) out.push_back(lines[i].substr(lines[i].find("        ")));
    return out;
  };
  ASSERT_TRUE(WaitFor([&] {
    const auto a = actions();
    if (closed_at < 0 && std::find(a.begin(), a.end(), "        关闭打开窗口") != a.end()) closed_at = run.elapsed();
    return std::find(a.begin(), a.end(), "        跳过强化") != a.end();
  }, 60000)) << state();
  Exec("xdotool", {"key", "F11"});
  EXPECT_TRUE(WaitFor([&] { return w.Text("按钮1") == "开始"; }, 5000));
  std::printf("measure: F11 to \"关闭打开窗口\" %lld ms\n", static_cast<long long>(closed_at));

  const auto a = actions();
  EXPECT_EQ(a[0], "        启动竞技");
  auto at = [&](const char* line) { return std::find(a.begin(), a.end(), line) - a.begin(); };
  EXPECT_LT(at("        关闭打开窗口"), at("        跳过强化"));

  const std::string game = state();
  std::printf("practice game: %s\n", game.c_str());
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t p = game.find(what); p != std::string::npos; p = game.find(what, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("竞技冷却\""), 1u) << "the green label clicked once";
  EXPECT_EQ(count(" lowest\""), 1u) << "the first challenge opens the result box";
  EXPECT_EQ(count("click "), 1u + 1u + 3u + 1u + 1u) << "主船, cool-down, three challenges, confirm, close";
  EXPECT_EQ(count("确定\""), 1u);
  EXPECT_EQ(count("key Escape"), 1u);
  EXPECT_EQ(count(" close\""), 1u) << "the close button";
  EXPECT_NE(game.find("\"screen\":\"main\""), std::string::npos);
  w.SetChecked("选择框2", false);
  CloseBrowser(browser);
}

}  // namespace

int main(int argc, char** argv) {
  platform::qt::UseShippedFontConfig(CHENFAN_FONTS_CONF);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
