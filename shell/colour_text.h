// A colour as the player types it for the tools: "R,G,B" (each 0..255) or
// "-1" (any single colour).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace shell {

// The colour value of `text`, or nothing when it is neither "-1" nor three
// whole numbers 0..255 separated by commas (blanks around them are allowed).
std::optional<int32_t> ParseColourText(std::string_view text);

}  // namespace shell
