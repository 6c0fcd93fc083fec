// Tray for tests: remembers which icons are shown and lets the test click them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/tray.h"

namespace platform::memory {

class FakeTray : public Tray {
 public:
  bool Show(const std::string& owner, const std::string& tip,
            std::function<void()> activated) override {
    icons_[owner] = {tip, std::move(activated)};
    return true;
  }
  void Remove(const std::string& owner) override { icons_.erase(owner); }

  bool Shown(const std::string& owner) const { return icons_.count(owner) != 0; }
  void Click(const std::string& owner) {
    auto it = icons_.find(owner);
    if (it != icons_.end() && it->second.activated) it->second.activated();
  }

 private:
  struct Icon {
    std::string tip;
    std::function<void()> activated;
  };
  std::map<std::string, Icon> icons_;
};

}  // namespace platform::memory
