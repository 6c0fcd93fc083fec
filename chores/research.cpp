#include "chores/research.h"

#include <string>

#include "ring/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kListOpen = Label("研究列表");
constexpr Target kCooldown = Label("研究冷却");  // the way in

// A research's control, from the point found for its name.
constexpr GamePoint kBelowName{0, 38};

using S = ResearchStep;

// The priorities, in the order the states run them.
struct Priority {
  ResearchStep state;
  const char* combo;
  ResearchStep next;
};
constexpr Priority kPriorities[] = {
    {S::kFirstPriority, "组合框10", S::kSecondPriority},  // 优先1
    {S::kSecondPriority, "组合框11", S::kThirdPriority},  // 优先2
    {S::kThirdPriority, "组合框30", S::kClose},           // 优先3, then close the list
};

constexpr StepRow<S> kSteps[] = {
    {.state = S::kOpenList, .name = "打开研究列表", .run = ResearchOpenList},
    {.state = S::kFirstPriority, .name = "研究第一优先", .run = StepAt<ResearchPriorityAt, S::kFirstPriority>},
    {.state = S::kClose, .name = "关闭研究列表", .run = ResearchClose},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
    {.state = S::kSecondPriority, .name = "研究第二优先", .run = StepAt<ResearchPriorityAt, S::kSecondPriority>},
    {.state = S::kThirdPriority, .name = "研究第三优先", .run = StepAt<ResearchPriorityAt, S::kThirdPriority>},
};
constexpr auto kTable = StateTable(kSteps);

constexpr DriverSpec kDriver[] = {{.name = "research", .state = StateIn<&Research::state>, .states = kTable,
                                   .wait = WaitKind::Sleep, .wait_ms = 1600, .max_ticks = 999999,
                                   .pause_value = StateNumber(S::kIdle), .resume_value = StateNumber(S::kHandOver)}};

constexpr Target kTargets[] = {kListOpen, kCooldown};

}  // namespace

constexpr Chore kResearchChore{
    .name = "科技",
    .check_box = "选择框5",
    .drivers = kDriver,
    .entry = {.start = GoTo(kDriver[0], S::kOpenList, "启动科技"),
              .skip = GoTo(kDriver[0], S::kHandOver, "跳过科技")},
    .targets = kTargets,
};

void ResearchOpenList(TaskContext& ctx) {
  switch (OpenWindow(ctx, kListOpen, kCooldown)) {
    case WindowSeen::kOpen:
      LogLine(ctx, "打开科技列表");
      Go(ctx.states.Of<Research>().state, S::kFirstPriority);
      return;
    case WindowSeen::kOpening: return;
    case WindowSeen::kNoWayIn: Go(ctx.states.Of<Research>().state, S::kHandOver); return;
  }
}

void ResearchPriorityAt(TaskContext& ctx, ResearchStep state) {
  const Priority* p = RowAt(kPriorities, state);
  if (!p) return;
  // No selection reads as an empty text, which is never found.
  const std::string name = ctx.panel.Text(p->combo);
  ClickFound(ctx, Rendered(name), kBelowName);
  Go(ctx.states.Of<Research>().state, p->next);
}

void ResearchClose(TaskContext& ctx) {
  ctx.game.KeyPress(kEscapeKey);
  Go(ctx.states.Of<Research>().state, S::kHandOver);
}

}  // namespace tasks
