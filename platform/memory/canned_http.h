// HTTP for tests: answers from a table of addresses, nothing for the rest.
#pragma once

#include <map>
#include <mutex>

#include "platform/http.h"

namespace platform::memory {

class CannedHttp : public Http {
 public:
  void Answer(const std::string& url, const std::string& body) {
    std::lock_guard lock(mu_);
    bodies_[url] = body;
  }
  std::optional<std::string> Get(const std::string& url, const HttpLimits& limits) override {
    std::lock_guard lock(mu_);
    requests_.push_back(url);
    auto it = bodies_.find(url);
    if (it == bodies_.end() || it->second.size() > limits.max_body_bytes) return std::nullopt;
    return it->second;
  }
  std::vector<std::string> Requests() {
    std::lock_guard lock(mu_);
    return requests_;
  }

 private:
  std::mutex mu_;
  std::map<std::string, std::string> bodies_;
  std::vector<std::string> requests_;
};

}  // namespace platform::memory
