// Label templates: a label text drawn in the game's face and size, 1-bit red
// on black, turned into a point-list template.
#pragma once

#include <string>

#include "platform/fonts.h"
#include "recognition/glyph_template.h"

namespace recognition {

struct TextStyle {
  bool bold = false, italic = false, underline = false, strike_out = false;
  int32_t character_extra = 0;  // extra pixels after every character
  int32_t line_spacing = 0;     // extra pixels between lines
};

// Renders `text` ("\r\n" or "\n" between lines; an empty line counts as a
// space) in `face` at a character height of -`height` pixels and builds its
// template. Refused (false, empty template): an empty text or face, a height
// of 0 or more, a face that cannot be drawn, a text with no visible pixel.
bool RenderTextTemplate(platform::Fonts& fonts, GlyphTemplate* out, const std::string& text,
                        const std::string& face, int32_t height, const TextStyle& style = {});

}  // namespace recognition
