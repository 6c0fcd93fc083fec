// The keyboard message parameters of a virtual-key code: the keypad stand-in
// codes, the extended-key flag, and the lParam of a key stroke.
#pragma once

#include <cstdint>

namespace input {

struct TranslatedKey {
  uint32_t vk;
  bool extended;
};

// 0x0E is keypad Enter (0x0D, extended); 0x89..0x8C the keypad arrows and
// 0x3A..0x3E keypad Insert, Delete, Page Up, End, Home (not extended). Other
// codes stay and are extended for 0x21..0x2F, 0x5B..0x5E, 0x6F and 0x90.
TranslatedKey TranslateKey(uint32_t code);

// lParam of a key message: repeat count 1, the scan code, the extended flag,
// the context bit when Alt is held, and for key up the previous-state and
// transition bits.
uint32_t KeyLParam(uint8_t scan_code, bool extended, bool alt, bool up);

// lParam of a mouse message: y shifted left by 16 OR x, on full 32-bit values.
uint32_t PointLParam(int32_t x, int32_t y);

}  // namespace input
