// The program's windows as the game window's search sees them, for real on
// an X server: the Flash movies of a page as child windows that keep their
// handles while other movies come and go, a widget made where a destroyed one
// lay, top-level windows in their stacking order, and captures and clicks in
// the game's own pixels. Run also with QT_SCALE_FACTOR=2, where widgets
// draw at twice their logical size.
#include <gtest/gtest.h>

#include "screen_test_support.h"

#include <QApplication>
#include <QPainter>
#include <QWebEnginePage>
#include <QWindow>
#include <QWebEngineView>
#include <algorithm>
#include <new>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "host/qt_surface_tracker.h"
#include "input/background_input.h"
#include "platform/qt/qt_capture.h"
#include "platform/qt/qt_time_threads.h"
#include "platform/qt/qt_windows.h"
#include "capture/window_capture.h"

namespace {

using screen_test::Exec;
using screen_test::OnWorker;
using screen_test::WaitFor;

constexpr uint32_t kMask = 0xF8F8F8;

// The scale factor the test runs under.
double ScaleFactor() { return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(); }

// A 1-bit pattern with single pixels and thin lines, in the game's colours:
// what a 12-px label looks like to the search.
bool PatternAt(int x, int y) { return (x * 7 + y * 13) % 5 == 0; }
constexpr QRgb kPatternInk = qRgb(68, 255, 85);
constexpr QRgb kPatternGround = qRgb(16, 32, 48);

// How many pixels of `pixels` (from its corner) differ from the pattern.
int PatternMismatches(const recognition::PixelBuffer& pixels, int width, int height) {
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t want = (PatternAt(x, y) ? kPatternInk : kPatternGround) & kMask;
      if (pixels.At(y, x) != want) ++wrong;
    }
  }
  return wrong;
}

class WindowsTest : public ::testing::Test {
 protected:
  // A capture of `w`, `width` x `height` from its corner, taken off the UI
  // thread as a chore takes it.
  std::optional<recognition::PixelBuffer> CaptureAsAChore(platform::WindowHandle w, int width, int height) {
    std::optional<recognition::PixelBuffer> pixels;
    OnWorker([&] {
      recognition::CaptureRegion region{1, 1, width, height};
      pixels = capture_.CapturePixels(w, region);
    });
    return pixels;
  }

  platform::qt::QtWindows windows_;
  platform::qt::QtTimeThreads time_;
  input::BackgroundInput input_{windows_, time_};
  platform::qt::QtCapture capture_platform_{windows_};
  capture::WindowCapture capture_{capture_platform_};
};

// Widgets made one after another in the same storage, as an allocator may
// place a new web view where a deleted one lay.
class SamePlace {
 public:
  SamePlace() = default;
  SamePlace(const SamePlace&) = delete;
  SamePlace& operator=(const SamePlace&) = delete;
  ~SamePlace() { Clear(); }
  QWidget* Make(QWidget* parent) {
    Clear();
    widget_ = new (storage_) QWidget(parent);
    return widget_;
  }
  void Clear() {
    if (widget_) widget_->~QWidget();
    widget_ = nullptr;
  }

 private:
  alignas(QWidget) unsigned char storage_[sizeof(QWidget)];
  QWidget* widget_ = nullptr;
};

