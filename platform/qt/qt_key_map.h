// Windows virtual-key codes as Qt keys and the text a key stroke types.
#pragma once

#include <QString>
#include <cstdint>

namespace platform::qt {

struct QtKey {
  int key = 0;  // Qt::Key, 0 when unknown
  QString text;
};

// The Qt key for `vk` and the text it types with Shift held or not.
QtKey QtKeyFor(uint32_t vk, bool shift, bool keypad);

}  // namespace platform::qt
