// Capture for tests: windows with a geometry and a picture (32-bit pixels
// 0x00RRGGBB of the whole window), a screen picture, and a switch that makes
// a window unable to draw itself.
#pragma once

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
    img.bytes.assign(static_cast<size_t>(img.stride) * h, 0);
    for (int32_t r = 0; r < h; ++r)
      for (int32_t c = 0; c < w; ++c) {
        const int32_t sr = y + r, sc = x + c;
        if (sr < 0 || sc < 0 || sr >= ph || sc >= pw || px.size() != size_t(pw) * ph) continue;
        const uint32_t v = px[static_cast<size_t>(sr) * pw + sc];
        uint8_t* d = img.bytes.data() + static_cast<size_t>(r) * img.stride + c * 4;
        d[0] = v & 0xFF;
        d[1] = (v >> 8) & 0xFF;
        d[2] = (v >> 16) & 0xFF;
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
