// The real program's control panel on a real X server: its units, its layout,
// unit access from worker threads, and the system-wide F11 hot key pressed by
// another X client while another window has the focus.
#include <gtest/gtest.h>

#include "screen_test_support.h"
#include "program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QWebEngineView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <QWebEngineView>
#include <optional>
#include <thread>

#include "platform/qt/font_setup.h"
#include "host/ruffle_server.h"
#include "platform/memory/fake_tray.h"
#include "platform/memory/recording_sound.h"
#include "platform/memory/virtual_time.h"
#include "shell/qt/application.h"
#include "panel/unit_table.h"

namespace {

using screen_test::Exec;
using screen_test::OnWorker;
using screen_test::Pause;
using screen_test::WaitFor;
using screen_test::Program;
using screen_test::CloseBrowser;

// A capture of `window` taken off the UI thread, as a chore step takes it;
// empty when there is no capture.
recognition::PixelBuffer CaptureAsAStep(platform::WindowHandle window, recognition::CaptureRegion region) {
  std::optional<recognition::PixelBuffer> pixels;
  OnWorker([&] { pixels = Program().Capture().CapturePixels(window, region); });
  return pixels.value_or(recognition::PixelBuffer{});
}


bool KindMatches(QObject* o, panel::UnitKind kind) {
  using K = panel::UnitKind;
  switch (kind) {
    case K::GroupBox: return qobject_cast<QGroupBox*>(o);
    case K::Label: case K::Hyperlink: return qobject_cast<QLabel*>(o);
    case K::Button: return qobject_cast<QPushButton*>(o);
    case K::CheckBox: return qobject_cast<QCheckBox*>(o);
    case K::Radio: return qobject_cast<QRadioButton*>(o);
    case K::Combo: return qobject_cast<QComboBox*>(o);
    case K::Edit: return qobject_cast<QLineEdit*>(o);
    case K::ListBox: return qobject_cast<QListWidget*>(o);
    case K::Timer: return qobject_cast<QTimer*>(o);
    case K::PageControl: return qobject_cast<QTabWidget*>(o);
    case K::PictureBox: case K::DrawingBoard: return qobject_cast<QFrame*>(o);
    case K::WebView: return qobject_cast<QWebEngineView*>(o);
  }
  return false;
}

TEST(Program, ClosingThePanelEndsTheProcessAtOnceWithExitCode0EvenWhileRunning) {
  const QString binary = qEnvironmentVariable("CHENFAN_BINARY");
  ASSERT_FALSE(binary.isEmpty()) << "CHENFAN_BINARY names the program";
  // This runs before the in-process panel exists, so the program under test holds F11.
  QProcess chenfan;
  chenfan.start(binary, {});
  ASSERT_TRUE(chenfan.waitForStarted());
  std::string id;
  ASSERT_TRUE(WaitFor([&] {
    id = Exec("xdotool", {"search", "--pid", QString::number(chenfan.processId()), "--name", "晨帆辅助系列"});
    return !id.empty();
  }, 30000));
  id = id.substr(0, id.find('\n'));
  Exec("xdotool", {"windowactivate", "--sync", QString::fromStdString(id)});
  Exec("xdotool", {"key", "F11"});  // start the run of chores
  Pause(2500);  // the arena driver has ticked and handed over
  // Close it as the player would, with the window manager's close.
  Exec("xdotool", {"key", "alt+F4"});
  ASSERT_TRUE(WaitFor([&] { return chenfan.state() == QProcess::NotRunning; }, 10000));
  EXPECT_EQ(chenfan.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(chenfan.exitCode(), 0);
}

TEST(ControlPanel, ShowsEveryUnitWithItsKindCaptionAndItems) {
  shell::ControlPanelWindow& w = Program().Panel();
  ASSERT_TRUE(WaitFor([&] { return w.isVisible(); }, 5000));
  EXPECT_EQ(w.windowTitle().toStdString(), "晨帆辅助系列_热血海贼王V2.0");
  EXPECT_EQ(w.size(), QSize(555, 503));

  for (const panel::UnitSpec& u : panel::Units()) {
    SCOPED_TRACE(u.name);
    QObject* o = w.findChild<QObject*>(QString::fromUtf8(u.name));
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(KindMatches(o, u.kind)) << "should be a " << panel::KindName(u.kind);
    using K = panel::UnitKind;
    if (u.kind == K::Combo) {
      std::vector<std::string> items(u.items.begin(), u.items.end());
      EXPECT_EQ(w.Items(u.name), items);
      EXPECT_EQ(w.Selection(u.name), -1);
    } else if (u.kind != K::Timer && u.kind != K::ListBox && u.kind != K::WebView &&
               u.kind != K::PageControl) {
      EXPECT_EQ(w.Text(u.name), u.caption);
    }
    if (u.kind == K::Radio || u.kind == K::CheckBox) {
      EXPECT_EQ(w.Checked(u.name), u.selected);
    }
    if (u.kind == K::Timer) {
      EXPECT_EQ(w.TimerInterval(u.name), 0);
    }
  }
  auto* tabs = w.findChild<QTabWidget*>("高级选择夹1");
  ASSERT_EQ(static_cast<size_t>(tabs->count()), panel::Pages().size());
  for (int i = 0; i < tabs->count(); ++i) EXPECT_EQ(tabs->tabText(i).toStdString(), panel::Pages()[i]);
  EXPECT_EQ(w.Selection("高级选择夹1"), 0) << "the first page is selected at start";
}

TEST(ControlPanel, NoCaptionIsClippedOnAnyPage) {
  shell::ControlPanelWindow& w = Program().Panel();
  auto* tabs = w.findChild<QTabWidget*>("高级选择夹1");
  const QString shots = qEnvironmentVariable("PANEL_SCREENSHOTS");
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    Pause(150);
    if (!shots.isEmpty()) w.grab().save(QDir(shots).filePath(QString("page%1.png").arg(page)));
    for (QWidget* child : tabs->currentWidget()->findChildren<QWidget*>()) {
      if (!child->isVisible()) continue;
      auto* label = qobject_cast<QLabel*>(child);
      if (!qobject_cast<QAbstractButton*>(child) && !(label && !label->wordWrap())) continue;
      EXPECT_GE(child->width(), child->sizeHint().width())
          << child->objectName().toStdString() << " on page " << page << " is cut";
      EXPECT_TRUE(tabs->currentWidget()->rect().contains(
          QRect(child->mapTo(tabs->currentWidget(), QPoint(0, 0)), child->size())))
          << child->objectName().toStdString() << " on page " << page << " sticks out";
    }
  }
  for (int i = 0; i < tabs->count(); ++i) {
    EXPECT_GE(tabs->tabBar()->tabRect(i).right(), 0);
    EXPECT_LE(tabs->tabBar()->tabRect(i).right(), tabs->width()) << "tab " << i << " is off the bar";
  }
  tabs->setCurrentIndex(0);
}

TEST(ControlPanel, UnitsAreSafeFromWorkerThreadsAndTheUiThread) {
  shell::ControlPanelWindow& w = Program().Panel();
  const int before = w.ItemCount("列表框1");
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < 200; ++i) {
      w.AddItem("列表框1", "worker " + std::to_string(i));
      w.SetSelection("列表框1", 1000);
      w.SetText("标签32", std::to_string(i));
    }
    done = true;
  });
  for (int i = 0; i < 50; ++i) w.AddItem("列表框1", "ui " + std::to_string(i));  // called on the UI thread
  ASSERT_TRUE(WaitFor([&] { return done.load(); }, 20000));
  worker.join();
  EXPECT_EQ(w.ItemCount("列表框1"), before + 250);
  EXPECT_EQ(w.Text("标签32"), "199");
  w.SetItems("列表框1", {});
  w.SetText("标签32", "0");
}

