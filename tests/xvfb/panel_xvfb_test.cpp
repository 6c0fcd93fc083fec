// The real program's control panel on a real X server: its units, its layout,
// unit access from worker threads, the tray and what closes the program, the
// game browser, and the system-wide F11 hot key pressed by another X client
// while another window has the focus.
#include <gtest/gtest.h>

#include "screen_test_support.h"
#include "program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusError>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "host/ruffle_server.h"
#include "panel/unit_table.h"
#include "platform/memory/fake_tray.h"
#include "platform/memory/recording_sound.h"
#include "platform/memory/virtual_time.h"
#include "platform/qt/font_setup.h"
#include "shell/qt/application.h"

namespace {

using screen_test::BoundAnew;
using screen_test::ClosedAtEnd;
using screen_test::CloseBrowser;
using screen_test::CopyMovie;
using screen_test::Exec;
using screen_test::OnWorker;
using screen_test::OpenGameBrowser;
using screen_test::Program;
using screen_test::WaitFor;

// The line the log gets when a window is minimised for want of a tray.
constexpr const char* kNoTrayLine = "桌面没有系统托盘，窗口已最小化到任务栏";

// A capture of `window` taken off the UI thread, as a chore step takes it;
// empty when there is no capture.
recognition::PixelBuffer CaptureAsAStep(platform::WindowHandle window, recognition::CaptureRegion region) {
  std::optional<recognition::PixelBuffer> pixels;
  OnWorker([&] { pixels = Program().Capture().CapturePixels(window, region); });
  return pixels.value_or(recognition::PixelBuffer{});
}

// The colour at (x, y) of the registered window `handle`, as a chore sees it.
uint32_t ViewPixel(platform::WindowHandle handle, int x, int y) {
  const recognition::PixelBuffer pixels = CaptureAsAStep(handle, {1, 1, 100, 100});
  return pixels.Empty() ? 0u : pixels.At(y, x);
}

// Whether the newest line of the activity log ends with `action`.
bool LastLogLineIs(shell::ControlPanelWindow& panel, const std::string& action) {
  const std::vector<std::string> lines = panel.Items("列表框1");
  return !lines.empty() && lines.back().size() >= action.size() &&
         lines.back().compare(lines.back().size() - action.size(), action.size(), action) == 0;
}

// Lets the engine forget a click, so that the next press starts a new click count.
void WaitOutTheDoubleClickInterval(const QElapsedTimer& since_click) {
  WaitFor([&] { return since_click.elapsed() > QApplication::doubleClickInterval() + 100; }, 5000);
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

// ---------------------------------------------------------------------------
// The program in a process of its own.

// Another process for one test, killed at the end of the test if still running.
class OtherProgram {
 public:
  OtherProgram(const QString& program, const QStringList& args) {
    process_.start(program, args);
    if (process_.waitForStarted()) pid_ = process_.processId();
  }
  ~OtherProgram() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(5000);
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  QProcess& Process() { return process_; }
  bool Running() const { return process_.state() != QProcess::NotRunning; }

  // Everything it wrote to standard output / standard error so far.
  const std::string& Output() {
    output_ += process_.readAllStandardOutput().toStdString();
    return output_;
  }
  const std::string& Errors() {
    errors_ += process_.readAllStandardError().toStdString();
    return errors_;
  }

  // The X ids of its visible top-level windows; none once it has ended.
  // (xdotool's search matches any of its conditions unless told --all.)
  std::vector<std::string> VisibleWindows() {
    if (pid_ <= 0 || !Running()) return {};
    const QString ids = QString::fromStdString(
        Exec("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(pid_), "--name", "."}));
    std::vector<std::string> out;
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) out.push_back(id.toStdString());
    return out;
  }

  // The X id of its first visible top-level window whose name contains one
  // of `names`; "" when there is none.
  std::string Window(std::initializer_list<const char*> names) {
    for (const std::string& id : VisibleWindows()) {
      const std::string name = Exec("xdotool", {"getwindowname", QString::fromStdString(id)});
      for (const char* part : names) {
        if (name.find(part) != std::string::npos) return id;
      }
    }
    return {};
  }

  bool Shows(const std::string& window) {
    const std::vector<std::string> windows = VisibleWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
  }

  // Whether it ended normally with exit code 0.
  bool EndedWithExitCode0() const {
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
  }

 private:
  QProcess process_;
  qint64 pid_ = 0;
  std::string output_, errors_;
};

// Asks the window manager to close the X window `window` (defined at the end of the file).
bool SendCloseRequest(unsigned long window);

// Closes an X window as the player would, with the window manager's close
// (as its title bar's close button does), whichever window has the focus.
testing::AssertionResult CloseAsThePlayerWould(const std::string& window) {
  bool number = false;
  const unsigned long id = QString::fromStdString(window).toULong(&number);
  if (!number || id == 0) return testing::AssertionFailure() << "no window to close: \"" << window << "\"";
  if (!SendCloseRequest(id)) return testing::AssertionFailure() << "the close request could not be sent";
  return testing::AssertionSuccess();
}

// The names the panel's window goes by: its title, and the locator's while it searches.
const std::initializer_list<const char*> kPanelNames = {panel::kPanelTitle, "请先进入游戏后启动辅助"};
const std::initializer_list<const char*> kBrowserNames = {"晨帆辅助浏览器"};

// The real program, as CHENFAN_BINARY names it.
QString ProgramBinary() { return qEnvironmentVariable("CHENFAN_BINARY"); }

// A desktop's status-notifier tray, standing in on the session bus: the
// watcher service with a tray host registered. It takes the icons'
// registrations and clicks an icon as such a tray does (a single click,
// "Activate"; these trays never report a double click).
class StatusNotifierTrayStandIn : public QDBusVirtualObject {
 public:
  StatusNotifierTrayStandIn()
      : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tray stand-in"))) {
    ready_ = bus_.isConnected() && bus_.registerVirtualObject(kPath, this, QDBusConnection::SingleNode) &&
             bus_.registerService(kWatcher);
  }
  ~StatusNotifierTrayStandIn() override {
    bus_.unregisterService(kWatcher);
    bus_.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(bus_.name());
  }

  bool Ready() const { return ready_; }
  // The bus name of the icon registered last; "" when none.
  QString Icon() const { return icon_; }
  void ForgetIcons() { icon_.clear(); }

  // Clicks the icon once; "" when the program answered the click, else the error.
  std::string Click() {
    QDBusMessage click = QDBusMessage::createMethodCall(icon_, QStringLiteral("/StatusNotifierItem"),
                                                        QStringLiteral("org.kde.StatusNotifierItem"),
                                                        QStringLiteral("Activate"));
    click << 10 << 10;
    QDBusPendingCall answer = bus_.asyncCall(click, 10000);
    if (!WaitFor([&] { return answer.isFinished(); }, 12000)) return "no answer";
    return answer.isError() ? (answer.error().name() + ": " + answer.error().message()).toStdString() : "";
  }

  QString introspect(const QString&) const override {
    return QStringLiteral(
        "<interface name=\"org.kde.StatusNotifierWatcher\">"
        "<method name=\"RegisterStatusNotifierItem\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
        "<method name=\"RegisterStatusNotifierHost\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
        "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
        "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
        "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
        "</interface>");
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const QString member = message.member();
    if (member == QStringLiteral("RegisterStatusNotifierItem") && !message.arguments().isEmpty()) {
      const QString item = message.arguments().first().toString();
      // An icon names its bus name, or only its object path on the sender's connection.
      icon_ = item.startsWith('/') ? message.service() : item;
      connection.send(message.createReply());
      return true;
    }
    if (member == QStringLiteral("RegisterStatusNotifierHost")) {
      connection.send(message.createReply());
      return true;
    }
    if (member == QStringLiteral("Get") && message.arguments().size() == 2) {
      const QString property = message.arguments().at(1).toString();
      QVariant value;
      if (property == QStringLiteral("IsStatusNotifierHostRegistered")) value = true;
      if (property == QStringLiteral("ProtocolVersion")) value = 0;
      if (property == QStringLiteral("RegisteredStatusNotifierItems")) value = QStringList(icon_);
      if (!value.isValid()) return false;
      connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
      return true;
    }
    if (member == QStringLiteral("GetAll")) {
      const QVariantMap all{{QStringLiteral("IsStatusNotifierHostRegistered"), true},
                            {QStringLiteral("ProtocolVersion"), 0},
                            {QStringLiteral("RegisteredStatusNotifierItems"), QStringList(icon_)}};
      connection.send(message.createReply(QVariant::fromValue(all)));
      return true;
    }
    return false;
  }

 private:
  static constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";
  static constexpr const char* kPath = "/StatusNotifierWatcher";
  QDBusConnection bus_;
  bool ready_ = false;
  QString icon_;
};

// Started with --run-the-program, this test binary is the program for a test
// of its own: it starts the run of chores, says "running" once a driver has
// ticked and handed over, and runs its event loop as main does until the
// panel is closed.
int RunTheProgram() {
  shell::ControlPanelWindow& w = Program().Panel();
  if (!WaitFor([&] { return w.isVisible(); }, 10000)) return 2;
  const int lines = w.ItemCount("列表框1");
  w.findChild<QAbstractButton*>("按钮1")->click();
  if (!WaitFor([&] { return w.Text("按钮1") == "停止" && w.ItemCount("列表框1") > lines; }, 20000)) return 2;
  std::printf("running\n");
  std::fflush(stdout);
  QApplication::exec();
  std::printf("the event loop ended\n");
  return 3;
}

TEST(Program, ClosingThePanelEndsTheProcessAtOnceWithExitCode0EvenWhileRunning) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  OtherProgram program(QCoreApplication::applicationFilePath(), {"--run-the-program"});
  ASSERT_TRUE(WaitFor([&] { return program.Output().find("running") != std::string::npos || !program.Running(); },
                      60000))
      << program.Output();
  ASSERT_TRUE(program.Running()) << "the run did not start: " << program.Output();
  std::string panel_id;
  ASSERT_TRUE(WaitFor([&] { return !(panel_id = program.Window(kPanelNames)).empty(); }, 10000));
  ASSERT_TRUE(CloseAsThePlayerWould(panel_id));
  ASSERT_TRUE(WaitFor([&] { return !program.Running(); }, 10000)) << "still running after its panel closed";
  EXPECT_TRUE(program.EndedWithExitCode0()) << program.Process().exitCode() << " " << program.Output();
}

// The panel in the tray, a game browser and the notice box open: closing the
// browser and the box leaves the program running, a click on the tray icon
// brings the panel back (single clicks only on this tray), and closing the
// panel ends the program. Each of the two is closed last once.
TEST(Program, OnlyClosingThePanelEndsItEvenWithThePanelInTheTray) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  SCREEN_TEST_NEEDS(!ProgramBinary().isEmpty(), "CHENFAN_BINARY does not name the program");
  SCREEN_TEST_NEEDS(QDBusConnection::sessionBus().isConnected(),
                    "no D-Bus session bus (tests/xvfb/run.sh starts one with dbus-daemon)");
  StatusNotifierTrayStandIn tray;
  ASSERT_TRUE(tray.Ready()) << "the tray's watcher service could not be registered";
  for (const bool box_last : {false, true}) {
    SCOPED_TRACE(box_last ? "the notice box closed last" : "the game browser closed last");
    tray.ForgetIcons();
    // The notice address refuses the connection, so the notice box shows.
    OtherProgram program(ProgramBinary(), {"--notice-url", "http://127.0.0.1:9/", "--go",
                                           "data:text/html,<title>game</title><body>game page</body>"});
    std::string browser, box, panel_id;
    ASSERT_TRUE(WaitFor([&] {
      browser = program.Window(kBrowserNames);
      box = program.Window({"无法连接服务器"});
      return !browser.empty() && !box.empty() && !program.Window(kPanelNames).empty();
    }, 60000)) << "browser " << browser << ", box " << box << "; " << program.Errors();

    // The browser's 按钮2: "呼出辅助", then "隐藏辅助" puts the panel into the tray.
    for (int click = 0; click < 2; ++click) {
      Exec("xdotool", {"mousemove", "--window", QString::fromStdString(browser), "408", "13", "click", "1"});
    }
    ASSERT_TRUE(WaitFor([&] { return program.Window(kPanelNames).empty() && !tray.Icon().isEmpty(); }, 10000))
        << "the panel did not go into the tray";

    for (const std::string& window : box_last ? std::vector{browser, box} : std::vector{box, browser}) {
      ASSERT_TRUE(CloseAsThePlayerWould(window));
      ASSERT_TRUE(WaitFor([&] { return !program.Shows(window); }, 10000));
    }
    EXPECT_EQ(tray.Click(), "") << "a click on the icon " << tray.Icon().toStdString();
    ASSERT_TRUE(WaitFor([&] { return !(panel_id = program.Window(kPanelNames)).empty(); }, 10000))
        << "a single click did not bring the panel back"
        << (program.Running() ? "" : ": the program has ended") << "\n" << program.Errors();
    ASSERT_TRUE(CloseAsThePlayerWould(panel_id));
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); }, 10000));
    EXPECT_TRUE(program.EndedWithExitCode0());
  }
}

