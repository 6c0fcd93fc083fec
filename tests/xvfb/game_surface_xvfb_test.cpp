// A game surface in a real web view, as the program treats it: its pixels are
// captured, and clicks, keys and typed text posted with the background input
// object reach it, while its window is plainly shown, covered by another
// program's window, and moved off screen; the real pointer stays put; and
// chores capturing while the UI thread captures too never bring the program
// to a stop. The surface is a page that draws itself, and a Flash movie
// (tests/movies/InputEvents.hx) played by Ruffle, as the game is.
#include <gtest/gtest.h>

#include "screen_test_support.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "host/ruffle_script.h"
#include "host/ruffle_server.h"
#include "input/background_input.h"
#include "platform/qt/qt_capture.h"
#include "platform/qt/qt_time_threads.h"
#include "capture/window_capture.h"
#include "platform/qt/qt_windows.h"

namespace {

using screen_test::Exec;
using screen_test::OnWorker;
using screen_test::Pause;
using screen_test::WaitFor;

// Both surfaces report the same lines to the console: "mousedown X,Y",
// "mouseup X,Y", "click X,Y", "dblclick X,Y", "keydown KEY" (the DOM's key
// names, " shift" / " ctrl" added), "value TEXT" (the text box at 500..699,
// 400..429); and a red box (200,40,40) at 100..149, 100..129.
const char* kPage = R"page(<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body style="margin:0;width:800px;height:600px;background:#dde">
<input id="field" style="position:absolute;left:500px;top:400px;width:200px;height:30px">
<div style="position:absolute;left:100px;top:100px;width:50px;height:30px;background:rgb(200,40,40)"></div>
<script>
for (const t of ['mousedown', 'mouseup', 'click', 'dblclick'])
  document.addEventListener(t, e => console.log(t + ' ' + e.clientX + ',' + e.clientY +
      (t === 'dblclick' && e.detail === 2 ? '' : (e.detail > 1 ? ' x' + e.detail : ''))));
document.addEventListener('keydown', e => console.log('keydown ' + e.key + (e.shiftKey ? ' shift' : '') + (e.ctrlKey ? ' ctrl' : '')));
document.addEventListener('wheel', e => console.log('wheel ' + e.deltaY));
document.getElementById('field').addEventListener('input', e => console.log('value ' + e.target.value));
console.log('ready');
</script></body></html>)page";

// The Flash movie's page: the movie fills it and reports through inputReport.
const char* kMoviePage = R"page(<!DOCTYPE html><html><head><meta charset="utf-8">
<script>window.inputReport = line => console.log(line);</script></head>
<body style="margin:0;width:800px;height:600px;overflow:hidden">
<embed src="input_events.swf" width="800" height="600" allowScriptAccess="always"
       style="position:absolute;left:0;top:0">
</body></html>)page";

enum class Surface { kPage, kFlashMovie };

class RecordingPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;
  std::vector<std::string> lines;
  bool Saw(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                const QString&) override {
    lines.push_back(message.toStdString());
  }
};

// One posted input and the lines it must bring.
struct InputCase {
  const char* what;
  std::function<void(input::BackgroundInput&, platform::WindowHandle)> post;
  std::vector<std::string> lines;
};

void Click(input::BackgroundInput& in, platform::WindowHandle w, int x, int y) { in.LeftClick(w, {x, y}, 0); }
void Key(input::BackgroundInput& in, platform::WindowHandle w, int key, int modifiers = 0) {
  in.KeyPress(w, key, modifiers);
}

// In order: a key before any click (the surface must take keys without being
// clicked first, as a game window does), clicks at the corners and the
// centre, a double click, keys, and text typed into the text box.
std::vector<InputCase> InputCases(Surface surface) {
  std::vector<InputCase> cases = {
      {"a key before any click", [](auto& in, auto w) { Key(in, w, 0x1B); }, {"keydown Escape"}},
  };
  // Ruffle drops the mouse events of the movie's leftmost pixel column, so
  // the left corners are taken one pixel in.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {799, 0}, {1, 599}, {799, 599}, {300, 200}}) {
    const std::string at = std::to_string(x) + "," + std::to_string(y);
    cases.push_back({"a click", [x, y](auto& in, auto w) { Click(in, w, x, y); },
                     {"mousedown " + at, "mouseup " + at, "click " + at}});
  }
  cases.push_back({"a double click", [](auto& in, auto w) { in.LeftDoubleClick(w, {310, 210}, 0); },
                   {"click 310,210", "dblclick 310,210"}});
  cases.push_back({"keys", [](auto& in, auto w) {
                     for (int key : {0x0D, 0x1B, 0x25, 0x26, 0x27, 0x28, 0x51}) Key(in, w, key);
                     Key(in, w, 0x41, input::kShift);
                   },
                   {"keydown Enter", "keydown Escape", "keydown ArrowLeft", "keydown ArrowUp", "keydown ArrowRight",
                    "keydown ArrowDown", "keydown q",
                    // Ruffle takes Shift as held only from a Shift key of its own;
                    // the shifted letter arrives.
                    surface == Surface::kPage ? "keydown A shift" : "keydown A"}});
  cases.push_back({"typed text", [](auto& in, auto w) {
                     in.LeftClick(w, {600, 415}, 0);  // into the text box
                     in.SendText(w, "你好abc");
                   },
                   {"value 你好abc"}});
  return cases;
}

