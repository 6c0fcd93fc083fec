// Capture for tests: windows with a geometry and a picture (32-bit pixels
// 0x00RRGGBB of the whole window), a screen picture, and a switch that makes
// a window unable to draw itself.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/capture.h"

namespace platform::memory {

class PictureCapture : public Capture {
 public:
  struct Window {
    WindowGeometry geometry;
    std::vector<uint32_t> pixels;  // whole window, geometry.whole size, top row first
    bool draws_itself = true;
  };

  void SetWindow(WindowHandle w, Window window) {
    std::lock_guard lock(mu_);
    windows_[w] = std::move(window);
  }
  void Remove(WindowHandle w) {
    std::lock_guard lock(mu_);
    windows_.erase(w);
  }
  // The screen: `pixels` of screen_ size, top row first.
  void SetScreen(Rect screen, std::vector<uint32_t> pixels) {
    std::lock_guard lock(mu_);
    screen_ = screen;
    screen_pixels_ = std::move(pixels);
  }
  void SetDepth(int depth) { depth_ = depth; }
  int SelfDraws() {
    std::lock_guard lock(mu_);
    return self_draws_;
  }

  std::optional<WindowGeometry> Geometry(WindowHandle w) override {
    std::lock_guard lock(mu_);
    auto it = windows_.find(w);
    if (it == windows_.end()) return std::nullopt;
    return it->second.geometry;
  }
  std::optional<CapturedImage> SelfDraw(WindowHandle w) override {
    std::lock_guard lock(mu_);
    ++self_draws_;
    auto it = windows_.find(w);
    if (it == windows_.end() || !it->second.draws_itself) return std::nullopt;
    const Rect& r = it->second.geometry.whole;
    return Image(it->second.pixels, r.width, r.height, 0, 0, r.width, r.height);
  }
  std::optional<CapturedImage> Screen(const Rect& rect) override {
    std::lock_guard lock(mu_);
    return Image(screen_pixels_, screen_.width, screen_.height, rect.x - screen_.x,
                 rect.y - screen_.y, rect.width, rect.height);
  }
  int DisplayDepth() override { return depth_; }
  Rect ScreenRect() override {
    std::lock_guard lock(mu_);
    return screen_;
  }

 private:
  // A 32-bit image of the part (x, y, w, h) of a picture; outside reads black.
  static CapturedImage Image(const std::vector<uint32_t>& px, int32_t pw, int32_t ph, int32_t x,
                             int32_t y, int32_t w, int32_t h) {
    CapturedImage img;
    img.width = w;
    img.height = h;
    img.depth = 32;
    img.stride = w * 4;
    if (w <= 0 || h <= 0) return img;
    // Black, then a row at a time the picture's pixels copied as they lie in
    // memory (0x00RRGGBB little-endian: blue, green, red, 0).
    img.bytes.assign(static_cast<size_t>(img.stride) * h, 0);
    if (px.size() != size_t(pw) * ph) return img;
    const int32_t first = std::clamp(-x, 0, w), last = std::clamp(pw - x, first, w);
    for (int32_t r = std::max(0, -y); first < last && r < std::min(h, ph - y); ++r) {
      uint8_t* to = img.bytes.data() + static_cast<size_t>(r) * img.stride;
      std::memcpy(to + first * 4, px.data() + static_cast<size_t>(y + r) * pw + x + first,
                  static_cast<size_t>(last - first) * 4);
      for (int32_t c = first; c < last; ++c) to[c * 4 + 3] = 0;
    }
    return img;
  }

  std::mutex mu_;
  std::map<WindowHandle, Window> windows_;
  Rect screen_{0, 0, 1366, 768};
  std::vector<uint32_t> screen_pixels_;
  int depth_ = 32;
  int self_draws_ = 0;
};

}  // namespace platform::memory
