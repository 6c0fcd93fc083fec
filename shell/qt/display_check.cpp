#include "shell/qt/display_check.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace shell {

std::string CheckXDisplay(const std::string& display) {
  const char* name = display.empty() ? std::getenv("DISPLAY") : display.c_str();
  if (name == nullptr || *name == '\0')
    return "no X display: DISPLAY is not set (start the program on a desktop, or under xvfb-run)";
  Display* x = XOpenDisplay(name);
  if (x == nullptr) return std::string("cannot open the X display \"") + name + "\"";
  XCloseDisplay(x);
  return "";
}

}  // namespace shell
