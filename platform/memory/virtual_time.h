// Time and threads under a virtual clock, for tests. Threads started here are
// real threads, but only one of them runs at a time: a thread runs until it
// sleeps or ends, then the next ready thread runs, and when every thread
// sleeps the clock jumps to the earliest wake-up. Runs are therefore
// deterministic and take no real waiting.
//
// The test's own thread is the controller: it holds the run while the test
// code executes and lets the others run with RunFor. Shutdown (also run by
// the destructor) unwinds every thread it started (their sleeps throw) and
// waits for them: call it before destroying anything those threads use.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "platform/time_threads.h"

namespace platform::memory {

class VirtualTimeThreads : public TimeThreads {
 public:
  explicit VirtualTimeThreads(LocalTime start = {2011, 5, 3, 10, 4, 5});
  ~VirtualTimeThreads() override;

  int64_t TickCount() override;
  void Sleep(int64_t ms) override;
  LocalTime Now() override;
  void StartThread(std::function<void()> routine) override;
  void YieldAtIdlePriority() override {}
  void DispatchEvents() override {}
  void PumpingWait(int64_t ms) override;

  // Controller only: lets the other threads run for `ms` of virtual time.
  void RunFor(int64_t ms) { Sleep(ms); }
  // Controller only: runs until `done()` holds, checking every `step_ms`, at
  // most `limit_ms`; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int64_t limit_ms, int64_t step_ms = 10);

  // Ends the run: every started thread unwinds from its sleep and ends;
  // returns when all have ended. Later starts are dropped.
  void Shutdown();

  // Threads started and not yet ended.
  int LiveThreads();
  // Threads started since construction.
  int StartedThreads();
  // The most threads alive at once since construction.
  int PeakLiveThreads();

 private:
  struct Unwind {};
  using Id = int64_t;
  static constexpr Id kController = 0;
  static constexpr Id kNobody = -1;

  Id CurrentId() const;
  void PassOnLocked();
  void Run(Id id, std::function<void()> routine);

  std::mutex mu_;
  std::condition_variable cv_;
  LocalTime start_;
  int64_t now_ms_ = 0;
  Id running_ = kController;
  Id next_id_ = 1;
  int64_t sleep_seq_ = 0;
  int live_ = 0;
  int started_ = 0;
  int peak_live_ = 0;
  bool shutdown_ = false;
  std::deque<Id> ready_;
  std::map<std::pair<int64_t, int64_t>, Id> sleepers_;  // (wake time, order) -> thread
};

using platform::AddMilliseconds;

}  // namespace platform::memory
