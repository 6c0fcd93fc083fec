// Conversions between unit texts and numbers.
#pragma once

#include <string_view>

namespace panel {

// The leading decimal number of `text` (leading blanks, an optional sign,
// digits, an optional fraction); 0 for an empty or non-numeric text.
double TextToNumber(std::string_view text);

// A computed real number as an integer, truncated towards zero and clamped to
// the 32-bit range.
int TruncateToInt(double value);

// A combo or list selection as the unit keeps it: negative means none, past
// the end means the last item, and no items means none.
int ClampSelection(int index, int item_count);

}  // namespace panel
