// Notification-area (tray) icons, one per window that can hide to the tray.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Tray {
 public:
  virtual ~Tray() = default;

  // Shows an icon with tooltip `tip` under the key `owner` (a window title);
  // `activated` runs on the UI thread when the player opens the icon: with a
  // double click where the desktop reports double clicks, with a single left
  // click where it reports single clicks only (the D-Bus status-notifier
  // trays). Showing again under the same key
  // replaces the tip and the callback. A right click opens the menu SetMenu gave.
  // Returns false, and shows nothing, when the desktop has no notification area.
  virtual bool Show(const std::string& owner, const std::string& tip,
                    std::function<void()> activated) = 0;

  // Removes the icon shown for `owner` and drops its callback; nothing when
  // none is shown. Safe to call from the icon's own callback.
  virtual void Remove(const std::string& owner) = 0;

  // A short message balloon from the program, beside one of its icons (an icon
  // shows for the message when none is shown). False when the desktop has no
  // notification area.
  virtual bool Message(const std::string& title, const std::string& text) = 0;

  // The right-click menu of every icon: captions and what they do (run on the UI thread).
  using MenuEntries = std::vector<std::pair<std::string, std::function<void()>>>;
  virtual void SetMenu(MenuEntries entries) = 0;
};

}  // namespace platform
