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
    {.state = S::kOpenList, .run = ResearchOpenList},
    {.state = S::kFirstPriority, .run = StepAt<ResearchPriorityAt, S::kFirstPriority>},
    {.state = S::kClose, .run = ResearchClose},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
    {.state = S::kSecondPriority, .run = StepAt<ResearchPriorityAt, S::kSecondPriority>},
    {.state = S::kThirdPriority, .run = StepAt<ResearchPriorityAt, S::kThirdPriority>},
};
constexpr auto kTable = StateTable(kSteps);

}  // namespace

std::span<const StateEntry> ResearchSteps() { return kTable; }

void ResearchOpenList(TaskContext& ctx) {
  switch (OpenWindow(ctx, kListOpen, kCooldown)) {
    case WindowSeen::kOpen:
      LogLine(ctx, "打开科技列表");
      Go(ctx.states.ResearchState, S::kFirstPriority);
      return;
    case WindowSeen::kOpening: return;
    case WindowSeen::kNoWayIn: Go(ctx.states.ResearchState, S::kHandOver); return;
  }
}

void ResearchPriorityAt(TaskContext& ctx, ResearchStep state) {
  const Priority* p = RowAt(kPriorities, state);
  if (!p) return;
  // No selection reads as an empty text, which is never found.
  const std::string name = ctx.panel.Text(p->combo);
  ClickFound(ctx, Rendered(name), kBelowName);
  Go(ctx.states.ResearchState, p->next);
}

void ResearchClose(TaskContext& ctx) {
  ctx.game.KeyPress(kEscapeKey);
  Go(ctx.states.ResearchState, S::kHandOver);
}

}  // namespace tasks
