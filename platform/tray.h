// Notification-area (tray) icons, one per window that can hide to the tray.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Tray {
 public:
  virtual ~Tray() = default;

  // Shows an icon with tooltip `tip` under the key `owner` (a window title);
  // `activated` runs on the UI thread when the player double-clicks the icon
  // (a single click or a right click does nothing).
  // Returns false when the desktop has no notification area.
  virtual bool Show(const std::string& owner, const std::string& tip,
                    std::function<void()> activated) = 0;

  // Removes the icon shown for `owner`; nothing when none is shown.
  virtual void Remove(const std::string& owner) = 0;
};

}  // namespace platform
