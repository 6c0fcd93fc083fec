#include "chores/timed_events.h"

#include <cmath>
#include <string>

#include "panel/unit_values.h"
#include "chores/banquet.h"
#include "chores/boss_event.h"

namespace tasks {
namespace {

constexpr const char* kTimeCheckTimer = "时钟5";
constexpr int kTimeCheckMs = 6000;

// An event on the schedule: its check box, its hour and minute boxes, and
// what starts it.
struct ScheduledEvent {
  const char* wanted;
  const char* hour;
  const char* minute;
  void (*start)(TaskContext ctx);
};
constexpr ScheduledEvent kSchedule[] = {
    {"选择框7", "编辑框11", "编辑框12", StartBossEvent},   // BOSS1
    {"选择框8", "编辑框16", "编辑框15", StartBossEvent},   // BOSS2
    {"选择框16", "编辑框9", "编辑框17", StartBanquet},     // 宴会
};

// The boxes hold the player's text; its number is compared as a real number.
bool Shows(TaskContext& ctx, const char* box, int value) {
  return std::fabs(panel::TextToNumber(ctx.panel.Text(box)) - value) <= 0.0000001;
}

}  // namespace

void OnEventsButton(TaskContext ctx) {
  if (ctx.panel.Text(kEventsButton) == kStopped) {
    ctx.panel.SetTimerInterval(kTimeCheckTimer, kTimeCheckMs);
    ctx.panel.SetText(kEventsButton, kRunning);
  } else {
    ctx.panel.SetTimerInterval(kTimeCheckTimer, 0);
    ctx.panel.SetText(kEventsButton, kStopped);
  }
}

void OnTimeCheckTick(TaskContext ctx) {
  ctx.time.StartThread([ctx] { CheckEventTimes(ctx); });
}

void CheckEventTimes(TaskContext ctx) {
  const platform::LocalTime now = ctx.time.Now();
  for (const ScheduledEvent& event : kSchedule) {
    if (!ctx.panel.Checked(event.wanted) || !Shows(ctx, event.hour, now.hour) ||
        !Shows(ctx, event.minute, now.minute))
      continue;
    ctx.panel.SetText(event.minute, std::to_string(now.minute - 1));
    event.start(ctx);
  }
}

}  // namespace tasks
