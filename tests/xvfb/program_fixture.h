// The real program's application object, made once per test process, and
// small helpers for tests that drive it.
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/paced_time.h"
#include "shell/qt/application.h"

namespace screen_test {

// Closes a game browser and lets Qt delete it now.
inline void CloseBrowser(QWidget* browser) {
  browser->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes a window when the test ends, however it ends, unless it is gone already.
class ClosedAtEnd {
 public:
  explicit ClosedAtEnd(QWidget* window) : window_(window) {}
  ~ClosedAtEnd() {
    if (window_) CloseBrowser(window_);
  }
  ClosedAtEnd(const ClosedAtEnd&) = delete;
  ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

 private:
  QPointer<QWidget> window_;
};

// Ends the test process the way the program ends: at once, with nothing torn
// down. The program's threads are never joined, and its panel and browsers
// hold web pages that must not outlive the web engine's profile, which Qt
// releases on the way out of main ("Release of profile requested but
// WebEnginePage still not deleted", then a crash now and then).
[[noreturn]] inline void EndTestProcess(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

// The program's own panel in this process, made on first use.
inline shell::Application& Program() {
  static shell::Application* app = [] {
    shell::AppOptions options;
    options.banner_page = QUrl(QStringLiteral("qrc:/assets/banner.html"));
    static QTemporaryDir settings_dir;
    options.settings_path = settings_dir.filePath("Tefira_rxhzw.ini").toStdString();
    options.chore_pace = platform::PaceFromText(std::getenv("CHENFAN_TEST_PACE"));
    auto* a = new shell::Application(options);
    a->Start();
    return a;
  }();
  return *app;
}

// Opens the game browser of `kind` (1 or 2) on `address` as the panel's "GO"
// does. A game window bound earlier belonged to a browser that is gone, so
// the locator is made to search anew (按钮5); that window's handle is kept
// in `*before` for BoundAnew. The measured size is cleared.
inline host::GameBrowserWindow* OpenGameBrowser(int kind, const std::string& address,
                                                platform::WindowHandle* before) {
  shell::Application& program = Program();
  shell::ControlPanelWindow& panel = program.Panel();
  *before = program.Game().GameWindowHandle;
  panel.SetText("标签4", "");
  panel.SetText("标签6", "");
  panel.SetChecked(kind == 1 ? "单选框1" : "单选框2", true);
  program.Go(address);
  if (*before != 0) panel.findChild<QAbstractButton*>("按钮5")->click();
  return program.Browser(kind);
}

// Whether the locator has bound a game window other than `before` and
// measured it `width` pixels wide.
inline bool BoundAnew(platform::WindowHandle before, const std::string& width) {
  const platform::WindowHandle now = Program().Game().GameWindowHandle;
  return now != 0 && now != before && Program().Panel().Text("标签4") == width;
}

}  // namespace screen_test
