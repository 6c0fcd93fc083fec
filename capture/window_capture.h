// Capturing a rectangle of a window into an image: first by asking the
// window to draw itself off screen (which works while it is covered, off
// screen or hidden), else by copying what the screen shows.
#pragma once

#include <optional>

#include "platform/capture.h"
#include "recognition/pixel_buffer.h"

namespace capture {

class WindowCapture {
 public:
  // The first one made also keeps the process's freed memory for reuse (see
  // KeepFreedMemory).
  explicit WindowCapture(platform::Capture& capture);

  // The window's rectangle. `mode` bit 2 (4) = client area, else the whole
  // window; bits 0..1: 0 = relative to the parent's client area, 1 = screen,
  // 2 = relative to the top-level ancestor's client area; 3 fails.
  std::optional<platform::Rect> WindowRect(platform::WindowHandle w, int mode);

  // The image of `region` of window `w` (0 = the whole screen). An empty
  // region becomes the whole client area (or whole window) at (0, 0) and is
  // written back. A self-drawn window larger than the region in both
  // dimensions has the region cut out at the client offset plus the region's
  // origin; otherwise the whole self-drawn window comes back uncut, from its
  // top-left corner. Nothing when the window is gone or nothing can be copied.
  std::optional<platform::CapturedImage> CaptureWindow(platform::WindowHandle w,
                                                       recognition::CaptureRegion& region, bool whole_window,
                                                       bool self_draw);

  // Captures and reads the pixels in one go; an empty buffer when the capture
  // exists but cannot be read; nothing when there is no capture.
  std::optional<recognition::PixelBuffer> CapturePixels(platform::WindowHandle w, recognition::CaptureRegion& region);

  platform::Capture& Platform() { return capture_; }

 private:
  platform::Capture& capture_;
};

// Every capture fills several fresh buffers of megabytes (the drawing, its
// copy, the pixels). By default the C library hands such memory back to the
// system when it is freed and faults it in page by page when it is taken
// again, which under load costs far more than the capture itself. This keeps
// up to 64 MiB of freed memory for reuse instead, once per process.
void KeepFreedMemory();

// A width x height part of `image` from (x, y); pixels outside it are black.
platform::CapturedImage CutOut(const platform::CapturedImage& image, int32_t x, int32_t y,
                               int32_t width, int32_t height);

}  // namespace capture
