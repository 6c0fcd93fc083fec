// The game browser window: a web view showing the game page (with Flash
// movies played by Ruffle), an address bar, the button that calls up the
// control panel, hot-key hints and two alarm clocks. Two layouts: kind 1 is
// 1024 wide, kind 2 is 1366 wide.
#pragma once

#include <QWidget>
#include <functional>

#include "host/browser_logic.h"
#include "platform/sound.h"
#include "platform/time_threads.h"
#include "platform/tray.h"

class QWebEngineView;

namespace host {

class GameBrowserWindow : public QWidget {
 public:
  struct Services {
    platform::Sound& sound;
    platform::TimeThreads& time;
    platform::Tray& tray;
    // The window's 按钮2: "呼出辅助" shows the control panel centred and on
    // top, "隐藏辅助" hides it to the tray.
    std::function<void()> show_panel, hide_panel;
    // Ends the window's title: " - NAME" for a profile's program, so the player tells them apart.
    QString title_suffix = {};
  };

  // Creates the window of `kind` and loads `address` (the panel's 编辑框5).
  GameBrowserWindow(int kind, const QString& address, Services services);
  // Takes its tray icon, and the icon's callback, with it.
  ~GameBrowserWindow() override;

  QWebEngineView* View() const { return view_; }
  int Kind() const { return kind_; }
  const BrowserLinks& Links() const { return links_; }

  // Hides the window into the notification area; the page keeps running and
  // rendering. Restoring (the tray icon) shows it again and removes the icon.
  // Where the desktop has no notification area the window is minimised
  // instead (it keeps rendering too) and HideToTray returns false.
  bool HideToTray();
  void RestoreFromTray();
  bool InTray() const { return in_tray_; }

  // One alarm check as the 17 s timer runs it (public for tests).
  void CheckAlarms();

 protected:
  // A minimised window tells its widgets they are hidden, and a hidden web
  // view stops drawing the page: those hide events are kept from the view.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build(const QString& address);
  QWidget* Unit(const char* name) const;

  int kind_;
  Services services_;
  QWebEngineView* view_ = nullptr;
  BrowserLinks links_;
  bool in_tray_ = false;
};

// The window title of kind 1 or 2.
QString GameBrowserTitle(int kind);

}  // namespace host
