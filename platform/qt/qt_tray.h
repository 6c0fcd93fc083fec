// Notification-area icons through Qt: one QSystemTrayIcon per owner window,
// showing the application's icon and a tooltip, reporting clicks.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/tray.h"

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

 private:
  // UI thread only.
  bool ShowNow(const std::string& owner, const std::string& tip, std::function<void()> activated);
  void RemoveNow(const std::string& owner);

  QObject* context_ = nullptr;  // lives on the UI thread; parent of the icons
  std::map<std::string, QSystemTrayIcon*> icons_;  // UI thread only
};

}  // namespace platform::qt
