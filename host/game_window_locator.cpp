#include "host/game_window_locator.h"

#include <algorithm>
#include <cctype>

#include "game/palette.h"
#include "recognition/pixel_buffer.h"
#include "panel/unit_table.h"

namespace host {
namespace {

constexpr const char* kBrowserTitle = "晨帆辅助浏览器";
constexpr const char* kFlashClass = "MacromediaFlashPlayerActiveX";
constexpr const char* kTabPrefix = "GameBoxTab_";
constexpr const char* kSearching = "请先进入游戏后启动辅助";

bool ContainsNoCase(const std::string& text, std::string_view part) {
  auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
  std::string t(text.size(), ' '), p(part.size(), ' ');
  std::transform(text.begin(), text.end(), t.begin(), lower);
  std::transform(part.begin(), part.end(), p.begin(), lower);
  return t.find(p) != std::string::npos;
}

}  // namespace

void GameWindowLocator::Start() {
  time_.StartThread([this] { FindGameWindow(); });
}

void GameWindowLocator::TestChild(platform::WindowHandle child, platform::WindowHandle top) {
  if (!ContainsNoCase(windows_.ClassName(child), kFlashClass)) return;
  game_.GameWindowHandle = child;
  for (platform::WindowHandle p = windows_.Parent(child); p != 0 && p != top; p = windows_.Parent(p)) {
    const std::string title = windows_.Title(p);
    if (ContainsNoCase(title, kTabPrefix)) {
      panel_.AddItem("组合框1", title.size() > 11 ? title.substr(11) : "");
      panel_.SetSelection("组合框1", panel_.ItemCount("组合框1") - 1);
      break;
    }
  }
}

void GameWindowLocator::FindGameWindow() {
  const uint64_t search = ++searches_;
  panel_.SetItems("组合框1", {});
  game_.GameWindowHandle = 0;
  int k = 0;
  for (;;) {
    for (platform::WindowHandle top : windows_.TopLevelWindows()) {
      if (windows_.Title(top).find(kBrowserTitle) == std::string::npos) continue;
      game_.BrowserTopWindow = top;
      for (platform::WindowHandle child : windows_.Descendants(top)) TestChild(child, top);
      break;  // only the first browser window is examined
    }
    time_.Sleep(200);
    k = (k + 1) % 8;
    panel_.SetWindowTitle(std::string(static_cast<size_t>(k), '>') + kSearching + title_suffix_);
    if (game_.GameWindowHandle != 0) break;
  }
  panel_.SetWindowTitle(panel::kPanelTitle + title_suffix_);
  time_.StartThread([this] { MeasureGameWindow(); });
  time_.StartThread([this, game = platform::WindowHandle(game_.GameWindowHandle), search] {
    WatchGameWindow(game, search);
  });
}

void GameWindowLocator::WatchGameWindow(platform::WindowHandle game, uint64_t search) {
  for (;;) {
    time_.Sleep(1000);
    if (searches_ != search || game_.GameWindowHandle != game) return;
    if (windows_.Exists(game)) continue;
    game_.GameWindowHandle = 0;
    FindGameWindow();
    return;
  }
}

void GameWindowLocator::MeasureGameWindow() {
  using capture::WindowCapture;
  const std::optional<platform::Rect> r =
      capture_.WindowRect(game_.GameWindowHandle, WindowCapture::Part::kWhole, WindowCapture::From::kScreen);
  if (!r) return;
  game_.SetRect({r->x, r->y, r->width, r->height});
  panel_.SetText("标签4", std::to_string(r->width));
  panel_.SetText("标签6", std::to_string(r->height));
}

void GameWindowLocator::OnReactivate() {
  panel_.SetWindowTitle("等待开启游戏" + title_suffix_);
  time_.Sleep(1000);
  Start();
}

void GameWindowLocator::OnBindingTest() {
  const GameWindowRect rect = game_.Rect();
  const auto at = actions_.FindLabel("主船", game::palette::kTownYellow, {1, 1, rect.width, rect.height},
                                     game::ScanOrder::kBottomUp);
  if (at) {
    actions_.LeftClick(*at);
    log_.LogQuiet("        已激活");
  } else {
    log_.LogQuiet("        请在主城激活");
  }
}

}  // namespace host
