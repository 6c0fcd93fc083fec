// Time and threads: the clock, sleeping, the local time and fire-and-forget
// threads. Every part of the program that waits or starts a thread does it
// through this interface, so tests can run the same code under a virtual clock.
// Every implementation is safe for concurrent use from any thread.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

struct LocalTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
};

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The civil date and time `ms` milliseconds after `t` (negative: before), on
// the proleptic Gregorian calendar, with no time-zone change in between.
LocalTime AddMilliseconds(const LocalTime& t, int64_t ms);

class TimeThreads {
 public:
  virtual ~TimeThreads() = default;

  // Milliseconds since an arbitrary start; never goes backwards.
  virtual int64_t TickCount() = 0;

  // Blocks the calling thread for at least `ms` milliseconds (ms <= 0: returns at once).
  virtual void Sleep(int64_t ms) = 0;

  // The wall-clock date and time in the local time zone.
  virtual LocalTime Now() = 0;

  // Runs `routine` on a new thread that is never joined. A thread that cannot
  // be started is silently dropped.
  virtual void StartThread(std::function<void()> routine) = 0;

  // Gives up the processor once, at the lowest priority for that moment, so
  // every other ready thread may run first.
  virtual void YieldAtIdlePriority() = 0;

  // Dispatches the window events pending for the calling thread once. Does
  // nothing on threads that own no windows.
  virtual void DispatchEvents() = 0;

  // Waits more than `ms` milliseconds while dispatching the calling thread's
  // window events; ms <= 0 returns at once.
  virtual void PumpingWait(int64_t ms) = 0;
};

}  // namespace platform
