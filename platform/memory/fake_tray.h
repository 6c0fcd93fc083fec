// Tray for tests: remembers which icons are shown and lets the test click them;
// made without a notification area, it refuses every icon.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/tray.h"

namespace platform::memory {

class FakeTray : public Tray {
 public:
  explicit FakeTray(bool available = true) : available_(available) {}

  bool Show(const std::string& owner, const std::string& tip,
            std::function<void()> activated) override {
    if (!available_) return false;
    icons_[owner] = {tip, std::move(activated)};
    return true;
  }
  void Remove(const std::string& owner) override { icons_.erase(owner); }
  bool Message(const std::string& title, const std::string& text) override {
    if (!available_) return false;
    messages_.push_back(title + ": " + text);
    return true;
  }
  void SetMenu(MenuEntries entries) override { menu_ = std::move(entries); }

  const std::vector<std::string>& Messages() const { return messages_; }
  const MenuEntries& Menu() const { return menu_; }

  bool Shown(const std::string& owner) const { return icons_.count(owner) != 0; }
  // Opens the icon as the player would; the callback may remove it.
  void Click(const std::string& owner) {
    auto it = icons_.find(owner);
    if (it == icons_.end() || !it->second.activated) return;
    auto activated = it->second.activated;
    activated();
  }

 private:
  struct Icon {
    std::string tip;
    std::function<void()> activated;
  };
  bool available_;
  std::map<std::string, Icon> icons_;
  std::vector<std::string> messages_;
  MenuEntries menu_;
};

}  // namespace platform::memory
