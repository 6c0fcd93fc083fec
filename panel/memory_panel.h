// The control panel without a window, for tests: the same units, captions,
// items and initial states as the real panel, held in memory. The test plays
// the player with Click and Fire.
#pragma once

#include <map>
#include <mutex>

#include "panel/panel.h"
#include "panel/unit_table.h"

namespace panel {

class MemoryPanel : public Panel {
 public:
  MemoryPanel();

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
  std::string WindowTitle() override {
    std::lock_guard lock(mu_);
    return title_;
  }
  void SetWindowTitle(const std::string& title) override {
    std::lock_guard lock(mu_);
    title_ = title;
    titles_.push_back(title);
  }
  // Every title set, in order.
  std::vector<std::string> TitleHistory() {
    std::lock_guard lock(mu_);
    return titles_;
  }

  // The player clicks the unit: a check box toggles, a radio button is
  // selected, then the unit's handler runs on the calling thread.
  void Click(std::string_view unit);
  // The unit's timer fires once.
  void Fire(std::string_view unit) { RunHandler(unit); }

 private:
  struct Unit {
    const UnitSpec* entry = nullptr;
    bool checked = false, enabled = true;
    int selection = -1, interval = 0;
    std::string text, target;
    std::vector<std::string> items;
    std::function<void()> handler;
  };
  Unit* Find(std::string_view unit);  // caller holds mu_
  void SelectRadioLocked(Unit& u, bool on);
  void RunHandler(std::string_view unit);

  std::recursive_mutex mu_;
  std::map<std::string, Unit, std::less<>> units_;
  std::string title_ = kPanelTitle;
  std::vector<std::string> titles_;
};

}  // namespace panel
