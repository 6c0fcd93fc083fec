// System-wide hot keys on X11: each key is grabbed on the root window through
// Qt's own X connection, and its presses are picked out of Qt's event stream.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/hotkeys.h"

struct _XDisplay;

namespace platform::qt {

// Construct and destroy it on the UI thread, after the QGuiApplication
// exists; Register may be called from any thread.
class X11HotKeys : public HotKeys {
 public:
  X11HotKeys();
  ~X11HotKeys() override;
  X11HotKeys(const X11HotKeys&) = delete;
  X11HotKeys& operator=(const X11HotKeys&) = delete;

  int Register(int vk, std::function<void()> callback) override;

 private:
  class EventFilter;
  struct Key {
    int id = 0;
    unsigned keycode = 0;
    std::function<void()> callback;
  };
  // Pressed/released bookkeeping that tells auto-repeat presses from real ones.
  struct KeyState {
    bool down = false;
    uint32_t released_at = 0;
  };

  int RegisterOnUiThread(int vk, std::function<void()> callback);
  bool Grab(unsigned keycode);
  void Ungrab(unsigned keycode);
  // Handles a key event from the X server; true when it was one of ours.
  bool OnKeyEvent(bool press, unsigned keycode, unsigned state, uint32_t time);

  _XDisplay* display_ = nullptr;  // null when not running on X11
  unsigned long root_ = 0;
  std::unique_ptr<EventFilter> filter_;
  // Touched only on the UI thread.
  std::vector<Key> keys_;
  std::map<unsigned, KeyState> states_;
  int next_id_ = 1;
};

}  // namespace platform::qt
