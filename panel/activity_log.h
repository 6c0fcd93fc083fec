// The activity log: one time-stamped line per action in the list box 列表框1.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/time_threads.h"
#include "panel/panel.h"

namespace panel {

inline constexpr const char* kLogUnit = "列表框1";

// "2011年5月3日" followed by "10时4分5秒" when the seconds are not 0, else
// "10时4分" when the minutes are not 0, else "10时" when the hour is not 0,
// else nothing. No leading zeros anywhere.
std::string TimeText(const platform::LocalTime& t);

class ActivityLog {
 public:
  ActivityLog(Panel& panel, platform::TimeThreads& time) : panel_(panel), time_(time) {}

  // Appends TimeText + action and selects row 1000, which the list box clamps
  // to its last row: the newest line is selected until the log passes 1001 lines.
  void Log(std::string_view action);
  // Appends without touching the selection.
  void LogQuiet(std::string_view action);

  // Also hands every action to `sink` (the saved log). Set once, before any
  // thread logs.
  void SetSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }

 private:
  Panel& panel_;
  platform::TimeThreads& time_;
  std::function<void(std::string_view)> sink_;
};

}  // namespace panel
