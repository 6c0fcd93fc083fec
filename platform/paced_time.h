// A clock that runs a whole number of times faster than another one. The
// screen tests hand the program's chores this clock so that their ticks and
// waits pass several times faster than real time, while the game page, the
// input and the frame waits keep the real clock; the program itself runs at
// a pace of 1, which passes everything through unchanged.
//
// The game itself keeps real time, which bounds the pace: a ring driver's
// tick must stay longer than a step takes (a step still running at the next
// tick is started again), and two clicks on one spot one tick apart longer
// than the Flash player's double-click time (500 ms), or the game takes them
// for one double click. With the shortest tick at 1.2 s that is a pace of 2.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/time_threads.h"

namespace platform {

class PacedTimeThreads : public TimeThreads {
 public:
  static constexpr int kMaxPace = 64;

  // `pace` below 1 counts as 1, above kMaxPace as kMaxPace.
  PacedTimeThreads(TimeThreads& real, int pace);

  // Milliseconds since an arbitrary start, `pace` for every real one.
  int64_t TickCount() override;
  // Sleeps a `pace`th of `ms` of real time (at least 1 ms when ms > 0).
  void Sleep(int64_t ms) override;
  // The real date and time at construction, then moving `pace` times faster.
  LocalTime Now() override;
  void StartThread(std::function<void()> routine) override { real_.StartThread(std::move(routine)); }
  void YieldAtIdlePriority() override { real_.YieldAtIdlePriority(); }
  void DispatchEvents() override { real_.DispatchEvents(); }
  void PumpingWait(int64_t ms) override;

 private:
  int64_t RealMs(int64_t ms) const;

  TimeThreads& real_;
  const int pace_;
  const int64_t real_start_;
  const LocalTime wall_start_;
};

// Reads a pace from its text ("8"); anything but a whole number from 1 to
// PacedTimeThreads::kMaxPace (including no text at all) gives 1.
int PaceFromText(const char* text);

}  // namespace platform