// A game browser closed and opened again may get its web view at the freed
// view's address; its movies must get windows that work.
TEST_F(WindowsTest, AWidgetMadeWhereADestroyedOneLayGetsWindowsOfItsOwn) {
  QWidget top;
  top.setGeometry(100, 100, 300, 200);
  top.show();
  SamePlace place;
  const platform::WindowHandle top_handle = windows_.Register(&top);
  const std::vector<platform::qt::TrackedSurface> movie = {{"movie", {QRectF(10, 10, 50, 40), 1.0}}};

  QWidget* first = place.Make(&top);
  first->setGeometry(0, 0, 200, 100);
  const std::vector<platform::WindowHandle> old = windows_.SetSurfaces(first, movie, host::kFlashWindowClass);
  ASSERT_EQ(old.size(), 1u);
  ASSERT_TRUE(windows_.Exists(old[0]));
  place.Clear();
  EXPECT_FALSE(windows_.Exists(old[0]));

  QWidget* second = place.Make(&top);
  ASSERT_EQ(second, first) << "the same address";
  second->setGeometry(0, 0, 200, 100);
  second->show();
  const std::vector<platform::WindowHandle> now = windows_.SetSurfaces(second, movie, host::kFlashWindowClass);
  ASSERT_EQ(now.size(), 1u);
  EXPECT_NE(now[0], old[0]) << "a handle of the destroyed widget came back";
  EXPECT_TRUE(windows_.Exists(now[0]));
  EXPECT_EQ(windows_.ClassName(now[0]), host::kFlashWindowClass);
  const std::vector<platform::WindowHandle> children = windows_.Descendants(top_handle);
  EXPECT_NE(std::find(children.begin(), children.end(), now[0]), children.end()) << "the search sees it";
  EXPECT_EQ(std::find(children.begin(), children.end(), old[0]), children.end());
  const std::optional<recognition::PixelBuffer> pixels = CaptureAsAChore(now[0], 50, 40);
  EXPECT_TRUE(pixels && !pixels->Empty()) << "it can be captured";
}

// With two browser windows open, the first is the one in front.
TEST_F(WindowsTest, TopLevelWindowsComeFrontToBackAsTheyAreRaised) {
  QWidget a, b;
  a.setWindowTitle("Window A");
  b.setWindowTitle("Window B");
  a.setGeometry(100, 100, 300, 200);
  b.setGeometry(200, 150, 300, 200);
  a.show();
  b.show();
  const platform::WindowHandle ha = windows_.Register(&a);
  const platform::WindowHandle hb = windows_.Register(&b);
  // Whether `front` comes before `back` among the top-level windows.
  auto in_front = [&](platform::WindowHandle front, platform::WindowHandle back) {
    const std::vector<platform::WindowHandle> tops = windows_.TopLevelWindows();
    auto f = std::find(tops.begin(), tops.end(), front);
    auto b = std::find(tops.begin(), tops.end(), back);
    return f != tops.end() && b != tops.end() && f < b;
  };
  for (QWidget* raise : {&a, &b, &a}) {
    Exec("xdotool", {"windowactivate", "--sync", QString::number(raise->winId())});
    const bool a_raised = raise == &a;
    EXPECT_TRUE(WaitFor([&] { return a_raised ? in_front(ha, hb) : in_front(hb, ha); }, 5000))
        << raise->windowTitle().toStdString() << " raised";
  }
}

// A widget that paints a picture at its corner.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QImage picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

 private:
  QImage picture_;
};

// A widget's capture, drawn by itself or copied from the screen, has its
// logical size and its pixels as unscaled.
TEST_F(WindowsTest, AWidgetIsCapturedInItsLogicalPixels) {
  QImage picture(60, 40, QImage::Format_RGB32);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) picture.setPixel(x, y, PatternAt(x, y) ? kPatternInk : kPatternGround);
  }
  QWidget frame;
  auto* widget = new PictureWidget(picture, &frame);
  widget->setGeometry(20, 20, 60, 40);
  frame.setGeometry(100, 100, 200, 120);
  frame.show();
  const platform::WindowHandle handle = windows_.Register(widget);
  EXPECT_DOUBLE_EQ(widget->devicePixelRatioF(), ScaleFactor());
  const std::optional<recognition::PixelBuffer> pixels = CaptureAsAChore(handle, 60, 40);
  ASSERT_TRUE(pixels);
  ASSERT_EQ(pixels->width, 60);
  ASSERT_EQ(pixels->height, 40);
  EXPECT_EQ(PatternMismatches(*pixels, 60, 40), 0) << "of 2400 pixels";

  ASSERT_TRUE(WaitFor([&] { return frame.windowHandle() && frame.windowHandle()->isExposed(); }, 5000));
  const QPoint on_screen = widget->mapToGlobal(QPoint(0, 0));
  std::optional<recognition::PixelBuffer> copied;
  EXPECT_TRUE(WaitFor([&] {
    OnWorker([&] {
      recognition::CaptureRegion region{on_screen.x(), on_screen.y(), 60, 40};
      copied = capture_.CapturePixels(0, region);
    });
    return copied && copied->width == 60 && copied->height == 40 && PatternMismatches(*copied, 60, 40) == 0;
  }, 5000));
  ASSERT_TRUE(copied);
  ASSERT_EQ(copied->width, 60) << "copied from the screen";
  ASSERT_EQ(copied->height, 40);
  EXPECT_EQ(PatternMismatches(*copied, 60, 40), 0) << "of 2400 pixels copied from the screen";
}