TEST(Program, AMissingFontFileIsNamedAndThePracticeGameOpensInTheStandInFace) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  SCREEN_TEST_NEEDS(!ProgramBinary().isEmpty(), "CHENFAN_BINARY does not name the program");
  const std::string missing = "/nonexistent/chenfan-test/simsun.ttc";
  OtherProgram program(ProgramBinary(), {"--font", QString::fromStdString(missing), "--practice"});
  EXPECT_TRUE(WaitFor([&] { return program.Errors().find(missing) != std::string::npos; }, 30000))
      << "standard error does not name the missing file: " << program.Errors();
  ASSERT_TRUE(WaitFor([&] { return !program.Window(kBrowserNames).empty(); }, 30000)) << program.Errors();
  // While the locator searches it rewrites the panel's title every 200 ms; the
  // panel's own title kept for longer means it has bound the practice game.
  std::string panel_id;
  QElapsedTimer steady;
  steady.start();
  EXPECT_TRUE(WaitFor([&] {
    if ((panel_id = program.Window({panel::kPanelTitle})).empty()) steady.restart();
    return steady.elapsed() > 1000;
  }, 60000)) << "the practice game was never found" << (program.Running() ? "" : ", it has ended: ") << program.Errors();
  if (panel_id.empty()) panel_id = program.Window(kPanelNames);
  ASSERT_FALSE(panel_id.empty()) << "the panel is not shown";
  ASSERT_TRUE(CloseAsThePlayerWould(panel_id));
  ASSERT_TRUE(WaitFor([&] { return !program.Running(); }, 10000));
  EXPECT_TRUE(program.EndedWithExitCode0());
}

