// Capturing a rectangle of a window into an image, by two methods tried in a
// fixed order: the window drawing itself off screen (which works while it is
// covered, off screen or hidden), then a copy of what the screen shows.
#pragma once

#include <optional>

#include "platform/capture.h"
#include "recognition/pixel_buffer.h"

namespace capture {

class WindowCapture {
 public:
  explicit WindowCapture(platform::Capture& capture) : capture_(capture) {}

  // Which rectangle of a window, and from where its corner is counted.
  enum class Part { kWhole, kClient };
  enum class From { kParentClient, kScreen, kTopClient };
  // Nothing when the window is gone.
  std::optional<platform::Rect> WindowRect(platform::WindowHandle w, Part part, From from);

  // The capture methods, in the order CaptureWindow tries them.
  enum class Method { kSelfDraw, kScreen };
  static constexpr Method kFallbackOrder[] = {Method::kSelfDraw, Method::kScreen};

  // `region` of window `w`'s client area, by the window drawing itself. A
  // drawing larger than the region in both dimensions has the region cut out
  // at the client offset plus the region's origin; otherwise the whole
  // drawing comes back uncut, from its top-left corner. Nothing for the
  // screen (`w` = 0), or when the window cannot draw itself.
  std::optional<platform::CapturedImage> SelfDrawCapture(platform::WindowHandle w,
                                                         const recognition::CaptureRegion& region);
  // `region` of window `w`'s client area (`w` = 0: of the screen) as the
  // screen shows it. Nothing when the window is gone or nothing can be copied.
  std::optional<platform::CapturedImage> ScreenCapture(platform::WindowHandle w,
                                                       const recognition::CaptureRegion& region);

  // The image of `region` of window `w`'s client area (0 = the whole
  // screen), by the first method of kFallbackOrder that gives one. An empty
  // region becomes the whole client area (or screen) at (0, 0) and is written
  // back. Nothing when the window is gone or no method gives an image.
  std::optional<platform::CapturedImage> CaptureWindow(platform::WindowHandle w, recognition::CaptureRegion& region);

  // Captures and reads the pixels in one go; an empty buffer when the capture
  // exists but cannot be read; nothing when there is no capture.
  std::optional<recognition::PixelBuffer> CapturePixels(platform::WindowHandle w, recognition::CaptureRegion& region);

  platform::Capture& Platform() { return capture_; }

 private:
  std::optional<platform::CapturedImage> CaptureBy(Method method, platform::WindowHandle w,
                                                   const recognition::CaptureRegion& region);

  platform::Capture& capture_;
};

// A width x height part of `image` from (x, y); pixels outside it are black.
platform::CapturedImage CutOut(const platform::CapturedImage& image, int32_t x, int32_t y,
                               int32_t width, int32_t height);

}  // namespace capture
