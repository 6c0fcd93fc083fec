#include "ring/side_driver.h"

namespace tasks {
namespace {

void RunSideDriver(TaskContext ctx, const SideDriverTable& driver) {
  StateVariable& state = driver.state(ctx.states);
  if (driver.fresh) driver.fresh(ctx);
  for (int64_t tick = 1; tick <= driver.max_ticks; ++tick) {
    ctx.time.Sleep(driver.wait_ms);
    ctx.time.DispatchEvents();
    if (driver.stop_button && ctx.panel.Text(driver.stop_button) == kStopped) return;
    const int32_t now = state.load();
    if (now == driver.end_state) {
      if (driver.ending) driver.ending(ctx);
      return;
    }
    for (const StateEntry& s : driver.states) {
      if (s.state != now || !s.step) continue;
      ctx.time.StartThread([step = s.step, ctx]() mutable { step(ctx); });
    }
  }
}

}  // namespace

void StartSideDriver(TaskContext ctx, const SideDriverTable& driver) {
  ctx.state = driver.state;
  ctx.row = 0;
  ctx.time.StartThread([ctx, &driver] { RunSideDriver(ctx, driver); });
}

}  // namespace tasks
