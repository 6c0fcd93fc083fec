#include "shell/qt/application.h"

#include <cstdio>
#include <cstdlib>

#include "host/qt_browser_placement.h"

namespace shell {
namespace {

// Closing the panel ends the process at once, whatever drivers and steps are
// still running; nothing is saved.
void EndProcess() {
  std::fflush(nullptr);
  std::_Exit(0);
}

bool IsWebAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

Application::Application(AppOptions options)
    : options_(std::move(options)),
      panel_(std::make_unique<ControlPanelWindow>(options_.banner_page, EndProcess)),
      log_(*panel_, time_),
      ring_(tasks::TaskContext{*panel_, time_, log_, states_, game_}),
      placement_(std::make_unique<host::QtBrowserPlacement>()),
      run_(*panel_, ring_, sound_, open_browser_, *placement_) {
  panel_->OnEvent("按钮1", [this] { run_.OnRunButton(); });
  panel_->OnEvent("按钮13", [this] { desktop_.OpenUrl(options_.tutorial_page.toString().toStdString()); });
  for (const char* link : {"超级链接框5", "超级链接框6"}) {
    panel_->OnEvent(link, [this, link] { OpenWebLink(panel_->LinkTarget(link)); });
  }
}

void Application::Start() {
  panel_->show();
  OnCreated();
}

void Application::OnCreated() {
  panel_->SetSelection("高级选择夹1", 0);
  run_.RegisterHotKeys(hot_keys_);
}

void Application::OpenWebLink(const std::string& url) {
  // The links' targets come from the network: only web pages are opened.
  if (IsWebAddress(url)) desktop_.OpenUrl(url);
}

}  // namespace shell
