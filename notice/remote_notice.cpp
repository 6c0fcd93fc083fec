#include "notice/remote_notice.h"

#include <optional>
#include <vector>

#include "platform/gbk.h"

namespace notice {
namespace {

// The notice's four lines: the text split at CR LF, after one line break
// (CR LF or LF) at its very end is dropped, as most servers end a text file.
// Nothing for any other number of lines or a second break at the end.
std::optional<std::vector<std::string>> FourLines(std::string text) {
  if (text.ends_with("\r\n")) text.resize(text.size() - 2);
  else if (text.ends_with('\n')) text.pop_back();
  if (text.ends_with('\r') || text.ends_with('\n')) return std::nullopt;
  std::vector<std::string> parts;
  size_t at = 0;
  for (size_t found; (found = text.find("\r\n", at)) != std::string::npos; at = found + 2)
    parts.push_back(text.substr(at, found - at));
  parts.push_back(text.substr(at));
  if (parts.size() != 4) return std::nullopt;
  return parts;
}

}  // namespace

void FetchNotice(const std::string& url, platform::Http& http, panel::Panel& panel,
                 platform::Desktop& desktop) {
  if (url.empty()) return;
  const std::optional<std::string> body = http.Get(url, platform::HttpLimits{});
  const std::optional<std::vector<std::string>> lines = FourLines(platform::GbkToUtf8(body.value_or("")));
  if (!lines) {
    desktop.ShowMessage(kUnreachableTitle, kUnreachableText);
    return;
  }
  const std::vector<std::string>& parts = *lines;
  panel.SetText("超级链接框6", parts[0]);
  panel.SetLinkTarget("超级链接框6", parts[1]);
  panel.SetText("超级链接框5", parts[2]);
  panel.SetLinkTarget("超级链接框5", parts[3]);
}

}  // namespace notice
