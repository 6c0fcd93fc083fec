// The real clock and threads: a steady millisecond clock, real sleeps, the
// local time, detached threads, and event dispatching for the Qt UI thread.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/time_threads.h"

namespace platform::qt {

class QtTimeThreads : public TimeThreads {
 public:
  int64_t TickCount() override;
  void Sleep(int64_t ms) override;
  LocalTime Now() override;
  void StartThread(std::function<void()> routine) override;
  void YieldAtIdlePriority() override;
  void DispatchEvents() override;
  void PumpingWait(int64_t ms) override;
};

}  // namespace platform::qt