class GameSurface : public ::testing::TestWithParam<Surface> {
 protected:
  void SetUp() override {
    frame_.setWindowTitle("InputTarget");
    auto* layout = new QVBoxLayout(&frame_);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QWebEngineView(&frame_);
    layout->addWidget(view_);
    frame_.setGeometry(60, 60, 800, 600);
    frame_.show();
    frame_.resize(800, 600);
    if (GetParam() == Surface::kFlashMovie) {
      SCREEN_TEST_NEEDS_RUFFLE();
      SCREEN_TEST_NEEDS_MOVIE("input_events.swf");
      ruffle_ = std::make_unique<host::RuffleServer>(host::RufflePackageDir());
      movies_ = std::make_unique<host::RuffleServer>(QStringLiteral(CHENFAN_MOVIES_DIR));
      ASSERT_TRUE(ruffle_->Start());
      ASSERT_TRUE(movies_->Start());
      host::InstallRuffle(&profile_, ruffle_->BaseUrl());
      page_ = new RecordingPage(&profile_);
      view_->setPage(page_);
      view_->setHtml(QString::fromUtf8(kMoviePage), QUrl(movies_->BaseUrl()));
    } else {
      page_ = new RecordingPage;
      view_->setPage(page_);
      view_->setHtml(QString::fromUtf8(kPage));
    }
    ASSERT_TRUE(WaitFor([&] { return page_->Saw("ready"); }, 60000));
    handle_ = windows_.Register(view_);
  }
  void TearDown() override {
    delete view_;  // before the page and its profile
    delete page_;
  }

  // The surface's red box, seen in a capture of the whole view taken off the
  // UI thread (after a move the engine may take a moment to paint again).
  void CheckCapture() {
    std::optional<recognition::PixelBuffer> pixels;
    auto capture = [&] {
      recognition::CaptureRegion region{1, 1, 800, 600};
      OnWorker([&] { pixels = capture_.CapturePixels(handle_, region); });
      return pixels && pixels->width == 800 && pixels->At(110, 120) == 0xC82828u;
    };
    WaitFor(capture, 10000);
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, 800);
    EXPECT_EQ(pixels->At(110, 120), 0xC82828u) << "inside the box";
    EXPECT_EQ(pixels->At(100, 100), 0xC82828u) << "its corner, at its page position";
    EXPECT_NE(pixels->At(99, 99), 0xC82828u);
  }

  // Everything a chore does, from a worker thread; checked in the surface's
  // report. Cases run a double-click interval apart, so that no two clicks
  // make a double click they did not ask for.
  void ExerciseEverything(const std::string& where) {
    SCOPED_TRACE(where);
    CheckCapture();
    for (const InputCase& c : InputCases(GetParam())) {
      SCOPED_TRACE(c.what);
      page_->lines.clear();
      OnWorker([&] { c.post(input_, handle_); });
      for (const std::string& line : c.lines) {
        EXPECT_TRUE(WaitFor([&] { return page_->Saw(line); }, 5000)) << line;
      }
      if (qEnvironmentVariableIsSet("INPUT_TRACE")) {
        for (const std::string& line : page_->lines) std::printf("%s, %s: %s\n", where.c_str(), c.what, line.c_str());
      }
      if (std::string(c.what) == "a click") {
        EXPECT_FALSE(page_->Saw("dblclick " + c.lines.back().substr(6)));
      }
      Pause(700);  // longer than a double-click interval
    }
    page_->runJavaScript(GetParam() == Surface::kPage ? "document.getElementById('field').value = ''"
                                                      : "document.querySelector('ruffle-embed').clearText()");
  }

  QWidget frame_;
  QWebEngineProfile profile_;  // off the record
  std::unique_ptr<host::RuffleServer> ruffle_, movies_;
  QWebEngineView* view_ = nullptr;
  RecordingPage* page_ = nullptr;
  platform::qt::QtWindows windows_;
  platform::qt::QtTimeThreads time_;
  input::BackgroundInput input_{windows_, time_};
  platform::qt::QtCapture capture_platform_{windows_};
  capture::WindowCapture capture_{capture_platform_};
  platform::WindowHandle handle_ = 0;
};

