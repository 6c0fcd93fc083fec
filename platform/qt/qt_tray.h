// Notification-area icons through Qt: one QSystemTrayIcon per owner window,
// showing the application's icon and a tooltip, reporting clicks.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/tray.h"

class QMenu;
class QObject;
class QSystemTrayIcon;

namespace platform::qt {

// Construct and destroy it on the UI thread, after the QApplication exists;
// Show and Remove may be called from any thread.
class QtTray : public Tray {
 public:
  QtTray();
  ~QtTray() override;
  QtTray(const QtTray&) = delete;
  QtTray& operator=(const QtTray&) = delete;

  bool Show(const std::string& owner, const std::string& tip,
            std::function<void()> activated) override;
  void Remove(const std::string& owner) override;
  bool Message(const std::string& title, const std::string& text) override;
  void SetMenu(MenuEntries entries) override;

 private:
  // UI thread only.
  bool ShowNow(const std::string& owner, const std::string& tip, std::function<void()> activated);
  void RemoveNow(const std::string& owner);

  bool Available() const;

  QObject* context_ = nullptr;  // lives on the UI thread; parent of the icons
  QMenu* menu_ = nullptr;       // every icon's context menu; UI thread only
  std::map<std::string, QSystemTrayIcon*> icons_;  // UI thread only
};

}  // namespace platform::qt
