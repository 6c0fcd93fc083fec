// Profile files for tests: file contents held in memory by path; a path can
// be made read-only.
#pragma once

#include <map>
#include <mutex>
#include <set>

#include "platform/profile.h"

namespace platform::memory {

class MemoryProfile : public Profile {
 public:
  void SetFile(const std::string& path, const std::string& bytes) {
    std::lock_guard lock(mu_);
    files_[path] = bytes;
  }
  std::optional<std::string> File(const std::string& path) { return Load(path); }
  void MakeReadOnly(const std::string& path) {
    std::lock_guard lock(mu_);
    read_only_.insert(path);
  }

 protected:
  std::optional<std::string> Load(const std::string& path) override {
    std::lock_guard lock(mu_);
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  bool Store(const std::string& path, const std::string& bytes) override {
    std::lock_guard lock(mu_);
    if (read_only_.count(path)) return false;
    files_[path] = bytes;
    return true;
  }

 private:
  std::mutex mu_;
  std::map<std::string, std::string> files_;
  std::set<std::string> read_only_;
};

}  // namespace platform::memory