TEST(ControlPanel, SaveAndLoadButtonsWriteAndReadTheSettingsFile) {
  shell::ControlPanelWindow& w = Program().Panel();
  auto click = [&](const char* unit) { w.findChild<QAbstractButton*>(unit)->click(); };
  w.SetChecked("选择框6", true);
  w.SetText("编辑框3", "海贼王！");
  w.SetSelection("组合框20", 5);
  click("按钮9");
  std::ifstream in(Program().Settings().Path(), std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(file.find("\xBA\xA3\xD4\xF4\xCD\xF5\xA3\xA1\r\n"), std::string::npos) << "GBK, CR LF";

  w.SetChecked("选择框6", false);
  w.SetText("编辑框3", "");
  w.SetSelection("组合框20", -1);
  click("按钮10");
  EXPECT_TRUE(w.Checked("选择框6"));
  EXPECT_EQ(w.Text("编辑框3"), "海贼王！");
  EXPECT_EQ(w.Selection("组合框20"), 5);
}

TEST(LabelCatalog, ALabelDrawnInTheGameFaceIsFoundInACapturedWindow) {
  // A stand-in game surface: "我的排名" drawn 1-bit in green at (300, 200) on a dark ground.
  platform::qt::QtFonts fonts;
  const platform::FontSpec face{"宋体", 12};
  ASSERT_EQ(platform::qt::FontWarning(fonts.Describe(face), 12), "");
  const auto size = *fonts.Measure(face, "我的排名", 0);
  const auto red = *fonts.Draw(face, size.width, size.height, {{"我的排名", 0, 0}}, 0);
  QImage surface(640, 400, QImage::Format_RGB32);
  surface.fill(QColor(20, 30, 40));
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      if (red[size_t(y) * size.width + x] == 0xFF0000) surface.setPixel(300 + x, 200 + y, qRgb(68, 255, 85));
  QLabel game;
  game.setPixmap(QPixmap::fromImage(surface));
  game.setFixedSize(640, 400);
  game.move(-2000, -2000);  // off screen, as the game usually is
  game.show();
  Pause(200);
  game::GameWindow window;
  window.GameWindowHandle = Program().Windows().Register(&game);

  tasks::GameScreen screen(Program().Capture(), Program().Catalog(), Program().Input(), window);
  std::optional<game::GamePoint> at;
  OnWorker([&] { at = screen.FindLabel("我的排名", -1, {1, 1, 640, 400}, 2); });
  ASSERT_TRUE(at);
  const auto& t = Program().Catalog().Glyph("我的排名");
  // The ink's top-left pixel of the drawing is the template's first glyph point.
  EXPECT_NEAR(at->x, 300 + t.elements[0][0] + 2, 2);
  EXPECT_NEAR(at->y, 200 + t.elements[0][1] + 2, 3);
  std::optional<game::GamePoint> none = game::GamePoint{};
  OnWorker([&] { none = screen.FindLabel("竞技冷却", -1, {1, 1, 640, 400}, 2); });
  EXPECT_FALSE(none);
}

TEST(GameBrowser, OpensByGoMovesWithF9AndKeepsNewWindowsInItsView) {
  shell::ControlPanelWindow& w = Program().Panel();
  auto click = [&](const char* unit) { w.findChild<QAbstractButton*>(unit)->click(); };
  auto browsers = [] {
    int n = 0;
    for (QWidget* t : QApplication::topLevelWidgets()) n += t->isVisible() && t->windowTitle().contains("晨帆辅助浏览器");
    return n;
  };
  w.SetText("编辑框5", "data:text/html,<title>game</title><body>game page</body>");
  w.SetChecked("单选框2", true);
  click("按钮2");
  host::GameBrowserWindow* browser = Program().Browser(2);
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(Program().Browser(1), nullptr) << "only the 1366 window";
  EXPECT_EQ(browser->windowTitle().toStdString(), "晨帆辅助浏览器_1366*768大小");
  EXPECT_EQ(browser->size(), QSize(1366, 760));
  EXPECT_EQ(Program().Opened().OpenBrowserKind, 2);
  EXPECT_TRUE(WaitFor([&] { return browser->View()->title() == "game"; }, 20000));
  EXPECT_EQ(browser->findChild<QLineEdit*>("编辑框1")->text().toStdString(), w.Text("编辑框5"));

  Program().Run().OnF9();
  Pause(300);
  // The window manager may keep a corner of it on the screen.
  EXPECT_LT(browser->x(), -1000);
  EXPECT_LT(browser->y(), -500);
  Program().Run().OnF10();
  Pause(300);
  EXPECT_GT(browser->x(), -100);
  click("按钮12");
  EXPECT_EQ(w.Text("按钮12"), "将游戏窗口前台化");
  click("按钮12");
  EXPECT_EQ(w.Text("按钮12"), "将游戏窗口后台化");

  browser->View()->page()->runJavaScript("window.open('http://127.0.0.1:9/next')");
  EXPECT_TRUE(WaitFor([&] { return browser->View()->url().toString() == "http://127.0.0.1:9/next"; }, 10000));
  EXPECT_EQ(browsers(), 1) << "no second window";

  // Hidden to the tray the page keeps rendering: a capture still sees it.
  browser->View()->setHtml("<body style='margin:0;background:rgb(200,40,40)'></body>");
  Pause(1000);
  browser->HideToTray();
  Pause(500);
  EXPECT_FALSE(browser->isVisible() && !browser->testAttribute(Qt::WA_DontShowOnScreen));
  const platform::WindowHandle view = Program().Windows().Register(browser->View());
  auto red = [&] {
    const recognition::PixelBuffer pixels = CaptureAsAStep(view, {1, 1, 100, 100});
    return !pixels.Empty() && pixels.At(50, 50) == 0xC82828u;
  };
  EXPECT_TRUE(WaitFor(red, 10000)) << "the page renders while in the tray";
  browser->RestoreFromTray();
  EXPECT_FALSE(browser->testAttribute(Qt::WA_DontShowOnScreen));

  // Minimised, the page keeps rendering too: a change made meanwhile shows in a capture.
  Pause(500);
  browser->showMinimized();
  Pause(800);
  browser->View()->page()->runJavaScript("document.body.style.background = 'rgb(40,200,40)'");
  auto green = [&] {
    const recognition::PixelBuffer pixels = CaptureAsAStep(view, {1, 1, 100, 100});
    return !pixels.Empty() && pixels.At(50, 50) == 0x28C828u;
  };
  EXPECT_TRUE(WaitFor(green, 10000)) << "the page renders while minimised";
  browser->showNormal();
  CloseBrowser(browser);
}

TEST(GameBrowser, TheLocatorBindsAMovieAndInputLandsOnIt) {
  shell::ControlPanelWindow& w = Program().Panel();
  w.SetText("编辑框5", "data:text/html,<body style='margin:0'><div style='height:120px'></div>"
                       "<embed id=m src='game.swf' style='margin-left:80px;width:400px;height:300px;display:block'>"
                       "<script>document.addEventListener('mousedown',e=>document.title='down '+e.clientX+','+e.clientY)"
                       "</script></body>");
  w.SetChecked("单选框1", true);
  w.findChild<QAbstractButton*>("按钮2")->click();
  host::GameBrowserWindow* browser = Program().Browser(1);
  ASSERT_NE(browser, nullptr);
  ASSERT_TRUE(WaitFor([&] { return Program().Game().GameWindowHandle != 0 && w.Text("标签4") == "400"; }, 20000));
  EXPECT_EQ(w.Text("标签6"), "300");
  EXPECT_EQ(w.WindowTitle(), "晨帆辅助系列_热血海贼王V2.0");
  EXPECT_EQ(w.ItemCount("组合框1"), 0) << "no game tab around the movie";
  const platform::WindowHandle surface = Program().Game().GameWindowHandle;
  EXPECT_EQ(Program().Windows().ClassName(surface), "MacromediaFlashPlayerActiveX");
  std::thread click([&] { Program().Input().LeftClick(surface, {10, 20}, 0); });
  EXPECT_TRUE(WaitFor([&] { return browser->View()->title() == "down 90,140"; }, 10000))
      << browser->View()->title().toStdString();
  click.join();
  CloseBrowser(browser);
}

TEST(ControlPanel, ScreenSaverGuardAndHidingToTheTray) {
  shell::ControlPanelWindow& w = Program().Panel();
  auto timeout = [] {
    const std::string q = Exec("xset", {"q"});
    const auto at = q.find("timeout:");
    return at == std::string::npos ? -1 : std::atoi(q.c_str() + at + 8);
  };
  Exec("xset", {"s", "600"});
  w.findChild<QAbstractButton*>("选择框4")->click();
  EXPECT_EQ(timeout(), 0) << "the X server's screen saver is off";
  EXPECT_NE(w.Items("列表框1").back().find("        成功开启屏幕保护拦截"), std::string::npos);
  w.findChild<QAbstractButton*>("选择框4")->click();
  EXPECT_EQ(timeout(), 600) << "and back as it was";
  EXPECT_NE(w.Items("列表框1").back().find("        已经关闭屏幕保护拦截"), std::string::npos);

  w.findChild<QAbstractButton*>("按钮4")->click();
  EXPECT_FALSE(w.isVisible());
  w.SetText("标签32", "7");  // the hidden panel keeps working
  EXPECT_EQ(w.Text("标签32"), "7");
  w.SetText("标签32", "0");
  w.show();
}

// The Flash test movie (stage 100 x 20: A red x 0..19, B green x 20..59 with
// C blue x 40..59 over it, D cyan x 60..79) in a page served from this machine.
TEST(GameBrowser, AFlashMovieThroughRuffleIsBoundCapturedAndClicked) {
  if (host::RufflePackageDir().isEmpty()) GTEST_SKIP() << "the Ruffle web player is not installed";
  QTemporaryDir site;
  QFile::copy(QString(CHENFAN_SOURCE_DIR) + "/../shared/testdata/flash/mouse-double-click.swf",
              site.filePath("movie.swf"));
  QFile page(site.filePath("game.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<!DOCTYPE html><html><body style='margin:0'><div style='height:50px'></div>"
             "<embed src='movie.swf' width='100' height='20' style='margin-left:30px'></body></html>");
  page.close();
  host::RuffleServer server(site.path());
  ASSERT_TRUE(server.Start());

  shell::ControlPanelWindow& w = Program().Panel();
  const bool stale = Program().Game().GameWindowHandle != 0;  // bound by an earlier test
  w.SetText("编辑框5", (server.BaseUrl() + "game.html").toStdString());
  w.SetChecked("单选框1", true);
  QElapsedTimer go;
  go.start();
  w.findChild<QAbstractButton*>("按钮2")->click();
  host::GameBrowserWindow* browser = Program().Browser(1);
  ASSERT_NE(browser, nullptr);
  if (stale) w.findChild<QAbstractButton*>("按钮5")->click();  // a new search: that window is gone
  ASSERT_TRUE(WaitFor([&] { return Program().Game().GameWindowHandle != 0 && w.Text("标签4") == "100"; }, 30000))
      << w.Text("标签4") << " x " << w.Text("标签6") << " handle " << Program().Game().GameWindowHandle
      << " title " << browser->View()->title().toStdString();
  EXPECT_EQ(w.Text("标签6"), "20");
  if (!stale) std::printf("measure: GO to the locator's bind %lld ms\n", static_cast<long long>(go.elapsed()));
  const platform::WindowHandle surface = Program().Game().GameWindowHandle;

  auto pixel = [&](int x, int y) {
    const recognition::PixelBuffer pixels = CaptureAsAStep(surface, {1, 1, 100, 20});
    return pixels.Empty() ? 0u : pixels.At(y, x);
  };
  ASSERT_TRUE(WaitFor([&] { return pixel(10, 10) == 0xF80000u; }, 30000)) << "rectangle A, red, once the movie runs";
  Pause(500);

  std::thread click([&] { Program().Input().LeftClick(surface, {10, 10}, 0); });
  EXPECT_TRUE(WaitFor([&] { const uint32_t v = pixel(10, 10); return v < 0xE00000u && v > 0x800000u; }, 10000))
      << "a click darkens A";
  click.join();
  Pause(800);
  std::thread twice([&] { Program().Input().LeftDoubleClick(surface, {30, 10}, 0); });
  // Two plain clicks would leave B at 0.64 of its green; a double click takes it to about 0.26.
  EXPECT_TRUE(WaitFor([&] { return ((pixel(30, 10) >> 8) & 0xFF) < 0x80; }, 10000)) << "a double click on B";
  twice.join();
  CloseBrowser(browser);
}

// stage-keys.swf traces the keys its stage receives; the page turns the trace
// of Enter into its title.
TEST(GameBrowser, AFlashMovieReceivesEnter) {
  if (host::RufflePackageDir().isEmpty()) GTEST_SKIP() << "the Ruffle web player is not installed";
  QTemporaryDir site;
  QFile::copy(QString(CHENFAN_SOURCE_DIR) + "/../shared/testdata/flash/stage-keys.swf", site.filePath("keys.swf"));
  QFile page(site.filePath("keys.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<!DOCTYPE html><html><head><script>"
             "window.RufflePlayer = window.RufflePlayer || {};"
             "window.RufflePlayer.config = Object.assign(window.RufflePlayer.config || {}, {logLevel: 'info'});"
             "for (const k of ['log', 'info', 'debug', 'warn']) { const f = console[k];"
             "  console[k] = (...a) => { const t = a.join(' ');"
             "    if (t.includes('Loaded!')) document.title = 'loaded';"
             "    if (t.includes('onKeyDown(13,13)')) document.title = 'enter'; f.apply(console, a); }; }"
             "</script></head><body style='margin:0'><embed src='keys.swf' width='200' height='100'></body></html>");
  page.close();
  host::RuffleServer server(site.path());
  ASSERT_TRUE(server.Start());
  shell::ControlPanelWindow& w = Program().Panel();
  const bool stale = Program().Game().GameWindowHandle != 0;
  w.SetText("编辑框5", (server.BaseUrl() + "keys.html").toStdString());
  w.SetChecked("单选框1", true);
  w.findChild<QAbstractButton*>("按钮2")->click();
  host::GameBrowserWindow* browser = Program().Browser(1);
  ASSERT_NE(browser, nullptr);
  if (stale) w.findChild<QAbstractButton*>("按钮5")->click();
  ASSERT_TRUE(WaitFor([&] { return Program().Game().GameWindowHandle != 0 && w.Text("标签4") == "200"; }, 30000));
  ASSERT_TRUE(WaitFor([&] { return browser->View()->title() == "loaded"; }, 30000));
  const platform::WindowHandle surface = Program().Game().GameWindowHandle;
  browser->move(-2000, -2000);  // off screen, as the chores run it
  std::thread keys([&] {
    Program().Input().LeftClick(surface, {100, 50}, 0);  // the movie takes the keyboard focus
    Program().Time().Sleep(300);
    Program().Input().KeyPress(surface, 0x0D, 0);
  });
  EXPECT_TRUE(WaitFor([&] { return browser->View()->title() == "enter"; }, 10000)) << browser->View()->title().toStdString();
  keys.join();
  CloseBrowser(browser);
}

TEST(GameBrowser, TheAlarmRingsInItsMinuteOnly) {
  platform::memory::VirtualTimeThreads clock({2026, 12, 12, 8, 29, 50});
  platform::memory::RecordingSound sound;
  platform::memory::FakeTray tray;
  host::GameBrowserWindow browser(1, "about:blank", {sound, clock, tray, {}, {}});
  browser.findChild<QCheckBox*>("选择框1")->setChecked(true);
  browser.findChild<QLineEdit*>("编辑框2")->setText("8");
  browser.findChild<QLineEdit*>("编辑框3")->setText("30");
  auto* alarm = browser.findChild<QPushButton*>("按钮3");
  alarm->click();
  EXPECT_EQ(alarm->text().toStdString(), "关闭闹钟");
  EXPECT_EQ(browser.findChild<QTimer*>("时钟1")->interval(), 17000);
  // The checks as the 17 s timer makes them, with the local time moving on.
  std::vector<size_t> rung;
  for (int check = 0; check < 7; ++check) {
    browser.CheckAlarms();
    clock.RunFor(17000);
    rung.push_back(sound.WavCount());
  }
  // 8:29:50 no; 8:30:07, :24, :41, :58 yes; 8:31:15 and later no.
  EXPECT_EQ(rung, (std::vector<size_t>{0, 1, 2, 3, 4, 4, 4}));
  alarm->click();
  EXPECT_FALSE(browser.findChild<QTimer*>("时钟1")->isActive());
  clock.Shutdown();
}

// The arena run end to end on the practice game, off screen by F9, started
// by F11 from another X client.
TEST(HotKeys, F11FromAnotherClientTogglesTheRunWhileAnotherWindowHasTheFocus) {
  shell::ControlPanelWindow& w = Program().Panel();
  ASSERT_NE(Program().Run().HotKeyResults()[2], 0) << "F11 could not be taken";
  QProcess other;
  other.start("xmessage", {"-title", "OtherWindow", "another program has the focus"});
  ASSERT_TRUE(other.waitForStarted());
  std::string id;
  ASSERT_TRUE(WaitFor([&] { id = Exec("xdotool", {"search", "--name", "OtherWindow"}); return !id.empty(); }, 10000));
  Exec("xdotool", {"windowactivate", "--sync", QString::fromStdString(id)});
  ASSERT_EQ(Exec("xdotool", {"getactivewindow", "getwindowname"}), "OtherWindow");

  Exec("xdotool", {"key", "F11"});
  EXPECT_TRUE(WaitFor([&] { return w.Text("按钮1") == "停止"; }, 10000));
  EXPECT_EQ(Exec("xdotool", {"getactivewindow", "getwindowname"}), "OtherWindow");
  const auto lines = w.Items("列表框1");
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("        跳过竞技"), std::string::npos);

  Exec("xdotool", {"key", "F11"});
  EXPECT_TRUE(WaitFor([&] { return w.Text("按钮1") == "开始"; }, 10000));
  other.kill();
  other.waitForFinished();
}

}  // namespace

int main(int argc, char** argv) {
  platform::qt::UseShippedFontConfig(CHENFAN_FONTS_CONF);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
