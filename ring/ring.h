// The ring of chore drivers. A driver is a polling loop on its own thread that
// owns one state variable; each tick it starts the step of the current state
// on a new thread and never waits for it. At its hand-over state it chooses
// the next chore, starts that chore's driver and ends. 按钮1's caption is the
// only run flag: "开始" ends every driver at its next tick.
#pragma once

#include <atomic>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

class Ring {
 public:
  explicit Ring(TaskContext ctx) : ctx_(ctx) {}

  // The start half of 按钮1: the ring comes to its first chore (its start or
  // skip value and line, and its driver's thread). The caller sets the caption.
  void StartRing();

  // Parks the running chore: every ring state gets its idle value.
  void PauseChain();
  // Releases it: every ring state gets its hand-over value, so the running
  // chore hands over at its next tick.
  void ResumeChain();

  // Starts `driver`'s loop on a new thread, as a driver of the current run.
  void StartDriver(const DriverSpec& driver);

  // The ring's chores, which the engine walks.
  const RingTable& Table() const { return ctx_.ring; }

  // What the ring is doing, for the status line and the stuck-chore watch.
  struct Status {
    const DriverSpec* driver = nullptr;  // the ring driver whose loop runs; none when stopped
    int64_t since_ms = 0;                // the clock's TickCount when its loop started
    int laps = 0;                        // hand-overs back to the first chore since the program started
    // The ring driver of this run that reached its tick limit without handing
    // over (the adventure after 9,999 ticks), which left the ring without a
    // driver; none while a driver runs.
    const DriverSpec* gave_up = nullptr;
    int64_t gave_up_ms = 0;              // the clock's TickCount when it ended
  };
  Status Now() const;

 private:
  void StartDriver(const DriverSpec& driver, int run);
  void RunDriver(const DriverSpec& driver, int run);
  void HandOver(const DriverSpec& from, int32_t at, int run);
  // What the ring does as it comes to `chore`, by its check box and radio unit.
  const HandOverOutcome& EntryOf(const Chore& chore) const;

  TaskContext ctx_;
  std::atomic<const DriverSpec*> driver_{nullptr};
  std::atomic<int64_t> since_ms_{0};
  std::atomic<int> laps_{0};
  std::atomic<const DriverSpec*> gave_up_{nullptr};
  std::atomic<int64_t> gave_up_ms_{0};
  // Counts the starts of the ring. A driver belongs to the run it was started
  // in and ends at its next tick once a newer run has started, so a stop and a
  // start within one tick leave one chain of drivers, not two.
  std::atomic<int> run_{0};
};

}  // namespace tasks
