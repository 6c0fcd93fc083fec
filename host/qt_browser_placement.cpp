#include "host/qt_browser_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt/on_ui_thread.h"

namespace host {
namespace {

QWidget* FindBrowser(int kind) {
  const char* title = BrowserTitle(kind);
  if (!title) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() == QString::fromUtf8(title)) return w;
  }
  return nullptr;
}

}  // namespace

const char* BrowserTitle(int kind) {
  switch (kind) {
    case 1: return "晨帆辅助浏览器_1024*768大小";
    case 2: return "晨帆辅助浏览器_1366*768大小";
    default: return nullptr;
  }
}

void QtBrowserPlacement::Move(int kind, int x, int y) {
  platform::qt::OnUiThread([&] {
    if (QWidget* w = FindBrowser(kind)) w->move(x, y);
  });
}

void QtBrowserPlacement::Centre(int kind) {
  platform::qt::OnUiThread([&] {
    QWidget* w = FindBrowser(kind);
    if (!w) return;
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = w->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    w->move(frame.topLeft());
  });
}

}  // namespace host
