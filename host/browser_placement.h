// Moving the open game browser window, for the F9 / F10 hot keys and 按钮12.
// Kind 1 is the 1024*768 window, kind 2 the 1366*768 window.
#pragma once

#include <atomic>
#include <cstdint>

namespace host {

// Which game browser window was created last: 0 none, 1 = 1024*768, 2 = 1366*768.
struct OpenBrowser {
  std::atomic<int32_t> OpenBrowserKind{0};
};

class BrowserPlacement {
 public:
  virtual ~BrowserPlacement() = default;
  // Moves the window of `kind` so its top-left corner is at (x, y); nothing
  // when that window does not exist.
  virtual void Move(int kind, int x, int y) = 0;
  // Centres the window of `kind` on the screen.
  virtual void Centre(int kind) = 0;
};

}  // namespace host