class RecordingPage : public QWebEnginePage {
 public:
  std::vector<std::string> lines;
  bool Saw(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                const QString&) override {
    lines.push_back(message.toStdString());
  }
};

// A web view whose page's movies are tracked as the program tracks them.
class TrackedPage : public WindowsTest {
 protected:
  void Open(const char* html) {
    view_.setPage(&page_);
    view_.setGeometry(60, 60, 500, 400);
    view_.show();
    view_handle_ = windows_.Register(&view_);
    new host::SurfaceTracker(&view_, windows_);
    view_.setHtml(QString::fromUtf8(html));
    ASSERT_TRUE(WaitFor([&] { return page_.Saw("ready"); }, 30000));
  }

  // The movies' windows, in the order the search meets them.
  std::vector<platform::WindowHandle> Movies() { return windows_.Descendants(view_handle_); }
  void Run(const char* script) { page_.runJavaScript(QString::fromUtf8(script)); }
  // Whether a movie's window shows `colour` near its corner (the page may
  // take a moment to draw a change its layout already has).
  bool Shows(platform::WindowHandle movie, uint32_t colour) {
    return WaitFor([&] {
      const std::optional<recognition::PixelBuffer> pixels = CaptureAsAChore(movie, 20, 20);
      return pixels && pixels->width == 20 && pixels->At(5, 5) == colour;
    }, 5000);
  }

  RecordingPage page_;
  QWebEngineView view_;
  platform::WindowHandle view_handle_ = 0;
};

const char* kMoviesPage = R"page(<!DOCTYPE html><html><body style="margin:0;background:#fff">
<script>
function movie(id, colour) {
  const o = document.createElement('object');
  o.id = id;
  o.type = 'application/x-test-movie';
  o.width = 120;
  o.height = 60;
  o.style.display = 'block';
  o.innerHTML = '<div style="width:120px;height:60px;background:' + colour + '"></div>';
  return o;
}
document.body.append(movie('a', 'rgb(200,40,40)'), movie('b', 'rgb(40,200,40)'));
document.addEventListener('mousedown', e => {
  const m = e.target.closest('object, ruffle-embed');
  console.log('down ' + (m ? m.id : 'none'));
});
console.log('ready');
</script></body></html>)page";

constexpr uint32_t kRed = 0xC82828 & kMask, kGreen = 0x28C828 & kMask, kBlue = 0x2828C8 & kMask;

