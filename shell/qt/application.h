// The program put together: the real platform services, the control panel
// window, the task ring and the hot keys, wired as the program runs them.
#pragma once

#include <QPointer>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "host/browser_placement.h"
#include "game/game_window.h"
#include "host/game_window_locator.h"
#include "host/qt_game_browser.h"
#include "host/practice_game.h"
#include "shell/qt/crop_tool.h"
#include "shell/qt/search_view.h"
#include "shell/log_file.h"
#include "shell/run_monitor.h"
#include "shell/user_pictures.h"
#include "host/ruffle_server.h"
#include "input/background_input.h"
#include "platform/paced_time.h"
#include "platform/profile.h"
#include "platform/qt/qt_capture.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_http.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_time_threads.h"
#include "platform/qt/qt_tray.h"
#include "platform/qt/qt_windows.h"
#include "platform/qt/x11_hot_keys.h"
#include "panel/activity_log.h"
#include "shell/chat_repeater.h"
#include "shell/qt/control_panel_window.h"
#include "shell/run_switch.h"
#include "shell/settings_file.h"
#include "capture/window_capture.h"
#include "screen/game_screen.h"
#include "screen/label_catalog.h"
#include "ring/ring.h"

namespace shell {

struct AppOptions {
  QUrl banner_page;    // shown in 超文本浏览框1
  QUrl tutorial_page;  // opened by 按钮13 in the default browser
  std::string settings_path;  // the settings file
  std::string notice_url;     // the remote notice; empty: none
  std::string label_face = "宋体";  // a face name or the game's own font file
  bool timings = false;             // print every search's time to standard error
  std::string state_dir;            // the saved log and the stuck reports
  int64_t stuck_ms = RunMonitor::kDefaultStuckMs;  // a running chore this long in one state is stuck
  std::string practice_dir;  // the practice game's pages; empty: ~/.cache/chenfan/practice
  std::string profile;       // --profile NAME; empty: none
  std::string title_suffix;  // ends the panel's and the browsers' titles (" - NAME" for a profile)
  std::string profiles_dir;  // one folder per profile started so far: the tray's "启动其他账号" lists them
  std::string state_dir_given;  // --state-dir DIR as given: handed on to a profile started from the tray
  // How many times faster than real time the chores' clock runs (ticks, waits
  // and the time of day the events read); 1 for the player, more in screen tests.
  int chore_pace = 1;
};

class Application {
 public:
  explicit Application(AppOptions options);

  // Shows the panel and runs its creation handler.
  void Start();
  // Puts `address` into 编辑框5 and presses "GO".
  void Go(const std::string& address);
  // The offline practice game's address, starting it on first use.
  std::string PracticeUrl();
  // The crop tool, opened (or raised) on the last capture of the game (Ctrl+Shift+T on the panel).
  CropTool* OpenCropTool();
  // The search view, opened (or raised): from the tray menu and the panel's context menu (Ctrl+Shift+V).
  SearchView* OpenSearchView();
  // Brings the panel back from the tray or from behind other windows.
  void RaisePanel();
  // The tray's "启动其他账号": asks for a profile name and starts the program
  // on it (a profile already running brings its panel forward instead).
  void StartOtherProfile();
  UserPictures& Pictures() { return *pictures_; }
  LogFile& SavedLog() { return log_file_; }
  RunMonitor& Monitor() { return monitor_; }
  screen::SearchHistory& History() { return history_; }

  ControlPanelWindow& Panel() { return *panel_; }
  RunSwitch& Run() { return run_; }
  SettingsFile& Settings() { return settings_; }
  const screen::GameLabelCatalog& Catalog() const { return catalog_; }
  capture::WindowCapture& Capture() { return capture_; }
  host::GameBrowserWindow* Browser(int kind) { return browsers_[kind]; }
  host::OpenBrowser& Opened() { return open_browser_; }
  game::GameWindow& Game() { return game_window_; }
  platform::TimeThreads& Time() { return time_; }
  // The clock of the chores, the ring and the run monitor (the real one at a pace of 1).
  platform::TimeThreads& ChoreTime() { return chore_time_; }
  screen::GameScreen& Screen() { return game_; }
  platform::qt::QtWindows& Windows() { return windows_; }
  // The one background-input object every chore shares.
  input::BackgroundInput& Input() { return input_; }

 private:
  void OnCreated();
  // The status line: the run monitor's, and the hot keys another program holds.
  void ShowStatus();
  // A confirmation of what the player did: the saved log and the status line.
  void Confirm(LogFile::Kind kind, const std::string& text);
  // Falls back to the stand-in face, saying so, when the label face is a font file that cannot be used.
  void UseUsableLabelFace();
  void BuildCatalog();
  // Gives Ruffle the label face as its "宋体" device font, on a thread of its
  // own: the cached font file, or one built there, served once it is ready.
  void StartDeviceFont();
  void UseDeviceFont(const std::filesystem::path& file);
  void OnGo();
  void OpenBrowser(int kind);
  void OnBackgroundButton();
  void OnScreenSaverGuard();
  // Both minimise the window instead, with a line in the log, where the desktop has no tray.
  void HidePanelToTray(const char* tip);
  void HideBrowserToTray(int kind);
  void ShowPanelCentredOnTop();

  AppOptions options_;
  platform::qt::QtTimeThreads time_;
  platform::PacedTimeThreads chore_time_{time_, options_.chore_pace};
  platform::qt::QtSound sound_;
  platform::qt::X11HotKeys hot_keys_;
  platform::qt::QtDesktop desktop_;
  platform::qt::QtTray tray_;
  platform::qt::QtHttp http_;
  platform::DiskProfile profile_;
  platform::qt::QtWindows windows_;
  input::BackgroundInput input_{windows_, time_};
  std::unique_ptr<ControlPanelWindow> panel_;
  panel::ActivityLog log_;
  tasks::ChoreStates states_;
  platform::qt::QtFonts fonts_;
  platform::qt::QtCapture capture_platform_{windows_};
  capture::WindowCapture capture_{capture_platform_};
  screen::GameLabelCatalog catalog_;
  game::GameWindow game_window_;
  screen::GameScreen game_{capture_, catalog_, input_, game_window_};
  screen::SearchHistory history_{chore_time_};
  tasks::Ring ring_;
  host::OpenBrowser open_browser_;
  std::unique_ptr<host::BrowserPlacement> placement_;
  RunSwitch run_;
  SettingsFile settings_;
  LogFile log_file_;
  RunMonitor monitor_;
  ChatRepeater chat_;
  host::GameWindowLocator locator_{*panel_, time_, windows_, capture_, game_window_, log_, game_};
  QPointer<host::GameBrowserWindow> browsers_[3];  // by kind 1, 2
  std::unique_ptr<host::RuffleServer> ruffle_;
  std::unique_ptr<host::PracticeGame> practice_;
  std::unique_ptr<UserPictures> pictures_;
  QPointer<CropTool> crop_tool_;
  QPointer<SearchView> search_view_;
};

}  // namespace shell
