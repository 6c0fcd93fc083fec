#include "shell/user_config.h"

#include <fstream>

namespace shell {
namespace {

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

std::string UserConfigPath(const char* xdg_config_home, const char* home) {
  const std::string base = xdg_config_home && *xdg_config_home ? std::string(xdg_config_home)
                                                              : std::string(home ? home : "") + "/.config";
  return base + "/chenfan/chenfan.conf";
}

UserConfig ReadUserConfig(const std::string& path) {
  UserConfig config;
  std::ifstream in(path);
  int lines = 0;
  for (std::string line; lines < 1000 && std::getline(in, line); ++lines) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    if (key == "font") config.font = value;
  }
  return config;
}

}  // namespace shell
