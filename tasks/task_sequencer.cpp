#include "tasks/task_sequencer.h"

namespace tasks {

void TaskSequencer::StartRing() {
  if (ctx_.panel.Checked("选择框2")) {
    ctx_.states.ArenaState = 1;
    StartDriver(DriverId::Arena);
    ctx_.log.Log("        启动竞技");
  } else {
    ctx_.states.ArenaState = 5;
    StartDriver(DriverId::Arena);
    ctx_.log.Log("        跳过竞技");
  }
}

void TaskSequencer::PauseChain() {
  for (const DriverSpec& d : Drivers()) {
    if (d.pause_value != kUntouched) (ctx_.states.*d.state) = d.pause_value;
  }
}

void TaskSequencer::ResumeChain() {
  for (const DriverSpec& d : Drivers()) {
    if (d.resume_value != kUntouched) (ctx_.states.*d.state) = d.resume_value;
  }
}

void TaskSequencer::StartDriver(DriverId id) {
  ctx_.time.StartThread([this, id] { RunDriver(id); });
}

TaskSequencer::Status TaskSequencer::Now() const {
  Status s;
  if (const int d = driver_.load(); d != kNoDriver) s.driver = static_cast<DriverId>(d);
  s.since_ms = since_ms_.load();
  s.laps = laps_.load();
  return s;
}

void TaskSequencer::RunDriver(DriverId id) {
  const DriverSpec& d = Driver(id);
  std::atomic<int32_t>& state = ctx_.states.*d.state;
  since_ms_ = ctx_.time.TickCount();
  driver_ = static_cast<int>(id);
  // A loop that ends without handing over leaves the ring without a driver.
  struct Leave {
    std::atomic<int>& driver;
    int id;
    bool handed_over = false;
    ~Leave() {
      int expected = id;
      if (!handed_over) driver.compare_exchange_strong(expected, kNoDriver);
    }
  } leave{driver_, static_cast<int>(id)};
  for (int64_t tick = 1; tick <= d.max_ticks; ++tick) {
    if (d.wait == WaitKind::Pumping) {
      ctx_.time.PumpingWait(d.wait_ms);
    } else {
      ctx_.time.Sleep(d.wait_ms);
    }
    ctx_.time.DispatchEvents();
    if (ctx_.panel.Text(kRunButton) == kStopped) return;
    // Each comparison reads the variable anew, so a step that moves the state
    // before a later comparison gets the next state's step started this tick.
    for (const StateEntry& entry : d.states) {
      if (state.load() != entry.state) continue;
      if (entry.role == StateRole::HandOver) {
        if (const HandOverRule* rule = FindHandOver(id, entry.state)) {
          leave.handed_over = true;
          HandOver(*rule);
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
}

void TaskSequencer::HandOver(const HandOverRule& rule) {
  const HandOverOutcome* out = &rule.checked;
  if (rule.check && !ctx_.panel.Checked(rule.check)) {
    out = &rule.unchecked;
  } else if (rule.radio && !ctx_.panel.Checked(rule.radio)) {
    out = &rule.checked_radio_off;
  }
  ctx_.states.*Driver(out->next).state = out->value;
  if (out->next == DriverId::Arena) ++laps_;
  if (out->log) {
    if (out->select) {
      ctx_.log.Log(out->log);
    } else {
      ctx_.log.LogQuiet(out->log);
    }
  }
  StartDriver(out->next);
}

}  // namespace tasks
