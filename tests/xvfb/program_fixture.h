// The real program's application object, made once per test process, and
// small helpers for tests that drive it.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "shell/qt/application.h"

namespace screen_test {

// Closes a game browser and lets Qt delete it now.
inline void CloseBrowser(QWidget* browser) {
  browser->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program's own panel in this process, made on first use (a test that
// runs a separate program runs before it, so that program can take the hot keys).
inline shell::Application& Program() {
  static shell::Application* app = [] {
    shell::AppOptions options;
    options.banner_page = QUrl(QStringLiteral("qrc:/assets/banner.html"));
    static QTemporaryDir settings_dir;
    options.settings_path = settings_dir.filePath("Tefira_rxhzw.ini").toStdString();
    auto* a = new shell::Application(options);
    a->Start();
    return a;
  }();
  return *app;
}

}  // namespace screen_test
