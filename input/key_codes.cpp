#include "input/key_codes.h"

namespace input {

TranslatedKey TranslateKey(uint32_t code) {
  struct Keypad {
    uint32_t code, vk;
    bool extended;
  };
  static constexpr Keypad kKeypad[] = {
      {0x0E, 0x0D, true},  {0x89, 0x25, false}, {0x8A, 0x26, false}, {0x8B, 0x27, false},
      {0x8C, 0x28, false}, {0x3A, 0x2D, false}, {0x3B, 0x2E, false}, {0x3C, 0x21, false},
      {0x3D, 0x23, false}, {0x3E, 0x24, false},
  };
  for (const Keypad& k : kKeypad) {
    if (k.code == code) return {k.vk, k.extended};
  }
  const bool extended = (code >= 0x21 && code <= 0x2F) || (code >= 0x5B && code <= 0x5E) ||
                        code == 0x6F || code == 0x90;
  return {code, extended};
}

uint32_t KeyLParam(uint8_t scan_code, bool extended, bool alt, bool up) {
  uint32_t l = 1u | (uint32_t{scan_code} << 16);
  if (extended) l |= 1u << 24;
  if (alt) l |= 1u << 29;
  if (up) l |= 0xC0000000u;
  return l;
}

uint32_t PointLParam(int32_t x, int32_t y) {
  return (static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x);
}

}  // namespace input
