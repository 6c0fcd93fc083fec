#include "notice/remote_notice.h"

#include <vector>

#include "platform/gbk.h"

namespace notice {
namespace {

std::vector<std::string> SplitAtCrLf(const std::string& text) {
  std::vector<std::string> parts;
  size_t at = 0;
  for (size_t found; (found = text.find("\r\n", at)) != std::string::npos; at = found + 2)
    parts.push_back(text.substr(at, found - at));
  parts.push_back(text.substr(at));
  return parts;
}

}  // namespace

void FetchNotice(const std::string& url, platform::Http& http, panel::Panel& panel,
                 platform::Desktop& desktop) {
  if (url.empty()) return;
  const std::optional<std::string> body = http.Get(url, platform::HttpLimits{});
  const std::vector<std::string> parts = SplitAtCrLf(platform::GbkToUtf8(body.value_or("")));
  if (parts.size() != 4) {
    desktop.ShowMessage(kUnreachableTitle, kUnreachableText);
    return;
  }
  panel.SetText("超级链接框6", parts[0]);
  panel.SetLinkTarget("超级链接框6", parts[1]);
  panel.SetText("超级链接框5", parts[2]);
  panel.SetLinkTarget("超级链接框5", parts[3]);
}

}  // namespace notice
