// What a step looks for: a catalogued label text in a colour, a stored
// picture, a glyph picture, or a text rendered on the spot. Chores name their
// targets as constants and list them in their description, from which the
// label catalog is built.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/catalog_label.h"
#include "game/colour.h"

namespace tasks {

using game::Colour;

// A label drawn in whatever single colour lies under it.
inline constexpr Colour kAnyColour = Colour::Any();

// A label text, a stored picture, a stored picture made into a glyph, or a
// text outside the catalog (a combo box's current text; the Target must not
// outlive the string it names).
struct Target {
  enum Kind { Label, Picture, Rendered, GlyphPicture };
  std::string_view name;
  Colour colour = kAnyColour;
  Kind kind = Label;
  int32_t height = game::kLabelHeight;  // a label's character height in pixels
};

constexpr Target Label(std::string_view text, Colour colour = kAnyColour) {
  return {text, colour, Target::Label};
}
// A label the game draws larger than the others ("已达最高" at 14 px).
constexpr Target LargeLabel(std::string_view text, int32_t height, Colour colour = kAnyColour) {
  return {text, colour, Target::Label, height};
}
constexpr Target Picture(std::string_view name) { return {name, kAnyColour, Target::Picture}; }
constexpr Target Rendered(std::string_view text, Colour colour = kAnyColour) {
  return {text, colour, Target::Rendered};
}
// A stored picture made into a glyph (the countdowns "TimerMark0005" and
// "TimerMark0004"): searched like a label, in whatever single colour it has.
constexpr Target GlyphPicture(std::string_view name) { return {name, kAnyColour, Target::GlyphPicture}; }

// The zero digit of the notices that end an upgrade or a taking, in both of its forms.
inline constexpr Target kZeroDigits[] = {Picture("ZeroDigitMark1"), Picture("ZeroDigitMark2")};
// The buttons of the game's boxes, in whatever colour they are drawn.
inline constexpr Target kConfirm = Label("确定");
inline constexpr Target kYes = Label("是");

}  // namespace tasks
