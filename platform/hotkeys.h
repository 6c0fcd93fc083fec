// System-wide hot keys: a key without modifiers that reaches the program
// whichever window has the focus.
#pragma once

#include <functional>

namespace platform {

class HotKeys {
 public:
  virtual ~HotKeys() = default;

  // Takes the key with the Windows virtual-key code `vk` (F9 = 0x78 ...) for
  // the whole desktop; `callback` runs on the UI thread at each press.
  // Returns a non-zero identifier, or 0 when the key cannot be taken (for
  // example another program holds it); the key is then simply unavailable.
  virtual int Register(int vk, std::function<void()> callback) = 0;
};

}  // namespace platform
