// The program's windows as the game window's search sees them, for real on
// an X server: top-level windows in their stacking order. Run also with
// QT_SCALE_FACTOR=2, where widgets draw at twice their logical size.
#include <gtest/gtest.h>

#include "screen_test_support.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/qt/qt_windows.h"

namespace {

using screen_test::Exec;
using screen_test::WaitFor;

// With two browser windows open, the first is the one in front.
TEST(Windows, TopLevelWindowsComeFrontToBackAsTheyAreRaised) {
  QWidget a, b;
  a.setWindowTitle("Window A");
  b.setWindowTitle("Window B");
  a.setGeometry(100, 100, 300, 200);
  b.setGeometry(200, 150, 300, 200);
  a.show();
  b.show();
  platform::qt::QtWindows windows;
  const platform::WindowHandle ha = windows.Register(&a);
  const platform::WindowHandle hb = windows.Register(&b);
  // Whether `front` comes before `back` among the top-level windows.
  auto in_front = [&](platform::WindowHandle front, platform::WindowHandle back) {
    const std::vector<platform::WindowHandle> tops = windows.TopLevelWindows();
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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
