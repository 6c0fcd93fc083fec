// Moves the game browser windows, found among the program's own top-level
// windows by their titles.
#pragma once

#include "host/browser_placement.h"

namespace host {

// The title of the game browser window of `kind` (1 or 2), or nullptr.
const char* BrowserTitle(int kind);

class QtBrowserPlacement : public BrowserPlacement {
 public:
  void Move(int kind, int x, int y) override;
  void Centre(int kind) override;
};

}  // namespace host
