// Notification-area icons through Qt. All icon work runs on the UI thread; the
// click that opens an icon (see Tray::Show) calls the owner's callback there.
#include "platform/qt/qt_tray.h"

#include <QApplication>
#include <QColor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>

#include <utility>

#include "platform/qt/on_ui_thread.h"

namespace platform::qt {
namespace {

// A plain round badge, for when the application has no window icon.
QIcon FallbackIcon() {
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 110, 200));
  painter.drawEllipse(4, 4, 56, 56);
  painter.setBrush(Qt::white);
  painter.drawEllipse(22, 22, 20, 20);
  painter.end();
  return QIcon(pixmap);
}

QIcon TrayIcon() {
  QIcon icon = QGuiApplication::windowIcon();
  return icon.isNull() ? FallbackIcon() : icon;
}

// Whether Qt puts its icons into a D-Bus status-notifier tray, which reports a
// left click as a single click (Trigger) and never reports a double click. Qt
// takes that tray off X11, and on X11 when a status-notifier watcher (the
// desktop's tray host) is on the session bus.
bool StatusNotifierTray() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  return bus.isConnected() && bus.interface() != nullptr &&
         bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

}  // namespace

QtTray::QtTray() {
  OnUiThread([this] { context_ = new QObject; });
}

QtTray::~QtTray() {
  auto release = [this] {
    for (auto& [owner, icon] : icons_) icon->hide();
    icons_.clear();
    delete context_;  // deletes the icons
    context_ = nullptr;
    delete menu_;
    menu_ = nullptr;
  };
  ReleaseOnUiThread(release);
}

bool QtTray::Show(const std::string& owner, const std::string& tip,
                  std::function<void()> activated) {
  return OnUiThread([this, &owner, &tip, &activated] {
    return ShowNow(owner, tip, std::move(activated));
  });
}

void QtTray::Remove(const std::string& owner) {
  OnUiThread([this, &owner] { RemoveNow(owner); });
}

bool QtTray::Available() const {
  return context_ != nullptr && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
         QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtTray::Message(const std::string& title, const std::string& text) {
  return OnUiThread([this, &title, &text] {
    if (!Available()) return false;
    QSystemTrayIcon* icon = icons_.empty() ? nullptr : icons_.begin()->second;
    if (icon == nullptr) {
      // No window is in the tray: an icon of its own carries the message for a while.
      icon = new QSystemTrayIcon(TrayIcon(), context_);
      if (menu_) icon->setContextMenu(menu_);
      icon->show();
      QTimer::singleShot(30000, icon, [icon] {
        icon->hide();
        icon->deleteLater();
      });
    }
    icon->showMessage(QString::fromStdString(title), QString::fromStdString(text), QSystemTrayIcon::Warning,
                      15000);
    return true;
  });
}

void QtTray::SetMenu(MenuEntries entries) {
  OnUiThread([this, &entries] {
    if (menu_ == nullptr) menu_ = new QMenu;
    menu_->clear();
    for (auto& [caption, run] : entries)
      QObject::connect(menu_->addAction(QString::fromStdString(caption)), &QAction::triggered, menu_,
                       [run = std::move(run)] {
                         if (run) run();
                       });
    for (auto& [owner, icon] : icons_) icon->setContextMenu(menu_);
  });
}

bool QtTray::ShowNow(const std::string& owner, const std::string& tip,
                     std::function<void()> activated) {
  if (!Available()) {
    RemoveNow(owner);
    return false;
  }
  QSystemTrayIcon*& icon = icons_[owner];
  if (icon == nullptr) {
    icon = new QSystemTrayIcon(TrayIcon(), context_);
  } else {
    QObject::disconnect(icon, &QSystemTrayIcon::activated, nullptr, nullptr);
  }
  icon->setToolTip(QString::fromStdString(tip));
  if (menu_) icon->setContextMenu(menu_);
  // Where no double click is ever reported, a single click must open the icon.
  const bool single_click = StatusNotifierTray();
  QObject::connect(icon, &QSystemTrayIcon::activated, icon,
                   [single_click, callback = std::move(activated)](QSystemTrayIcon::ActivationReason reason) {
                     if (!callback) return;
                     if (reason == QSystemTrayIcon::DoubleClick ||
                         (single_click && reason == QSystemTrayIcon::Trigger)) {
                       callback();
                     }
                   });
  icon->show();
  return true;
}

void QtTray::RemoveNow(const std::string& owner) {
  auto it = icons_.find(owner);
  if (it == icons_.end()) return;
  QSystemTrayIcon* icon = it->second;
  icons_.erase(it);
  icon->hide();
  // Deferred: Remove may be called from the icon's own click callback.
  icon->deleteLater();
}

}  // namespace platform::qt
