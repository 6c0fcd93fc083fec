// The notice parser on arbitrary answer bodies.
//
// Properties: either the four link texts are set and the body is exactly
// those four lines joined by CR LF (and at most one line break after them),
// or a message is shown, the links keep what they showed, and the body is
// not four such lines.
#include <cstdint>
#include <string>

#include "notice/remote_notice.h"
#include "panel/memory_panel.h"
#include "platform/gbk.h"
#include "platform/memory/canned_http.h"
#include "platform/memory/fake_desktop.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr const char* kUrl = "http://127.0.0.1:8/notice.txt";

size_t CountCrLf(std::string_view s) {
  size_t n = 0;
  for (size_t at = 0; (at = s.find("\r\n", at)) != std::string_view::npos; at += 2) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  panel::MemoryPanel panel;
  platform::memory::CannedHttp http;
  platform::memory::FakeDesktop desktop;
  http.Answer(kUrl, body);
  const std::string caption6 = panel.Text("超级链接框6"), caption5 = panel.Text("超级链接框5");
  notice::FetchNotice(kUrl, http, panel, desktop);

  std::string text = platform::GbkToUtf8(body);
  if (text.ends_with("\r\n")) text.resize(text.size() - 2);
  else if (text.ends_with('\n')) text.pop_back();
  const bool four_lines = size <= platform::HttpLimits{}.max_body_bytes && CountCrLf(text) == 3 &&
                          !text.ends_with('\r') && !text.ends_with('\n');

  FUZZ_CHECK(desktop.Messages().size() == (four_lines ? 0u : 1u));
  if (!four_lines) {
    FUZZ_CHECK(panel.Text("超级链接框6") == caption6 && panel.Text("超级链接框5") == caption5);
    FUZZ_CHECK(panel.LinkTarget("超级链接框6").empty() && panel.LinkTarget("超级链接框5").empty());
    return 0;
  }
  const std::string parts[] = {panel.Text("超级链接框6"), panel.LinkTarget("超级链接框6"),
                               panel.Text("超级链接框5"), panel.LinkTarget("超级链接框5")};
  FUZZ_CHECK(parts[0] + "\r\n" + parts[1] + "\r\n" + parts[2] + "\r\n" + parts[3] == text);
  for (const std::string& part : parts) FUZZ_CHECK(part.find("\r\n") == std::string::npos);
  return 0;
}
