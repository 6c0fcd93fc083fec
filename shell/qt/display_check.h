// Whether the X display the program would open answers, checked before Qt
// starts: Qt itself aborts without one, with advice that does not apply.
#pragma once

#include <string>

namespace shell {

// "" when `display` (empty: $DISPLAY) can be opened, else why not, in one line.
std::string CheckXDisplay(const std::string& display);

}  // namespace shell
