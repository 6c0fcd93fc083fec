#include "ring/ring.h"

namespace tasks {

void Ring::StartRing() {
  ++run_;
  gave_up_ = kNoDriver;
  const HandOverRule& start = ctx_.ring.start;
  const HandOverOutcome& out = ctx_.panel.Checked(start.check) ? start.checked : start.unchecked;
  ctx_.states.*ctx_.ring.Driver(out.next).state = out.value;
  StartDriver(out.next);
  ctx_.log.Log(Indented(out.log));
}

void Ring::PauseChain() {
  for (const DriverSpec& d : ctx_.ring.drivers) {
    if (d.pause_value != kUntouched) (ctx_.states.*d.state) = d.pause_value;
  }
}

void Ring::ResumeChain() {
  for (const DriverSpec& d : ctx_.ring.drivers) {
    if (d.resume_value != kUntouched) (ctx_.states.*d.state) = d.resume_value;
  }
}

void Ring::StartDriver(DriverId id) { StartDriver(id, run_); }

void Ring::StartDriver(DriverId id, int run) {
  ctx_.time.StartThread([this, id, run] { RunDriver(id, run); });
}

Ring::Status Ring::Now() const {
  Status s;
  if (const int d = driver_.load(); d != kNoDriver) s.driver = static_cast<DriverId>(d);
  s.since_ms = since_ms_.load();
  s.laps = laps_.load();
  if (const int d = gave_up_.load(); d != kNoDriver && !s.driver) {
    s.gave_up = static_cast<DriverId>(d);
    s.gave_up_ms = gave_up_ms_.load();
  }
  return s;
}

void Ring::RunDriver(DriverId id, int run) {
  const DriverSpec& d = ctx_.ring.Driver(id);
  std::atomic<int32_t>& state = ctx_.states.*d.state;
  if (run_ == run) {
    since_ms_ = ctx_.time.TickCount();
    driver_ = static_cast<int>(id);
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
    std::atomic<int>& driver;
    const std::atomic<int>& current_run;
    int id, run;
    bool handed_over = false;
    ~Leave() {
      int expected = id;
      if (!handed_over && current_run == run) driver.compare_exchange_strong(expected, kNoDriver);
    }
  } leave{driver_, run_, static_cast<int>(id), run};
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
        if (const HandOverRule* rule = ctx_.ring.FindHandOver(id, entry.state)) {
          leave.handed_over = true;
          HandOver(*rule, run);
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
    gave_up_ = static_cast<int>(id);
  }
}

void Ring::HandOver(const HandOverRule& rule, int run) {
  const HandOverOutcome* out = &rule.checked;
  if (rule.check && !ctx_.panel.Checked(rule.check)) {
    out = &rule.unchecked;
  } else if (rule.radio && !ctx_.panel.Checked(rule.radio)) {
    out = &rule.checked_radio_off;
  }
  ctx_.states.*ctx_.ring.Driver(out->next).state = out->value;
  if (out->next == DriverId::Arena) ++laps_;
  if (out->log) {
    if (out->select) {
      ctx_.log.Log(Indented(out->log));
    } else {
      ctx_.log.LogQuiet(Indented(out->log));
    }
  }
  StartDriver(out->next, run);
}

}  // namespace tasks
