// Label text as the game's Flash player draws it. The game browser's Flash
// player (Ruffle) draws a text field's colour through a fixed-point multiply
// that truncates: every channel from 1 to 254 comes out one lower, 0 and 255
// come out exact. Bitmaps are drawn exact. After the 0xF8F8F8 mask most
// colours are unchanged by that, but a channel that is a multiple of 8 drops
// into the bucket below ((255,237,136) is drawn (255,236,135), masked
// (248,232,128) instead of (248,232,136)), so a label search that asks for
// one exact colour must also try the colour the player draws.
#pragma once

#include <array>
#include <cstdint>

#include "recognition/pixel_buffer.h"

namespace recognition {

// The colour value Ruffle draws for a text field of colour `colour`.
constexpr int32_t FlashTextColour(int32_t colour) {
  int32_t drawn = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t channel = (colour >> shift) & 0xFF;
    drawn |= (channel >= 1 && channel <= 254 ? channel - 1 : channel) << shift;
  }
  return drawn;
}

// The colours a label search for `colour` tries, in this order: the colour
// itself, then the drawn one when the mask tells them apart. Any colour (-1)
// is tried as itself alone. Two lower, or any other neighbour, is never tried.
struct TextColours {
  std::array<int32_t, 2> colours{};
  int count = 1;
  const int32_t* begin() const { return colours.data(); }
  const int32_t* end() const { return colours.data() + count; }
};

constexpr TextColours LabelColours(int32_t colour) {
  TextColours out;
  out.colours[0] = colour;
  if (colour < 0) return out;
  const int32_t drawn = FlashTextColour(colour);
  if (ColourToPixel(drawn) != ColourToPixel(colour)) {
    out.colours[1] = drawn;
    out.count = 2;
  }
  return out;
}

}  // namespace recognition
