// The game's colours as the searches ask for them: a Windows colour value
// 0x00BBGGRR, or any single colour (whatever lies under a label's first
// point). The searches compare colours after the pixel mask 0xF8F8F8.
#pragma once

#include <cstdint>

namespace game {

struct Colour {
  int32_t value = -1;  // 0x00BBGGRR; -1 = any single colour

  static constexpr Colour Any() { return {}; }
  static constexpr Colour Rgb(int r, int g, int b) { return {r | (g << 8) | (b << 16)}; }
  constexpr bool IsAny() const { return value < 0; }
  friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace game
