#include "notice/remote_notice.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "platform/memory/canned_http.h"
#include "platform/memory/fake_desktop.h"
#include "panel/memory_panel.h"
#include "shell/web_links.h"

namespace {

constexpr const char* kUrl = "http://127.0.0.1:8/notice.txt";

TEST(RemoteNotice, OnlyExactlyFourLinesSetTheLinks) {
  struct Case {
    std::optional<std::string> body;  // nothing: no answer
    bool sets_links;
  };
  const std::string four = platform::Utf8ToGbk("活动公告\r\nhttps://a.example/1\r\n新区开放\r\nhttp://b.example/2");
  const Case cases[] = {
      {four, true},
      {platform::Utf8ToGbk("一\r\nhttp://a\r\n二"), false},
      {four + "\r\nextra", false},
      {four + "\r\n", true},  // the last line ends like the others
      {four + "\n", true},
      {four + "\r\n\r\n", false},  // a fifth, empty line
      {four + "\n\n", false},
      {four + "\r", false},  // the last address would end in CR
      {platform::Utf8ToGbk("活动公告\nhttps://a.example/1\n新区开放\nhttp://b.example/2\n"), false},
      {"\r\n", false},
      {"", false},
      {std::nullopt, false},
  };
  for (const Case& c : cases) {
    panel::MemoryPanel panel;
    platform::memory::CannedHttp http;
    platform::memory::FakeDesktop desktop;
    if (c.body) http.Answer(kUrl, *c.body);
    const std::string caption6 = panel.Text("超级链接框6");
    notice::FetchNotice(kUrl, http, panel, desktop);
    EXPECT_EQ(http.Requests().size(), 1u);
    if (c.sets_links) {
      EXPECT_EQ(panel.Text("超级链接框6"), "活动公告");
      EXPECT_EQ(panel.LinkTarget("超级链接框6"), "https://a.example/1");
      EXPECT_EQ(panel.Text("超级链接框5"), "新区开放");
      EXPECT_EQ(panel.LinkTarget("超级链接框5"), "http://b.example/2");
      EXPECT_TRUE(desktop.Messages().empty());
    } else {
      EXPECT_EQ(panel.Text("超级链接框6"), caption6);
      EXPECT_EQ(panel.LinkTarget("超级链接框6"), "");
      ASSERT_EQ(desktop.Messages().size(), 1u);
      EXPECT_EQ(desktop.Messages()[0].rfind("无法连接服务器: ", 0), 0u);
    }
  }
}

TEST(RemoteNotice, NoNoticeServerSetUpFetchesNothing) {
  panel::MemoryPanel panel;
  platform::memory::CannedHttp http;
  platform::memory::FakeDesktop desktop;
  notice::FetchNotice("", http, panel, desktop);
  EXPECT_TRUE(http.Requests().empty());
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST(WebLinks, OnlyWebAddressesOpen) {
  const std::pair<const char*, bool> cases[] = {
      {"http://example.com/a", true}, {"HTTPS://example.com", true}, {"https://", false},
      {"file:///etc/passwd", false},  {"javascript:alert(1)", false}, {"/usr/bin/xterm", false},
      {"xterm -e sh", false},         {"http:///x", false},           {"", false},
  };
  for (auto [url, opens] : cases) {
    platform::memory::FakeDesktop desktop;
    EXPECT_EQ(shell::OpenLink(desktop, url), opens) << url;
    EXPECT_EQ(desktop.Opened().size(), opens ? 1u : 0u) << url;
  }
  platform::memory::FakeDesktop desktop;
  EXPECT_TRUE(shell::OpenLink(desktop, "file:///opt/chenfan/assets/tutorial.html",
                              "file:///opt/chenfan/assets/tutorial.html"))
      << "the program's own tutorial page";
  EXPECT_FALSE(shell::OpenLink(desktop, "file:///tmp/x.html", "file:///opt/chenfan/assets/tutorial.html"));
}

}  // namespace
