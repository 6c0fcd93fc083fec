#include "host/game_window_locator.h"

#include <gtest/gtest.h>

#include "platform/memory/picture_capture.h"
#include "platform/memory/recording_windows.h"
#include "rig.h"

namespace {

struct LocatorRig : testing_rig::Rig {
  platform::memory::RecordingWindows windows{&time};
  platform::memory::PictureCapture capture_platform;
  capture::WindowCapture capture{capture_platform};
  game::GameWindow game_window;
  host::GameWindowLocator locator{panel, time, windows, capture, game_window, log, game};

  void Browser() {
    windows.AddWindow(1, {}, 0, "QQ 聊天");
    windows.AddWindow(2, {}, 0, "晨帆辅助浏览器_1366*768大小");
    windows.AddWindow(3, {}, 2, "", "QWebEngineView");
    windows.AddWindow(4, {}, 3, "GameBoxTab_双鱼座", "Frame");
    windows.AddWindow(5, {}, 4, "", "MacromediaFlashPlayerActiveX");
    windows.AddWindow(6, {}, 3, "", "macromediaflashplayeractivex");  // no tab above it
    windows.AddWindow(7, {}, 1, "", "MacromediaFlashPlayerActiveX");  // in a foreign window
    capture_platform.SetWindow(6, {{{300, 120, 1000, 600}, {300, 120, 1000, 600}, {}, {}}, {}, true});
  }
};

TEST(GameWindowLocator, BindsTheLastFlashWindowOfTheBrowserAndMeasuresIt) {
  LocatorRig rig;
  rig.Browser();
  rig.locator.Start();
  rig.time.RunFor(250);
  EXPECT_EQ(rig.game_window.GameWindowHandle, 6u) << "the last Flash window wins";
  EXPECT_EQ(rig.game_window.BrowserTopWindow, 2u);
  EXPECT_EQ(rig.panel.Items("组合框1"), std::vector<std::string>{"双鱼座"});
  EXPECT_EQ(rig.panel.Selection("组合框1"), 0);
  EXPECT_EQ(rig.panel.WindowTitle(), "晨帆辅助系列_热血海贼王V2.0");
  EXPECT_EQ(rig.panel.Text("标签4"), "1000");
  EXPECT_EQ(rig.panel.Text("标签6"), "600");
  EXPECT_EQ(rig.game_window.Rect().left, 300);
  EXPECT_EQ(rig.time.LiveThreads(), 1) << "only the watch on the bound window";
}

// The browser closes: the game is "not found" within a second and the search
// starts over; a browser opened later is bound without 按钮5, and only one
// watch is left running.
TEST(GameWindowLocator, AClosedBrowserIsNoticedAndTheNextOneIsBound) {
  LocatorRig rig;
  rig.Browser();
  rig.locator.Start();
  rig.time.RunFor(250);
  ASSERT_EQ(rig.game_window.GameWindowHandle, 6u);
  for (platform::WindowHandle w : {6, 5, 4, 3, 2}) rig.windows.Destroy(w);
  rig.time.RunFor(1000);
  EXPECT_EQ(rig.game_window.GameWindowHandle, 0u);
  rig.time.RunFor(3000);
  EXPECT_EQ(rig.game_window.GameWindowHandle, 0u);
  EXPECT_EQ(rig.panel.WindowTitle().find("请先进入游戏后启动辅助") != std::string::npos, true);

  rig.windows.AddWindow(12, {}, 0, "晨帆辅助浏览器_1366*768大小");
  rig.windows.AddWindow(15, {}, 12, "", "MacromediaFlashPlayerActiveX");
  rig.capture_platform.SetWindow(15, {{{0, 0, 800, 500}, {0, 0, 800, 500}, {}, {}}, {}, true});
  rig.time.RunFor(450);  // the next look, then the 200 ms pause before the title comes back
  EXPECT_EQ(rig.game_window.GameWindowHandle, 15u);
  EXPECT_EQ(rig.game_window.BrowserTopWindow, 12u);
  EXPECT_EQ(rig.panel.Text("标签4"), "800");
  EXPECT_EQ(rig.panel.WindowTitle(), "晨帆辅助系列_热血海贼王V2.0");
  EXPECT_EQ(rig.time.LiveThreads(), 1);
  // 按钮5 while bound: the old watch ends, the new search binds and watches.
  rig.locator.OnReactivate();
  rig.time.RunFor(1250);
  EXPECT_EQ(rig.game_window.GameWindowHandle, 15u);
  EXPECT_EQ(rig.time.LiveThreads(), 1);
}

// A profile's program: every title the locator gives the panel ends with the profile's name.
TEST(GameWindowLocator, AProfilesPanelTitlesEndWithItsName) {
  LocatorRig rig;
  rig.locator.SetTitleSuffix(" - 小号");
  rig.locator.Start();
  rig.time.RunFor(450);
  EXPECT_EQ(rig.panel.WindowTitle(), ">>请先进入游戏后启动辅助 - 小号");
  rig.Browser();
  rig.time.RunFor(450);
  EXPECT_EQ(rig.panel.WindowTitle(), "晨帆辅助系列_热血海贼王V2.0 - 小号");
  rig.locator.OnReactivate();
  EXPECT_EQ(rig.panel.WindowTitle(), "等待开启游戏 - 小号");
  rig.time.RunFor(1250);
}

TEST(GameWindowLocator, WithoutAGameTheTitleAnimatesEvery200Ms) {
  LocatorRig rig;
  rig.windows.AddWindow(1, {}, 0, "晨帆辅助浏览器_1024*768大小");
  rig.locator.Start();
  rig.time.RunFor(2050);
  const auto titles = rig.panel.TitleHistory();
  ASSERT_EQ(titles.size(), 10u);
  for (size_t i = 0; i < titles.size(); ++i)
    EXPECT_EQ(titles[i], std::string((i + 1) % 8, '>') + "请先进入游戏后启动辅助") << i;
  EXPECT_EQ(rig.game_window.GameWindowHandle, 0u);
  EXPECT_EQ(rig.time.LiveThreads(), 1) << "still searching";
}

TEST(GameWindowLocator, ReactivateAndBindingTest) {
  LocatorRig rig;
  rig.locator.OnBindingTest();
  EXPECT_EQ(rig.Actions(), std::vector<std::string>{"        请在主城激活"});
  EXPECT_EQ(rig.panel.Selection("列表框1"), -1) << "no selection update";
  rig.game.visible = {"主船"};
  rig.locator.OnBindingTest();
  EXPECT_EQ(rig.Actions().back(), "        已激活");
  EXPECT_EQ(rig.game.calls.back(), "click 10,20");

  rig.Browser();
  rig.game_window.GameWindowHandle = 99;
  rig.locator.OnReactivate();
  EXPECT_EQ(rig.time.TickCount(), 1000);
  EXPECT_EQ(rig.panel.TitleHistory().front(), "等待开启游戏");
  rig.time.RunFor(250);
  EXPECT_EQ(rig.game_window.GameWindowHandle, 6u);
}

}  // namespace
