#include "host/browser_logic.h"

#include <cmath>

#include "panel/unit_values.h"

namespace host {

void BrowserLinks::OnStatusText(const std::string& text) {
  if (!created_) return;
  if (text.find("http://") != std::string::npos || text.find("https://") != std::string::npos)
    last_link_ = text;
}

BrowserLinks::NewWindow BrowserLinks::OnNewWindowRequest(const std::string& requested_url) const {
  return {requested_url.empty() ? last_link_ : requested_url, created_};
}

bool AlarmRings(const AlarmSetting& alarm, const platform::LocalTime& now) {
  if (!alarm.on) return false;
  return std::fabs(panel::TextToNumber(alarm.hour) - now.hour) <= 0.0000001 &&
         std::fabs(panel::TextToNumber(alarm.minute) - now.minute) <= 0.0000001;
}

AlarmSwitch ToggleAlarm(const std::string& caption) {
  if (caption == "开启闹钟") return {"关闭闹钟", 17000};
  return {"开启闹钟", 0};
}

}  // namespace host