// ---------------------------------------------------------------------------
// The panel.

TEST(ControlPanel, ShowsEveryUnitWithItsKindCaptionAndItems) {
  // A panel as it is at start.
  shell::ControlPanelWindow w(QUrl(QStringLiteral("about:blank")), {});
  w.show();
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
}

// What the two links at the bottom draw, not the captions they keep.
TEST(ControlPanel, TheLinksShowTheirBuiltInCaptionsFromTheStart) {
  shell::ControlPanelWindow w(QUrl(QStringLiteral("about:blank")), {});
  w.show();
  ASSERT_TRUE(WaitFor([&] { return w.isVisible(); }, 5000));
  for (const panel::UnitSpec& u : panel::Units()) {
    if (u.kind != panel::UnitKind::Hyperlink) continue;
    SCOPED_TRACE(u.name);
    auto* link = w.findChild<QLabel*>(QString::fromUtf8(u.name));
    ASSERT_NE(link, nullptr);
    QTextDocument drawn;
    drawn.setHtml(link->text());
    EXPECT_EQ(drawn.toPlainText().toStdString(), u.caption);
    const QImage shot = link->grab().toImage();
    ASSERT_FALSE(shot.isNull()) << "the link has no size";
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) ink += shot.pixel(x, y) != shot.pixel(0, 0);
    EXPECT_GT(ink, 20) << "nothing is drawn";
  }
}

