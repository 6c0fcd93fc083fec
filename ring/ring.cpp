#include "ring/ring.h"

namespace tasks {

const HandOverOutcome& Ring::EntryOf(const Chore& chore) const {
  const ChoreEntry& entry = chore.entry;
  if (chore.check_box && !ctx_.panel.Checked(chore.check_box)) return entry.skip;
  if (entry.radio && !ctx_.panel.Checked(entry.radio)) return entry.radio_off;
  return entry.start;
}

void Ring::StartRing() {
  ++run_;
  gave_up_ = nullptr;
  const HandOverOutcome& out = EntryOf(ctx_.ring.First());
  out.next->state(ctx_.states) = out.value;
  StartDriver(*out.next);
  ctx_.log.Log(Indented(out.log));
}

void Ring::PauseChain() {
  for (const DriverSpec* d : ctx_.ring.Drivers()) {
    if (d->pause_value != kUntouched) d->state(ctx_.states) = d->pause_value;
  }
}

void Ring::ResumeChain() {
  for (const DriverSpec* d : ctx_.ring.Drivers()) {
    if (d->resume_value != kUntouched) d->state(ctx_.states) = d->resume_value;
  }
}

void Ring::StartDriver(const DriverSpec& driver) { StartDriver(driver, run_); }

void Ring::StartDriver(const DriverSpec& driver, int run) {
  ctx_.time.StartThread([this, &driver, run] { RunDriver(driver, run); });
}

Ring::Status Ring::Now() const {
  Status s;
  s.driver = driver_.load();
  s.since_ms = since_ms_.load();
  s.laps = laps_.load();
  if (const DriverSpec* d = gave_up_.load(); d && !s.driver) {
    s.gave_up = d;
    s.gave_up_ms = gave_up_ms_.load();
  }
  return s;
}

void Ring::RunDriver(const DriverSpec& d, int run) {
  StateVariable& state = d.state(ctx_.states);
  if (run_ == run) {
    since_ms_ = ctx_.time.TickCount();
    driver_ = &d;
  }
  if (d.fresh && run_ == run) {
    TaskContext ctx = ctx_;
    ctx.state = d.state;
    ctx.row = d.row;
    d.fresh(ctx);
  }
  // A loop that ends without handing over leaves the ring without a driver.
  // A driver of an earlier run leaves the newer run's driver in place.
  struct Leave {
    std::atomic<const DriverSpec*>& driver;
    const std::atomic<int>& current_run;
    const DriverSpec* own;
    int run;
    bool handed_over = false;
    ~Leave() {
      const DriverSpec* expected = own;
      if (!handed_over && current_run == run) driver.compare_exchange_strong(expected, nullptr);
    }
  } leave{driver_, run_, &d, run};
  for (int64_t tick = 1; tick <= d.max_ticks; ++tick) {
    if (d.wait == WaitKind::Pumping) {
      ctx_.time.PumpingWait(d.wait_ms);
    } else {
      ctx_.time.Sleep(d.wait_ms);
    }
    ctx_.time.DispatchEvents();
    if (ctx_.panel.Text(kRunButton) == kStopped || run_ != run) return;
    // Each comparison reads the variable anew, so a step that moves the state
    // before a later comparison gets the next state's step started this tick.
    for (const StateEntry& entry : d.states) {
      if (state.load() != entry.state) continue;
      if (entry.role == StateRole::HandOver) {
        // A driver outside the ring's chores has nowhere to go: it ends.
        if (ctx_.ring.ChoreOf(d)) {
          leave.handed_over = true;
          HandOver(d, entry.state, run);
        }
        return;
      }
      if (entry.role == StateRole::Step && entry.step) {
        StepRoutine step = entry.step;
        TaskContext ctx = ctx_;
        ctx.state = d.state;
        ctx.row = d.row;
        ctx_.time.StartThread([step, ctx]() mutable { step(ctx); });
      }
    }
  }
  // The tick limit, reached without a hand-over: the ring stops here.
  if (run_ == run) {
    gave_up_ms_ = ctx_.time.TickCount();
    gave_up_ = &d;
  }
}

void Ring::HandOver(const DriverSpec& from, int32_t at, int run) {
  // Within the chore by its own rule; else on to the next chore.
  const HandOverOutcome* out = nullptr;
  if (const HandOverRule* rule = ctx_.ring.FindHandOver(from, at)) {
    out = &rule->to;
  } else {
    const Chore& next = ctx_.ring.After(*ctx_.ring.ChoreOf(from));
    out = &EntryOf(next);
    if (&next == &ctx_.ring.First()) ++laps_;
  }
  out->next->state(ctx_.states) = out->value;
  if (out->log) {
    if (out->select) {
      ctx_.log.Log(Indented(out->log));
    } else {
      ctx_.log.LogQuiet(Indented(out->log));
    }
  }
  StartDriver(*out->next, run);
}

}  // namespace tasks
