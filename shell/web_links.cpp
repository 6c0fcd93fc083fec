#include "shell/web_links.h"

#include <cctype>

namespace shell {
namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  const bool http = StartsWithNoCase(url, "http://");
  const bool https = StartsWithNoCase(url, "https://");
  const size_t host = http ? 7 : https ? 8 : 0;
  return host != 0 && url.size() > host && url[host] != '/';
}

bool OpenLink(platform::Desktop& desktop, const std::string& url, const std::string& own_page) {
  if (!IsWebAddress(url) && (own_page.empty() || url != own_page)) return false;
  return desktop.OpenUrl(url);
}

}  // namespace shell
