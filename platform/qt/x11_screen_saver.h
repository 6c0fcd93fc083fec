// Holds off the X11 screen saver and display power saving, and later puts the
// user's own settings back exactly as they were.
#pragma once

struct _XDisplay;

namespace platform::qt {

// Use on the thread that owns `display` (the UI thread for Qt's display).
class X11ScreenSaver {
 public:
  explicit X11ScreenSaver(_XDisplay* display) : display_(display) {}

  // Saves the current settings, then turns the saver's timeout and DPMS off.
  // Does nothing while already held.
  void Hold();
  // Restores the settings saved by Hold; nothing when not held.
  void Release();
  bool held() const { return held_; }

 private:
  _XDisplay* display_;
  bool held_ = false;
  int timeout_ = 0, interval_ = 0, prefer_blanking_ = 0, allow_exposures_ = 0;
  bool dpms_was_enabled_ = false;
};

}  // namespace platform::qt
