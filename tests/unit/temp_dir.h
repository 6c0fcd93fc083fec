// A folder of its own under the system's temporary folder, removed with
// everything in it at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testing_rig {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chenfan-test-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

}  // namespace testing_rig
