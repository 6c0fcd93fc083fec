// Desktop services for tests: a fixed screen, recorded browser openings and
// a screen-saver flag.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace platform::memory {

class FakeDesktop : public Desktop {
 public:
  explicit FakeDesktop(ScreenSize screen = {1366, 768}) : screen_(screen) {}

  bool OpenUrl(const std::string& url) override {
    std::lock_guard lock(mu_);
    opened_.push_back(url);
    return true;
  }
  void ShowMessage(const std::string& title, const std::string& text) override {
    std::lock_guard lock(mu_);
    messages_.push_back(title + ": " + text);
  }
  ScreenSize PrimaryScreenSize() override { return screen_; }
  void SetScreenSaverActive(bool active) override { saver_ = active; }
  bool ScreenSaverActive() override { return saver_; }

  std::vector<std::string> Messages() {
    std::lock_guard lock(mu_);
    return messages_;
  }
  std::vector<std::string> Opened() {
    std::lock_guard lock(mu_);
    return opened_;
  }

 private:
  std::mutex mu_;
  ScreenSize screen_;
  bool saver_ = true;
  std::vector<std::string> opened_;
  std::vector<std::string> messages_;
};

}  // namespace platform::memory
