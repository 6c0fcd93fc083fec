// The game's drawing window, published by the game window locator and
// addressed by every capture, click and key of the program.
#pragma once

#include <atomic>
#include <cstdint>

namespace host {

struct GameWindow {
  std::atomic<uint64_t> GameWindowHandle{0};  // 0 = not found yet
};

}  // namespace host
