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