INSTANTIATE_TEST_SUITE_P(PageAndFlashMovie, GameSurface, ::testing::Values(Surface::kPage, Surface::kFlashMovie),
                         [](const auto& info) { return info.param == Surface::kPage ? "Page" : "FlashMovie"; });

TEST_P(GameSurface, CapturedAndDrivenShownCoveredAndOffScreenWithoutMovingThePointer) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool", "xmessage");
  QCursor::setPos(5, 5);
  Pause(100);
  const QPoint pointer = QCursor::pos();

  ExerciseEverything("shown");

  QProcess cover;
  cover.start("xmessage", {"-title", "Cover", "-geometry", "1000x800+0+0", "covering the page"});
  ASSERT_TRUE(cover.waitForStarted());
  std::string id;
  ASSERT_TRUE(WaitFor([&] { id = Exec("xdotool", {"search", "--name", "^Cover$"}); return !id.empty(); }, 10000));
  Exec("xdotool", {"windowactivate", "--sync", QString::fromStdString(id)});
  ASSERT_EQ(Exec("xdotool", {"getactivewindow", "getwindowname"}), "Cover");
  ExerciseEverything("covered by another program's window");
  EXPECT_EQ(Exec("xdotool", {"getactivewindow", "getwindowname"}), "Cover") << "the focus stays";
  cover.kill();
  cover.waitForFinished();

  frame_.move(-2000, -2000);
  Pause(300);
  ExerciseEverything("off screen at (-2000, -2000)");

  EXPECT_EQ(QCursor::pos(), pointer) << "the real pointer never moved";
}

TEST_P(GameSurface, MessagesToNoWindowOrAGoneWindowAreLost) {
  page_->lines.clear();
  OnWorker([&] {
    input_.LeftClick(0, {300, 200}, 0);
    input_.LeftClick(0xDEAD, {300, 200}, 0);
  });
  Pause(500);
  EXPECT_FALSE(page_->Saw("click 300,200"));
}

// Ends the test process with a failure when it is still alive `limit` after
// being made, so a test that stops (a deadlock) fails instead of hanging.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, const char* what)
      : thread_([this, limit, what] {
          std::unique_lock lock(mu_);
          if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
            std::fprintf(stderr, "FAILED: %s did not finish within %lld s\n", what,
                         static_cast<long long>(limit.count()));
            std::_Exit(1);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mu_);
      done_ = true;
    }
    done_cv_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mu_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::thread thread_;
};

// A window that takes 40 ms to draw itself, as a busy game page does.
class SlowWidget : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    QPainter(this).fillRect(rect(), QColor(200, 40, 40));
  }
};

// Two chores capture the game window every 300 ms while the UI thread (the
// binding test) captures it every 200 ms: nobody may wait for the UI thread
// while holding something the UI thread waits for.
TEST(CaptureOnManyThreads, ChoresAndTheUiThreadCaptureAtOnceWithoutStopping) {
  Watchdog watchdog(std::chrono::seconds(45), "capturing on two chores and the UI thread at once");
  QWidget browser;
  auto* game = new SlowWidget;
  game->setParent(&browser);
  game->setGeometry(0, 0, 300, 200);
  browser.setGeometry(60, 60, 300, 200);
  browser.show();
  platform::qt::QtWindows windows;
  platform::qt::QtCapture capture_platform(windows);
  capture::WindowCapture capture(capture_platform);
  const platform::WindowHandle handle = windows.Register(game);

  std::atomic<bool> stop{false};
  std::atomic<int> chore_captures{0}, ui_captures{0}, failures{0}, chores_ended{0};
  auto capture_once = [&] {
    recognition::CaptureRegion region{1, 1, 300, 200};
    const std::optional<recognition::PixelBuffer> pixels = capture.CapturePixels(handle, region);
    if (!pixels || pixels->width != 300 || pixels->At(10, 10) != 0xC82828u) ++failures;
  };
  auto chore = [&] {
    while (!stop) {
      capture_once();
      ++chore_captures;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ++chores_ended;
  };
  std::thread first(chore), second(chore);
  QTimer ui;
  QObject::connect(&ui, &QTimer::timeout, [&] {
    capture_once();
    ++ui_captures;
  });
  ui.start(200);
  const bool finished = WaitFor([&] { return chore_captures >= 60 && ui_captures >= 60; }, 30000);
  ui.stop();
  stop = true;
  WaitFor([&] { return chores_ended == 2; }, 10000);  // a chore may be waiting for the UI thread
  first.join();
  second.join();
  EXPECT_TRUE(finished) << chore_captures << " chore captures, " << ui_captures << " on the UI thread";
  EXPECT_EQ(failures, 0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
