// Scan codes of the US keyboard layout (PC set 1), by Windows virtual-key
// code: what a keyboard's own key messages carry in bits 16..23.
#pragma once

#include <cstdint>

namespace platform {

// The scan code of `vk`, or 0 when the layout has no such key.
uint8_t UsScanCode(uint32_t vk);

}  // namespace platform
