// Copies of a window's pixels: the window drawing itself into an off-screen
// image (works while it is covered, off screen or hidden), or a copy of what
// the screen shows. Every implementation is safe for concurrent use.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/windows.h"

namespace platform {

struct Rect {
  int32_t x = 0, y = 0, width = 0, height = 0;
};

// An image as a display hands it out: `depth` bits per pixel (32: bytes
// B, G, R, unused; 24: B, G, R; 16: 5-6-5 little-endian), rows top first,
// each `stride` bytes long.
struct CapturedImage {
  int32_t width = 0, height = 0, depth = 32, stride = 0;
  std::vector<uint8_t> bytes;
};

// Where a window is, in screen coordinates: the whole window (frame
// included), its client area, its parent's client area and its top-level
// ancestor's client area (for a top-level window: the screen, and itself).
struct WindowGeometry {
  Rect whole, client, parent_client, top_client;
};

class Capture {
 public:
  virtual ~Capture() = default;

  // Nothing when `w` is not a window (any more).
  virtual std::optional<WindowGeometry> Geometry(WindowHandle w) = 0;
  // The window drawn by itself, frame and client, the size of its whole
  // rectangle; nothing when it cannot draw itself. Drawing may wait for the
  // thread that owns the window (which may be capturing at the same time):
  // call it holding no lock that thread could take.
  virtual std::optional<CapturedImage> SelfDraw(WindowHandle w) = 0;
  // What the screen shows in `rect` (screen coordinates); nothing on failure.
  virtual std::optional<CapturedImage> Screen(const Rect& rect) = 0;
  // Bits per pixel of the primary display, and its size.
  virtual int DisplayDepth() = 0;
  virtual Rect ScreenRect() = 0;
};

}  // namespace platform
