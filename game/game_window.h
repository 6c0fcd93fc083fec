// The game's drawing window, published by the game window locator and
// addressed by every capture, click and key of the program.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace game {

struct GameWindowRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

struct GameWindow {
  std::atomic<uint64_t> GameWindowHandle{0};  // 0 = not found yet
  std::atomic<uint64_t> BrowserTopWindow{0};  // the browser window it was found in

  // Screen position and size of the game window, replaced whole.
  GameWindowRect Rect() const {
    std::lock_guard lock(mu_);
    return rect_;
  }
  void SetRect(const GameWindowRect& r) {
    std::lock_guard lock(mu_);
    rect_ = r;
  }

 private:
  mutable std::mutex mu_;
  GameWindowRect rect_;
};

}  // namespace game
