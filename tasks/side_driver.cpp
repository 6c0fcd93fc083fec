#include "tasks/side_driver.h"

namespace tasks {
namespace {

void RunSideDriver(TaskContext ctx, const SideDriverSpec& spec) {
  std::atomic<int32_t>& state = ctx.states.*spec.state;
  for (int64_t tick = 1; tick <= spec.max_ticks; ++tick) {
    ctx.time.Sleep(spec.wait_ms);
    ctx.time.DispatchEvents();
    if (spec.stop_button && ctx.panel.Text(spec.stop_button) == kStopped) return;
    const int32_t now = state.load();
    if (now == spec.end_state) {
      if (spec.ending) spec.ending(ctx);
      return;
    }
    for (const SideState& s : spec.states) {
      if (s.state != now || !s.step) continue;
      ctx.time.StartThread([step = s.step, ctx]() mutable { step(ctx); });
    }
  }
}

}  // namespace

void StartSideDriver(TaskContext ctx, const SideDriverSpec& spec) {
  ctx.state = spec.state;
  ctx.row = 0;
  ctx.time.StartThread([ctx, &spec] { RunSideDriver(ctx, spec); });
}

}  // namespace tasks
