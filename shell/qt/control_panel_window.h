// The control panel window: every unit of the unit table as a Qt widget named
// after its unit, laid out page by page. It is also the Panel the rest of the
// program reads and writes; each operation runs on the UI thread, the calling
// thread waiting for it.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>

#include "panel/panel.h"

class QButtonGroup;
class QGridLayout;
class QKeySequence;
class QLabel;

namespace shell {

class ControlPanelWindow : public QWidget, public panel::Panel {
 public:
  // `banner` is the page shown in the web view 超文本浏览框1; `on_destroyed`
  // runs when the window is closed (the program ends the process there).
  ControlPanelWindow(const QUrl& banner, std::function<void()> on_destroyed);

  bool Checked(std::string_view unit) override;
  void SetChecked(std::string_view unit, bool on) override;
  int Selection(std::string_view unit) override;
  void SetSelection(std::string_view unit, int index) override;
  std::vector<std::string> Items(std::string_view unit) override;
  int ItemCount(std::string_view unit) override;
  void SetItems(std::string_view unit, const std::vector<std::string>& items) override;
  void AddItem(std::string_view unit, const std::string& item) override;
  std::string Text(std::string_view unit) override;
  void SetText(std::string_view unit, const std::string& text) override;
  std::string LinkTarget(std::string_view unit) override;
  void SetLinkTarget(std::string_view unit, const std::string& url) override;
  int TimerInterval(std::string_view unit) override;
  void SetTimerInterval(std::string_view unit, int ms) override;
  bool Enabled(std::string_view unit) override;
  void SetEnabled(std::string_view unit, bool on) override;
  void OnEvent(std::string_view unit, std::function<void()> handler) override;
  std::string WindowTitle() override;
  void SetWindowTitle(const std::string& title) override;

  // The status line under the activity log: not a unit, the program's own
  // word on the run. Any thread.
  void SetStatusLine(const std::string& text);
  QString StatusLine() const;  // UI thread
  // An entry of the panel's context menu (a right click on the panel or the
  // log), also reachable with `key` while the panel has the focus.
  void AddMenuAction(const QString& caption, const QKeySequence& key, std::function<void()> run);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build(const QUrl& banner);
  // The red frame and tooltip on the number boxes whose text reads otherwise than typed.
  void MarkNumberBoxes();
  QObject* Find(std::string_view unit) const;  // UI thread only
  void RunHandler(const std::string& unit);
  void ShowLink(QObject* link);

  std::function<void()> on_destroyed_;
  QLabel* status_line_ = nullptr;
  std::unordered_map<std::string, QObject*> units_;
  std::unordered_map<std::string, QButtonGroup*> radio_groups_;  // by parent unit
  std::unordered_map<std::string, std::function<void()>> handlers_;
};

}  // namespace shell
