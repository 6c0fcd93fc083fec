#include "platform/paced_time.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace platform {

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
  return AddMilliseconds(wall_start_, TickCount() - real_start_);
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
