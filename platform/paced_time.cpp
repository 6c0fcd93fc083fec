#include "platform/paced_time.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace platform {

namespace {

// The civil date of a day counted from 1970-01-01 (the inverse of DaysFromCivil).
void CivilFromDays(int64_t z, int* year, int* month, int* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = static_cast<int>(yoe + era * 400 + (*month <= 2));
}

}  // namespace

PacedTimeThreads::PacedTimeThreads(TimeThreads& real, int pace)
    : real_(real),
      pace_(std::clamp(pace, 1, kMaxPace)),
      real_start_(real.TickCount()),
      wall_start_(real.Now()) {}

int64_t PacedTimeThreads::TickCount() { return real_start_ + (real_.TickCount() - real_start_) * pace_; }

int64_t PacedTimeThreads::RealMs(int64_t ms) const { return ms <= 0 ? ms : (ms + pace_ - 1) / pace_; }

void PacedTimeThreads::Sleep(int64_t ms) { real_.Sleep(RealMs(ms)); }

void PacedTimeThreads::PumpingWait(int64_t ms) { real_.PumpingWait(RealMs(ms)); }

LocalTime PacedTimeThreads::Now() {
  if (pace_ == 1) return real_.Now();
  return AddSeconds(wall_start_, (TickCount() - real_start_) / 1000);
}

LocalTime AddSeconds(const LocalTime& from, int64_t seconds) {
  const int64_t start = DaysFromCivil(from.year, from.month, from.day) * 86400 + from.hour * 3600 +
                        from.minute * 60 + from.second;
  const int64_t at = start + seconds;
  const int64_t days = (at >= 0 ? at : at - 86399) / 86400;
  const int64_t in_day = at - days * 86400;
  LocalTime out;
  CivilFromDays(days, &out.year, &out.month, &out.day);
  out.hour = static_cast<int>(in_day / 3600);
  out.minute = static_cast<int>(in_day / 60 % 60);
  out.second = static_cast<int>(in_day % 60);
  return out;
}

int PaceFromText(const char* text) {
  if (!text || !*text) return 1;
  int pace = 0;
  const char* end = text + std::strlen(text);
  const auto [at, error] = std::from_chars(text, end, pace);
  if (error != std::errc() || at != end || pace < 1 || pace > PacedTimeThreads::kMaxPace) return 1;
  return pace;
}

}  // namespace platform
