// Desktop services: the default web browser, the screen's size and the
// screen saver.
#pragma once

#include <string>

namespace platform {

struct ScreenSize {
  int width = 0, height = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Opens `url` in the user's default web browser; false when nothing could be started.
  virtual bool OpenUrl(const std::string& url) = 0;

  // Shows a message box with an OK button while the rest of the program
  // keeps running, and returns when the player has closed it. Not for the UI
  // thread.
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;

  // The primary screen's size in pixels.
  virtual ScreenSize PrimaryScreenSize() = 0;

  // Allows (true) or holds off (false) the screen saver and display blanking.
  virtual void SetScreenSaverActive(bool active) = 0;
  virtual bool ScreenSaverActive() = 0;
};

}  // namespace platform
