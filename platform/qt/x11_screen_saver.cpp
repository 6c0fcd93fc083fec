// Holds off the X11 screen saver: a zero timeout stops the server's saver and
// blanking, and DPMS (when the server has it) is disabled so the monitor is
// not powered down either.
#include "platform/qt/x11_screen_saver.h"

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>

namespace platform::qt {
namespace {

bool HasDpms(Display* display) {
  int event_base = 0, error_base = 0;
  return DPMSQueryExtension(display, &event_base, &error_base) && DPMSCapable(display);
}

}  // namespace

void X11ScreenSaver::Hold() {
  if (held_ || display_ == nullptr) return;
  XGetScreenSaver(display_, &timeout_, &interval_, &prefer_blanking_, &allow_exposures_);
  XSetScreenSaver(display_, 0, interval_, prefer_blanking_, allow_exposures_);
  dpms_was_enabled_ = false;
  if (HasDpms(display_)) {
    CARD16 level = 0;
    BOOL enabled = False;
    if (DPMSInfo(display_, &level, &enabled) && enabled) {
      dpms_was_enabled_ = true;
      DPMSDisable(display_);
    }
  }
  XFlush(display_);
  held_ = true;
}

void X11ScreenSaver::Release() {
  if (!held_ || display_ == nullptr) return;
  XSetScreenSaver(display_, timeout_, interval_, prefer_blanking_, allow_exposures_);
  if (dpms_was_enabled_ && HasDpms(display_)) DPMSEnable(display_);
  XFlush(display_);
  held_ = false;
}

}  // namespace platform::qt
