// Notification-area (tray) icons, one per window that can hide to the tray.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Tray {
 public:
  virtual ~Tray() = default;

  // Shows an icon with tooltip `tip` under the key `owner` (a window title);
  // `activated` runs on the UI thread when the player opens the icon: with a
  // double click where the desktop reports double clicks, with a single left
  // click where it reports single clicks only (the D-Bus status-notifier
  // trays). A right click does nothing. Showing again under the same key
  // replaces the tip and the callback.
  // Returns false, and shows nothing, when the desktop has no notification area.
  virtual bool Show(const std::string& owner, const std::string& tip,
                    std::function<void()> activated) = 0;

  // Removes the icon shown for `owner` and drops its callback; nothing when
  // none is shown. Safe to call from the icon's own callback.
  virtual void Remove(const std::string& owner) = 0;
};

}  // namespace platform
