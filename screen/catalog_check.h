// Every catalog search run on one picture of the game: which labels and
// stored pictures are found there and where, so a player sees at a glance
// which templates work on their screen.
#pragma once

#include <string>
#include <vector>

#include "recognition/pixel_buffer.h"
#include "screen/label_catalog.h"

namespace screen {

struct CheckResult {
  enum Kind { Label, GlyphPicture, Picture } kind;
  std::string name;
  bool found = false;
  int x = 0, y = 0;  // the reported point, in the picture's window coordinates
};

// Labels (in any single colour) and glyph pictures in catalog order, then the
// stored pictures; each searched in the whole of `shot` rows bottom to top.
std::vector<CheckResult> CheckCatalog(const GameLabelCatalog& catalog, const recognition::PixelBuffer& shot);

// "found at X,Y" or "not found", after the kind and name: "label 确定 found at 56,49".
std::string CheckLine(const CheckResult& r);

}  // namespace screen