TEST(ControlPanel, NoCaptionIsClippedOnAnyPage) {
  shell::ControlPanelWindow& w = Program().Panel();
  auto* tabs = w.findChild<QTabWidget*>("高级选择夹1");
  const QString shots = qEnvironmentVariable("PANEL_SCREENSHOTS");
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    ASSERT_TRUE(WaitFor([&] { return tabs->currentWidget()->isVisible(); }, 5000));
    tabs->currentWidget()->layout()->activate();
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

TEST(ControlPanel, TheScreenSaverGuardTurnsTheScreenSaverOffAndBack) {
  SCREEN_TEST_NEEDS_PROGRAMS("xset");
  shell::ControlPanelWindow& w = Program().Panel();
  auto timeout = [] {
    const std::string q = Exec("xset", {"q"});
    const auto at = q.find("timeout:");
    return at == std::string::npos ? -1 : std::atoi(q.c_str() + at + 8);
  };
  Exec("xset", {"s", "600"});
  if (w.Checked("选择框4")) w.SetChecked("选择框4", false);
  w.findChild<QAbstractButton*>("选择框4")->click();
  EXPECT_EQ(timeout(), 0) << "the X server's screen saver is off";
  EXPECT_TRUE(LastLogLineIs(w, "        成功开启屏幕保护拦截"));
  w.findChild<QAbstractButton*>("选择框4")->click();
  EXPECT_EQ(timeout(), 600) << "and back as it was";
  EXPECT_TRUE(LastLogLineIs(w, "        已经关闭屏幕保护拦截"));
}

// Openbox under Xvfb has no notification area: hidden there, a window could
// never be brought back.
TEST(ControlPanel, WithoutATrayThePanelAndTheBrowsersAreMinimisedInsteadAndTheLogSaysSo) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "this test needs a desktop without a tray";
  shell::ControlPanelWindow& w = Program().Panel();
  w.showNormal();
  ASSERT_TRUE(WaitFor([&] { return w.isVisible() && !w.isMinimized(); }, 5000));
  const int lines = w.ItemCount("列表框1");
  w.findChild<QAbstractButton*>("按钮4")->click();
  EXPECT_TRUE(WaitFor([&] { return w.isMinimized(); }, 5000)) << "the panel is minimised";
  EXPECT_TRUE(w.isVisible()) << "not hidden with nothing to bring it back";
  EXPECT_EQ(w.ItemCount("列表框1"), lines + 1) << "one line";
  EXPECT_TRUE(LastLogLineIs(w, kNoTrayLine));
  w.showNormal();
  ASSERT_TRUE(WaitFor([&] { return !w.isMinimized(); }, 5000));

  w.SetChecked("单选框1", true);
  Program().Go("about:blank");
  host::GameBrowserWindow* browser = Program().Browser(1);
  ASSERT_NE(browser, nullptr);
  ClosedAtEnd closed(browser);
  ASSERT_TRUE(WaitFor([&] { return browser->isVisible(); }, 5000));
  w.findChild<QAbstractButton*>("按钮7")->click();
  EXPECT_TRUE(WaitFor([&] { return browser->isMinimized(); }, 5000)) << "the browser is minimised";
  EXPECT_FALSE(browser->InTray());
  EXPECT_TRUE(LastLogLineIs(w, kNoTrayLine));

  // The browser's "呼出辅助" brings the minimised panel back (where there is no
  // task bar either, it is the only way back).
  w.findChild<QAbstractButton*>("按钮4")->click();
  ASSERT_TRUE(WaitFor([&] { return w.isMinimized(); }, 5000));
  auto* call = browser->findChild<QAbstractButton*>("按钮2");
  ASSERT_NE(call, nullptr);
  ASSERT_EQ(call->text().toStdString(), "呼出辅助");
  call->click();
  EXPECT_TRUE(WaitFor([&] { return w.isVisible() && !w.isMinimized(); }, 5000)) << "the panel is back";
  EXPECT_EQ(call->text().toStdString(), "隐藏辅助");

  // The alarm's hour box is a number box too: "ten" is marked as read as 0.
  auto* hour = browser->findChild<QLineEdit*>("编辑框2");
  ASSERT_NE(hour, nullptr);
  hour->setText("ten");
  EXPECT_EQ(hour->property("numberMark").toString(), QStringLiteral("不是数字，读作 0"));
  hour->setText("7");
  EXPECT_TRUE(hour->toolTip().isEmpty());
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
  game.move(-2000, -2000);  // off screen, as the game usually is; it draws itself for the capture
  game.show();
  // The capture places the client area inside the window manager's frame.
  ASSERT_TRUE(WaitFor([&] { return game.frameGeometry().top() < game.geometry().top(); }, 5000));
  game::GameWindow window;
  window.GameWindowHandle = Program().Windows().Register(&game);

  screen::GameScreen screen(Program().Capture(), Program().Catalog(), Program().Input(), window);
  std::optional<game::GamePoint> at;
  OnWorker([&] { at = screen.FindLabel("我的排名", game::Colour::Any(), {1, 1, 640, 400}, game::ScanOrder::kBottomUp); });
  ASSERT_TRUE(at);
  const auto& t = Program().Catalog().Glyph("我的排名");
  // The ink's top-left pixel of the drawing is the template's first glyph point.
  EXPECT_NEAR(at->x, 300 + t.elements[0][0] + 2, 2);
  EXPECT_NEAR(at->y, 200 + t.elements[0][1] + 2, 3);
  std::optional<game::GamePoint> none = game::GamePoint{};
  OnWorker([&] { none = screen.FindLabel("竞技冷却", game::Colour::Any(), {1, 1, 640, 400}, game::ScanOrder::kBottomUp); });
  EXPECT_FALSE(none);
}

