// Desktop services through Qt: the default browser, the primary screen's size
// in physical pixels, and holding off the screen saver on X11.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/desktop.h"

class QObject;

namespace platform::qt {

class X11ScreenSaver;

// Construct and destroy it on the UI thread, after the QGuiApplication
// exists; every call may then come from any thread.
class QtDesktop : public Desktop {
 public:
  QtDesktop();
  ~QtDesktop() override;
  QtDesktop(const QtDesktop&) = delete;
  QtDesktop& operator=(const QtDesktop&) = delete;

  bool OpenUrl(const std::string& url) override;
  void ShowMessage(const std::string& title, const std::string& text) override;
  ScreenSize PrimaryScreenSize() override;
  void SetScreenSaverActive(bool active) override;
  bool ScreenSaverActive() override;

 private:
  // UI thread: follows the primary screen and refreshes the cached size.
  void WatchScreens();
  void RefreshSize();

  QObject* context_ = nullptr;  // lives on the UI thread; owns the connections
  // The size is kept up to date on the UI thread so any thread can read it
  // without waiting for that thread.
  std::atomic<int> width_{0}, height_{0};
  std::atomic<bool> saver_active_{true};
  std::unique_ptr<X11ScreenSaver> saver_;  // null when not on X11; UI thread only
  unsigned inhibit_cookie_ = 0;            // the desktop service's inhibit, UI thread only
};

}  // namespace platform::qt
