// What a game browser window decides, apart from drawing it: the link it
// remembers, where a new-window request goes, and its two alarm clocks.
#pragma once

#include <cstdint>
#include <string>

#include "platform/time_threads.h"

namespace host {

class BrowserLinks {
 public:
  // From the window's creation on, the viewer's status text (the address of
  // the link under the pointer) is remembered when it holds a web address.
  void Created() { created_ = true; }
  void OnStatusText(const std::string& text);

  struct NewWindow {
    std::string navigate_to;  // what the viewer itself loads instead
    bool refused;             // no second window opens
  };
  // A page asks for a new window: the viewer loads the requested address
  // itself, or the last remembered link when the request carries none.
  NewWindow OnNewWindowRequest(const std::string& requested_url) const;

  const std::string& LastLink() const { return last_link_; }

 private:
  bool created_ = false;
  std::string last_link_;
};

struct AlarmSetting {
  bool on = false;
  std::string hour, minute;  // edit-box texts
};

// Whether an alarm rings at local time `now`: on, and its hour and minute
// (numbers read from the texts; empty or non-numeric is 0) are now's.
bool AlarmRings(const AlarmSetting& alarm, const platform::LocalTime& now);

// The alarm switch: "开启闹钟" turns the 17 s check timer on, "关闭闹钟" off.
struct AlarmSwitch {
  std::string caption;
  int interval_ms;
};
AlarmSwitch ToggleAlarm(const std::string& caption);

}  // namespace host