// ---------------------------------------------------------------------------
// The game browser.

TEST(GameBrowser, OpensByGoMovesWithF9AndKeepsNewWindowsInItsView) {
  shell::ControlPanelWindow& w = Program().Panel();
  auto click = [&](const char* unit) { w.findChild<QAbstractButton*>(unit)->click(); };
  auto browsers = [] {
    int n = 0;
    for (QWidget* t : QApplication::topLevelWidgets()) n += t->isVisible() && t->windowTitle().contains("晨帆辅助浏览器");
    return n;
  };
  ASSERT_EQ(browsers(), 0) << "no browser is open before";
  w.SetText("编辑框5", "data:text/html,<title>game</title><body>game page</body>");
  w.SetChecked("单选框2", true);
  click("按钮2");
  host::GameBrowserWindow* browser = Program().Browser(2);
  ASSERT_NE(browser, nullptr);
  ClosedAtEnd closed(browser);
  EXPECT_EQ(Program().Browser(1), nullptr) << "only the 1366 window";
  EXPECT_EQ(browser->windowTitle().toStdString(), "晨帆辅助浏览器_1366*768大小");
  EXPECT_EQ(browser->size(), QSize(1366, 760));
  EXPECT_EQ(Program().Opened().OpenBrowserKind, 2);
  EXPECT_TRUE(WaitFor([&] { return browser->View()->title() == "game"; }, 20000));
  EXPECT_EQ(browser->findChild<QLineEdit*>("编辑框1")->text().toStdString(), w.Text("编辑框5"));

  Program().Run().OnF9();
  // The window manager may keep a corner of it on the screen.
  EXPECT_TRUE(WaitFor([&] { return browser->x() < -1000 && browser->y() < -500; }, 5000)) << browser->x();
  Program().Run().OnF10();
  EXPECT_TRUE(WaitFor([&] { return browser->x() > -100; }, 5000)) << browser->x();
  ASSERT_EQ(w.Text("按钮12"), "将游戏窗口后台化");
  click("按钮12");
  EXPECT_EQ(w.Text("按钮12"), "将游戏窗口前台化");
  click("按钮12");
  EXPECT_EQ(w.Text("按钮12"), "将游戏窗口后台化");

  browser->View()->page()->runJavaScript("window.open('http://127.0.0.1:9/next')");
  EXPECT_TRUE(WaitFor([&] { return browser->View()->url().toString() == "http://127.0.0.1:9/next"; }, 10000));
  EXPECT_EQ(browsers(), 1) << "no second window";
}

