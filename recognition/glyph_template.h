// Point-list templates of label texts and small pictures: points that must
// have the glyph's colour and points right beside them that must not.
#pragma once

#include <array>
#include <vector>

#include "recognition/pixel_buffer.h"

namespace recognition {

struct GlyphTemplate {
  // elements[0] = (offset x, offset y, 0), elements[1] = (extent width,
  // extent height, 0), then points (x, y, fg) from 1; fg 1 = the pixel must
  // have the glyph colour, 0 = it must not.
  std::vector<std::array<int32_t, 3>> elements;

  bool Usable() const { return elements.size() >= 3; }
};

// Builds the template of the pixels of exactly `glyph_colour` (a colour
// value): their bounding box gives extent and offset (half the extent), and
// the points are every glyph pixel plus the background pixels just before and
// after each horizontal and vertical run. A single pixel becomes a 7 x 7
// square around it; a solid shape with fewer than 5 background points gets a
// halo around it and an extent 2 larger. False (empty template) without any
// glyph pixel.
bool BuildGlyphTemplate(const PixelBuffer& pixels, int32_t glyph_colour, GlyphTemplate* out,
                        bool run_ends_only = false);

}  // namespace recognition
