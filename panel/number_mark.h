// The mark on a number box: the panel reads every number box with
// TextToNumber (the leading ASCII number, 0 when there is none), which a
// player cannot see. NumberMark says, for a box's text, how it is read when
// that is not the plain whole number the player seems to have meant, so the
// window can frame the box in red and say it in a tooltip. It never changes
// what is read.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace panel {

// "" when `text` is read as written (a whole number from 0 to 2147483647,
// blanks around it, or nothing at all); otherwise one line saying what the
// rule reads and why, e.g. "不是数字，读作 0".
std::string NumberMark(std::string_view text);

// The number the rule reads, written shortest ("3.5", "99999999999", "-5").
std::string NumberText(double value);

// The panel's boxes read as numbers: the limits, the event times, the chat interval.
std::span<const char* const> NumberUnits();

}  // namespace panel