// Hidden to a tray, then minimised, the page goes on drawing: changes made
// meanwhile show in a capture.
TEST(GameBrowser, InTheTrayOrMinimisedThePageKeepsRendering) {
  platform::memory::FakeTray tray;
  platform::memory::RecordingSound sound;
  auto* browser = new host::GameBrowserWindow(
      1, "data:text/html,<body style='margin:0;background:rgb(200,40,40)'></body>", {sound, Program().Time(), tray, {}, {}});
  ClosedAtEnd closed(browser);
  browser->show();
  const platform::WindowHandle view = Program().Windows().Register(browser->View());
  ASSERT_TRUE(WaitFor([&] { return ViewPixel(view, 50, 50) == 0xC82828u; }, 20000)) << "the page is drawn";

  ASSERT_TRUE(browser->HideToTray());
  EXPECT_TRUE(browser->InTray());
  EXPECT_TRUE(tray.Shown(browser->windowTitle().toStdString()));
  EXPECT_TRUE(browser->testAttribute(Qt::WA_DontShowOnScreen)) << "off the screen";
  browser->View()->page()->runJavaScript("document.body.style.background = 'rgb(40,40,200)'");
  EXPECT_TRUE(WaitFor([&] { return ViewPixel(view, 50, 50) == 0x2828C8u; }, 10000)) << "the page renders in the tray";

  tray.Click(browser->windowTitle().toStdString());
  EXPECT_FALSE(browser->InTray());
  EXPECT_FALSE(browser->testAttribute(Qt::WA_DontShowOnScreen));
  EXPECT_FALSE(tray.Shown(browser->windowTitle().toStdString())) << "the icon goes with the restore";

  ASSERT_TRUE(WaitFor([&] { return browser->isVisible(); }, 5000));
  browser->showMinimized();
  ASSERT_TRUE(WaitFor([&] { return browser->isMinimized(); }, 5000));
  browser->View()->page()->runJavaScript("document.body.style.background = 'rgb(40,200,40)'");
  EXPECT_TRUE(WaitFor([&] { return ViewPixel(view, 50, 50) == 0x28C828u; }, 10000)) << "the page renders minimised";
}

