// A label text the chores search for, as the catalog renders it: the text
// and its character height in pixels (12 for every label but a few larger
// ones). The chores name their labels; the catalog is built from that list.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

inline constexpr int32_t kLabelHeight = 12;

struct CatalogLabel {
  std::string_view text;  // a literal of the program: lives as long as the process
  int32_t height = kLabelHeight;
};

}  // namespace game
