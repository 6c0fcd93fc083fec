// Translates Windows virtual-key codes (as the rest of the program names its
// hot keys) into X11 keysyms.
#pragma once

namespace platform::qt {

// The X keysym for the virtual-key code `vk`, or 0 (NoSymbol) when the key
// has no X counterpart here. Covers F1..F24, letters, digits, the keypad's
// digits and the usual navigation and lock keys.
unsigned long KeysymForVirtualKey(int vk);

}  // namespace platform::qt