TEST(GameBrowser, ClosedWhileInTheTrayItTakesItsIconAlong) {
  platform::memory::FakeTray tray;
  platform::memory::RecordingSound sound;
  auto* browser = new host::GameBrowserWindow(2, "about:blank", {sound, Program().Time(), tray, {}, {}});
  const std::string title = browser->windowTitle().toStdString();
  browser->show();
  ASSERT_TRUE(browser->HideToTray());
  ASSERT_TRUE(tray.Shown(title));
  CloseBrowser(browser);
  EXPECT_FALSE(tray.Shown(title)) << "a click on the icon left behind would reach a deleted window";
}

TEST(GameBrowser, TheLocatorBindsAMovieAndInputLandsOnIt) {
  shell::ControlPanelWindow& w = Program().Panel();
  platform::WindowHandle before = 0;
  host::GameBrowserWindow* browser = OpenGameBrowser(
      1,
      "data:text/html,<body style='margin:0'><div style='height:120px'></div>"
      "<embed id=m src='game.swf' style='margin-left:80px;width:400px;height:300px;display:block'>"
      "<script>document.addEventListener('mousedown',e=>document.title='down '+e.clientX+','+e.clientY)"
      "</script></body>",
      &before);
  ASSERT_NE(browser, nullptr);
  ClosedAtEnd closed(browser);
  ASSERT_TRUE(WaitFor([&] { return BoundAnew(before, "400"); }, 20000));
  EXPECT_TRUE(WaitFor([&] { return w.Text("标签6") == "300"; }, 5000)) << w.Text("标签6");
  EXPECT_EQ(w.WindowTitle(), "晨帆辅助系列_热血海贼王V2.0");
  EXPECT_EQ(w.ItemCount("组合框1"), 0) << "no game tab around the movie";
  const platform::WindowHandle surface = Program().Game().GameWindowHandle;
  EXPECT_EQ(Program().Windows().ClassName(surface), "MacromediaFlashPlayerActiveX");
  std::thread click([&] { Program().Input().LeftClick(surface, {10, 20}, 0); });
  EXPECT_TRUE(WaitFor([&] { return browser->View()->title() == "down 90,140"; }, 10000))
      << browser->View()->title().toStdString();
  click.join();
}

