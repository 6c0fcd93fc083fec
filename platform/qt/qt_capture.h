// Capture of the program's own windows (registered with QtWindows): the
// widget renders itself into an off-screen image, which works while it is
// covered, off screen or hidden; the screen route grabs the X screen. Images
// have one pixel per logical pixel (a surface: per pixel of its own) under
// any scale factor, so they agree with the coordinates of geometry and input.
#pragma once

#include "platform/capture.h"
#include "platform/qt/qt_windows.h"

namespace platform::qt {

class QtCapture : public Capture {
 public:
  explicit QtCapture(QtWindows& windows) : windows_(windows) {}

  std::optional<WindowGeometry> Geometry(WindowHandle w) override;
  std::optional<CapturedImage> SelfDraw(WindowHandle w) override;
  std::optional<CapturedImage> Screen(const Rect& rect) override;
  int DisplayDepth() override;
  Rect ScreenRect() override;

 private:
  QtWindows& windows_;
};

}  // namespace platform::qt
