#include "panel/activity_log.h"

#include <cstdio>

namespace panel {

std::string TimeText(const platform::LocalTime& t) {
  char buf[96];
  int n = std::snprintf(buf, sizeof buf, "%d年%d月%d日", t.year, t.month, t.day);
  if (t.second != 0) {
    std::snprintf(buf + n, sizeof buf - n, "%d时%d分%d秒", t.hour, t.minute, t.second);
  } else if (t.minute != 0) {
    std::snprintf(buf + n, sizeof buf - n, "%d时%d分", t.hour, t.minute);
  } else if (t.hour != 0) {
    std::snprintf(buf + n, sizeof buf - n, "%d时", t.hour);
  }
  return buf;
}

void ActivityLog::Log(std::string_view action) {
  LogQuiet(action);
  panel_.SetSelection(kLogUnit, 1000);
}

void ActivityLog::LogQuiet(std::string_view action) {
  panel_.AddItem(kLogUnit, TimeText(time_.Now()) + std::string(action));
  if (sink_) sink_(action);
}

}  // namespace panel
