#include "platform/qt/font_setup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform::qt {

void UseShippedFontConfig(const std::string& conf_path) {
  if (conf_path.empty()) return;
  const char* current = std::getenv("FONTCONFIG_FILE");
  if (current != nullptr && *current != '\0') return;
  std::error_code error;
  if (!std::filesystem::is_regular_file(conf_path, error)) return;
  // fontconfig resolves a relative FONTCONFIG_FILE against its own
  // configuration directory, not the working directory, so hand it an
  // absolute path.
  const std::filesystem::path absolute = std::filesystem::absolute(conf_path, error);
  const std::string value = error ? conf_path : absolute.string();
  setenv("FONTCONFIG_FILE", value.c_str(), /*overwrite=*/1);
}

}  // namespace platform::qt