TEST_F(TrackedPage, MoviesKeepTheirWindowsWhileOthersComeAndGo) {
  Open(kMoviesPage);
  ASSERT_TRUE(WaitFor([&] { return Movies().size() == 2; }, 10000));
  std::vector<platform::WindowHandle> movies = Movies();
  ASSERT_TRUE(Shows(movies[1], kGreen));
  ASSERT_TRUE(Shows(movies[0], kRed));
  const platform::WindowHandle b = movies[1];

  Run("document.getElementById('a').remove()");
  ASSERT_TRUE(WaitFor([&] { return Movies().size() == 1; }, 10000));
  EXPECT_EQ(Movies(), std::vector<platform::WindowHandle>{b}) << "the window of the removed movie ends";
  EXPECT_TRUE(Shows(b, kGreen));

  Run("document.body.insertBefore(movie('c', 'rgb(40,40,200)'), document.getElementById('b'))");
  ASSERT_TRUE(WaitFor([&] { return Movies().size() == 2; }, 10000));
  movies = Movies();
  EXPECT_EQ(movies[1], b) << "in page order, the new movie first";
  EXPECT_TRUE(Shows(b, kGreen)) << "a capture of b shows b";
  EXPECT_TRUE(Shows(movies[0], kBlue));
  OnWorker([&] { input_.LeftClick(b, {10, 10}, 0); });
  EXPECT_TRUE(WaitFor([&] { return page_.Saw("down b"); }, 5000)) << "a click on b reaches b";
  EXPECT_FALSE(page_.Saw("down c"));

  // The web player replaces a movie element with one of its own that carries
  // the same attributes; here the new one is taller.
  Run(R"js(const old = document.getElementById('b');
           const player = document.createElement('ruffle-embed');
           for (const a of old.attributes) player.setAttribute(a.name, a.value);
           player.style.cssText = 'display:block;width:120px;height:70px;background:rgb(40,200,40)';
           old.replaceWith(player);)js");
  ASSERT_TRUE(WaitFor([&] {
    for (platform::WindowHandle m : Movies()) {
      const std::optional<platform::qt::SurfacePlacement> s = windows_.SurfaceOf(m);
      if (s && s->Size().height() == 70) return true;
    }
    return false;
  }, 10000));
  movies = Movies();
  ASSERT_EQ(movies.size(), 2u);
  EXPECT_EQ(movies[1], b) << "the player took over the window of the movie it replaced";
  EXPECT_TRUE(Shows(b, kGreen));
}

const char* kScaledPage = R"page(<!DOCTYPE html><html><body style="margin:0;background:#fff">
<object id="game" type="application/x-test-movie" width="200" height="100"
        style="position:absolute;left:31px;top:45px">
<canvas id="screen" width="200" height="100" style="display:block"></canvas></object>
<script>
const canvas = document.getElementById('screen');
const g = canvas.getContext('2d');
g.fillStyle = 'rgb(16,32,48)';
g.fillRect(0, 0, 200, 100);
g.fillStyle = 'rgb(68,255,85)';
for (let y = 0; y < 100; ++y)
  for (let x = 0; x < 200; ++x)
    if ((x * 7 + y * 13) % 5 === 0) g.fillRect(x, y, 1, 1);
canvas.addEventListener('mousedown', e => console.log('down ' + e.offsetX + ',' + e.offsetY));
console.log('ready');
</script></body></html>)page";

// The game draws 1:1 whatever the display's scale factor: its window has the
// movie's size, a capture has every pixel of the movie as drawn, and a click
// lands on the movie's pixel it names.
TEST_F(TrackedPage, AMovieIsCapturedAndClickedInItsOwnPixels) {
  Open(kScaledPage);
  EXPECT_DOUBLE_EQ(view_.devicePixelRatioF(), ScaleFactor());
  ASSERT_TRUE(WaitFor([&] { return Movies().size() == 1; }, 10000));
  const platform::WindowHandle game = Movies()[0];
  std::optional<recognition::CaptureRegion> size;
  OnWorker([&] {
    using capture::WindowCapture;
    if (auto r = capture_.WindowRect(game, WindowCapture::Part::kClient, WindowCapture::From::kParentClient))
      size = recognition::CaptureRegion{0, 0, r->width, r->height};
  });
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 200);
  EXPECT_EQ(size->height, 100);

  std::optional<recognition::PixelBuffer> pixels;
  EXPECT_TRUE(WaitFor([&] {
    pixels = CaptureAsAChore(game, 200, 100);
    return pixels && pixels->width == 200 && pixels->height == 100 && PatternMismatches(*pixels, 200, 100) == 0;
  }, 10000));
  ASSERT_TRUE(pixels);
  ASSERT_EQ(pixels->width, 200);
  ASSERT_EQ(pixels->height, 100);
  EXPECT_EQ(PatternMismatches(*pixels, 200, 100), 0) << "of 20000 pixels";

  for (const platform::Point at : {platform::Point{37, 23}, platform::Point{150, 81}}) {
    OnWorker([&] { input_.LeftClick(game, at, 0); });
    const std::string want = "down " + std::to_string(at.x) + "," + std::to_string(at.y);
    EXPECT_TRUE(WaitFor([&] { return page_.Saw(want); }, 5000))
        << want << "; last: " << (page_.lines.empty() ? std::string() : page_.lines.back());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
