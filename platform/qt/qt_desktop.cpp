// Desktop services through Qt. Work that touches Qt's GUI objects or its X
// connection runs on the UI thread; the screen size is cached from there.
#include "platform/qt/qt_desktop.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QObject>
#include <QScreen>
#include <QString>
#include <QThread>
#include <QUrl>

#include <cmath>
#include <future>
#include <memory>

#include "platform/qt/on_ui_thread.h"
#include "platform/qt/x11_screen_saver.h"

namespace platform::qt {
namespace {

QGuiApplication* GuiApp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

}  // namespace

QtDesktop::QtDesktop() {
  OnUiThread([this] {
    QGuiApplication* app = GuiApp();
    if (app == nullptr) return;
    context_ = new QObject;
    WatchScreens();
    if (auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>()) {
      if (x11->display() != nullptr) saver_ = std::make_unique<X11ScreenSaver>(x11->display());
    }
  });
}

QtDesktop::~QtDesktop() {
  auto release = [this] {
    if (saver_) saver_->Release();
    saver_.reset();
    delete context_;
    context_ = nullptr;
  };
  ReleaseOnUiThread(release);
}

void QtDesktop::ShowMessage(const std::string& title, const std::string& text) {
  // The box is not modal: the rest of the program keeps running while the
  // calling thread waits for the player to close it.
  auto closed = std::make_shared<std::promise<void>>();
  std::future<void> done = closed->get_future();
  const bool on_ui = IsUiThread();
  const bool shown = OnUiThread([&] {
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(title),
                                QString::fromStdString(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [closed] { closed->set_value(); });
    box->open();
    return true;
  });
  // When the box goes away unanswered (the program ends), the promise breaks and the wait ends.
  if (shown && !on_ui) done.wait();
}

bool QtDesktop::OpenUrl(const std::string& url) {
  if (url.empty()) return false;
  return OnUiThread([&url] {
    if (GuiApp() == nullptr) return false;
    QUrl target = QUrl::fromUserInput(QString::fromStdString(url));
    return target.isValid() && QDesktopServices::openUrl(target);
  });
}

ScreenSize QtDesktop::PrimaryScreenSize() { return ScreenSize{width_.load(), height_.load()}; }

void QtDesktop::SetScreenSaverActive(bool active) {
  saver_active_ = active;
  OnUiThread([this, active] {
    if (saver_) {
      if (active) {
        saver_->Release();
      } else {
        saver_->Hold();
      }
    }
    // A desktop's own screen-saver service (GNOME, KDE ...) ignores the X
    // server's settings: ask it too, where one runs on the session bus.
    QDBusInterface service("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                           "org.freedesktop.ScreenSaver");
    if (!service.isValid()) return;
    if (!active && inhibit_cookie_ == 0) {
      const QDBusReply<uint> cookie =
          service.call("Inhibit", QStringLiteral("chenfan"), QStringLiteral("长时间挂机"));
      if (cookie.isValid()) inhibit_cookie_ = cookie.value();
    } else if (active && inhibit_cookie_ != 0) {
      service.call("UnInhibit", inhibit_cookie_);
      inhibit_cookie_ = 0;
    }
  });
}

bool QtDesktop::ScreenSaverActive() { return saver_active_; }

void QtDesktop::WatchScreens() {
  QGuiApplication* app = GuiApp();
  auto follow = [this](QScreen* screen) {
    if (screen == nullptr) return;
    QObject::connect(screen, &QScreen::geometryChanged, context_, [this] { RefreshSize(); });
    QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, context_, [this] { RefreshSize(); });
  };
  QObject::connect(app, &QGuiApplication::primaryScreenChanged, context_, [this, follow](QScreen* screen) {
    follow(screen);
    RefreshSize();
  });
  follow(QGuiApplication::primaryScreen());
  RefreshSize();
}

void QtDesktop::RefreshSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    width_ = 0;
    height_ = 0;
    return;
  }
  const double ratio = screen->devicePixelRatio();
  width_ = static_cast<int>(std::lround(screen->size().width() * ratio));
  height_ = static_cast<int>(std::lround(screen->size().height() * ratio));
}

}  // namespace platform::qt