// The Flash test movie mouse_rectangles.swf (stage 100 x 20: A red x 0..19, B
// green x 20..59 with C blue x 40..59 over it, D cyan x 60..79) in a page
// served from this machine.
TEST(GameBrowser, AFlashMovieThroughRuffleIsBoundCapturedAndClicked) {
  SCREEN_TEST_NEEDS_RUFFLE();
  SCREEN_TEST_NEEDS_MOVIE("mouse_rectangles.swf");
  QTemporaryDir site;
  ASSERT_TRUE(CopyMovie("mouse_rectangles.swf", site.filePath("movie.swf")));
  QFile page(site.filePath("game.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<!DOCTYPE html><html><body style='margin:0'><div style='height:50px'></div>"
             "<embed src='movie.swf' width='100' height='20' style='margin-left:30px'></body></html>");
  page.close();
  host::RuffleServer server(site.path());
  ASSERT_TRUE(server.Start());

  shell::ControlPanelWindow& w = Program().Panel();
  QElapsedTimer go;
  go.start();
  platform::WindowHandle before = 0;
  host::GameBrowserWindow* browser = OpenGameBrowser(1, (server.BaseUrl() + "game.html").toStdString(), &before);
  ASSERT_NE(browser, nullptr);
  ClosedAtEnd closed(browser);
  ASSERT_TRUE(WaitFor([&] { return BoundAnew(before, "100"); }, 30000))
      << w.Text("标签4") << " x " << w.Text("标签6") << " handle " << Program().Game().GameWindowHandle
      << " title " << browser->View()->title().toStdString();
  EXPECT_TRUE(WaitFor([&] { return w.Text("标签6") == "20"; }, 5000)) << w.Text("标签6");
  if (before == 0) screen_test::Measure("GO to the locator's bind %lld ms", static_cast<long long>(go.elapsed()));
  const platform::WindowHandle surface = Program().Game().GameWindowHandle;

  auto pixel = [&](int x, int y) {
    const recognition::PixelBuffer pixels = CaptureAsAStep(surface, {1, 1, 100, 20});
    return pixels.Empty() ? 0u : pixels.At(y, x);
  };
  ASSERT_TRUE(WaitFor([&] { return pixel(10, 10) == 0xF80000u; }, 30000)) << "rectangle A, red, once the movie runs";

  std::thread click([&] { Program().Input().LeftClick(surface, {10, 10}, 0); });
  EXPECT_TRUE(WaitFor([&] { const uint32_t v = pixel(10, 10); return v < 0xE00000u && v > 0x800000u; }, 10000))
      << "a click darkens A";
  click.join();
  QElapsedTimer since_click;
  since_click.start();
  WaitOutTheDoubleClickInterval(since_click);
  std::thread twice([&] { Program().Input().LeftDoubleClick(surface, {30, 10}, 0); });
  // Two plain clicks would leave B at 0.64 of its green; a double click takes it to about 0.26.
  EXPECT_TRUE(WaitFor([&] { return ((pixel(30, 10) >> 8) & 0xFF) < 0x80; }, 10000)) << "a double click on B";
  twice.join();
}

// stage_keys.swf traces the keys its stage receives; the page turns the trace
// of Enter into its title.
TEST(GameBrowser, AFlashMovieReceivesEnter) {
  SCREEN_TEST_NEEDS_RUFFLE();
  SCREEN_TEST_NEEDS_MOVIE("stage_keys.swf");
  QTemporaryDir site;
  ASSERT_TRUE(CopyMovie("stage_keys.swf", site.filePath("keys.swf")));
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
  platform::WindowHandle before = 0;
  host::GameBrowserWindow* browser = OpenGameBrowser(1, (server.BaseUrl() + "keys.html").toStdString(), &before);
  ASSERT_NE(browser, nullptr);
  ClosedAtEnd closed(browser);
  ASSERT_TRUE(WaitFor([&] { return BoundAnew(before, "200"); }, 30000));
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

// ---------------------------------------------------------------------------
// Hot keys.

TEST(HotKeys, F11FromAnotherClientTogglesTheRunWhileAnotherWindowHasTheFocus) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool", "xmessage");
  shell::ControlPanelWindow& w = Program().Panel();
  ASSERT_NE(Program().Run().HotKeyResults()[2], 0) << "F11 could not be taken";
  ASSERT_EQ(w.Text("按钮1"), "开始");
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
  if (app.arguments().contains(QStringLiteral("--run-the-program"))) return RunTheProgram();
  testing::InitGoogleTest(&argc, argv);
  screen_test::EndTestProcess(RUN_ALL_TESTS());
}

// Xlib's macros (None, KeyPress, ...) would clash with the code above.
#include <X11/Xlib.h>

namespace {

bool SendCloseRequest(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = CurrentTime;
  close.xclient.data.l[1] = 2;  // sent on the player's behalf, as a taskbar does
  const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                 SubstructureRedirectMask | SubstructureNotifyMask, &close);
  XCloseDisplay(display);
  return sent != 0;
}

}  // namespace
