// Hot keys for tests: the test presses a key and its callback runs at once on
// the test's thread; keys marked as held elsewhere cannot be registered.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/hotkeys.h"

namespace platform::memory {

class ScriptedHotKeys : public HotKeys {
 public:
  int Register(int vk, std::function<void()> callback) override {
    if (held_elsewhere_.count(vk) || callbacks_.count(vk)) return 0;
    callbacks_[vk] = std::move(callback);
    return next_id_++;
  }
  void HoldElsewhere(int vk) { held_elsewhere_.insert(vk); }
  // The other program let the key go (it ended).
  void ReleaseElsewhere(int vk) { held_elsewhere_.erase(vk); }
  // Presses the key; false when nobody holds it.
  bool Press(int vk) {
    auto it = callbacks_.find(vk);
    if (it == callbacks_.end()) return false;
    it->second();
    return true;
  }

 private:
  int next_id_ = 1;
  std::map<int, std::function<void()>> callbacks_;
  std::set<int> held_elsewhere_;
};

}  // namespace platform::memory
