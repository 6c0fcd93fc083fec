// The control panel as the rest of the program sees it: units addressed by
// their names. Every operation is safe from any thread and atomic with respect
// to the others. An unknown unit name reads as false / -1 / "" / 0 and ignores
// writes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace panel {

class Panel {
 public:
  virtual ~Panel() = default;

  // Check boxes and radio buttons. Selecting a radio button clears the others
  // of its group; clearing one may leave the group without a selection.
  virtual bool Checked(std::string_view unit) = 0;
  virtual void SetChecked(std::string_view unit, bool on) = 0;

  // Combo boxes: the 0-based selection, -1 for none. A list box: the current
  // row. The page control: the current page. Setting -1 (or any negative
  // index) clears the selection; an index past the last item selects the last
  // item; a unit without items keeps no selection.
  virtual int Selection(std::string_view unit) = 0;
  virtual void SetSelection(std::string_view unit, int index) = 0;

  // Items of a combo box or list box.
  virtual std::vector<std::string> Items(std::string_view unit) = 0;
  virtual int ItemCount(std::string_view unit) = 0;
  virtual void SetItems(std::string_view unit, const std::vector<std::string>& items) = 0;
  virtual void AddItem(std::string_view unit, const std::string& item) = 0;

  // The caption of a button, label, check box, radio button, group box or
  // hyperlink box; the text of an edit box; the current item of a combo box.
  virtual std::string Text(std::string_view unit) = 0;
  virtual void SetText(std::string_view unit, const std::string& text) = 0;

  // A hyperlink box's target address.
  virtual std::string LinkTarget(std::string_view unit) = 0;
  virtual void SetLinkTarget(std::string_view unit, const std::string& url) = 0;

  // Timers: interval in milliseconds, 0 = stopped.
  virtual int TimerInterval(std::string_view unit) = 0;
  virtual void SetTimerInterval(std::string_view unit, int ms) = 0;

  virtual bool Enabled(std::string_view unit) = 0;
  virtual void SetEnabled(std::string_view unit, bool on) = 0;

  // The window's own title.
  virtual std::string WindowTitle() = 0;
  virtual void SetWindowTitle(const std::string& title) = 0;

  // Sets the routine run on the UI thread when the player clicks the unit
  // (button, check box, radio button, hyperlink box) or its timer fires.
  // Changing a unit's value from code never runs it.
  virtual void OnEvent(std::string_view unit, std::function<void()> handler) = 0;
};

}  // namespace panel
