// Text drawn in a named face without anti-aliasing, for building label
// templates: the game draws its labels in a 12-px bitmap Song face.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FontSpec {
  std::string face;  // a family name, or the path of a font file whose first face is used
  int pixel_height = 12;
  bool bold = false, italic = false, underline = false, strike_out = false;
};

struct TextSize {
  int32_t width = 0, height = 0;
};

struct PlacedLine {
  std::string utf8;
  int32_t x = 0, y = 0;  // top-left corner of the line's box
};

// What a face resolves to on this machine.
struct FaceReport {
  std::string family;  // the family actually used
  bool bitmap = false; // drawn from a 1-bit bitmap strike at the asked height
  bool song = false;   // a Song (Ming) style face, as the game uses
  std::string file;    // the font file drawn from; empty when unknown
};

class Fonts {
 public:
  virtual ~Fonts() = default;

  // The size of one line, as the text box a drawing of it takes, with
  // `character_extra` pixels added after every character. Nothing when the
  // face cannot be resolved.
  virtual std::optional<TextSize> Measure(const FontSpec& font, const std::string& utf8,
                                          int32_t character_extra) = 0;

  // A black canvas of width x height with the lines drawn in pure red, one
  // bit per pixel (no anti-aliasing), as 32-bit pixels 0x00RRGGBB, rows top
  // first. Nothing when the face cannot be resolved.
  virtual std::optional<std::vector<uint32_t>> Draw(const FontSpec& font, int32_t width,
                                                    int32_t height,
                                                    const std::vector<PlacedLine>& lines,
                                                    int32_t character_extra) = 0;

  virtual FaceReport Describe(const FontSpec& font) = 0;

  // Pixels from the top of a line's box (as Draw places it) down to the
  // baseline. Nothing when the face cannot be resolved or the implementation
  // does not know.
  virtual std::optional<int32_t> Ascent(const FontSpec& font) {
    (void)font;
    return std::nullopt;
  }
};

}  // namespace platform
