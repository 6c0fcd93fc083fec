#include "tasks/research.h"

#include <string>

#include "tasks/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kListOpen = Label("研究列表");
constexpr Target kCooldown = Label("研究冷却");
// The list open comes first: "研究冷却" is clicked only to open it.
constexpr Target kWaysIn[] = {kListOpen, kCooldown};

// A research's control, from the point found for its name.
constexpr GamePoint kBelowName{0, 38};

// The priorities, in the order the states run them.
struct Priority {
  int32_t state;
  const char* combo;
  int32_t next;
};
constexpr Priority kPriorities[] = {
    {2, "组合框10", 7},  // 优先1
    {7, "组合框11", 8},  // 优先2
    {8, "组合框30", 3},  // 优先3, then close the list
};

}  // namespace

void ResearchOpenList(TaskContext& ctx) {
  const std::optional<FirstFound> first = FindFirst(ctx, kWaysIn);
  if (!first) {
    ctx.states.ResearchState = 5;
  } else if (first->index == 0) {
    ctx.log.Log("        打开科技列表");
    ctx.states.ResearchState = 2;
  } else {
    ctx.game.LeftClick(first->at);  // the next tick finds the list open
  }
}

void ResearchPriorityAt(TaskContext& ctx, int32_t state) {
  for (const Priority& p : kPriorities) {
    if (p.state != state) continue;
    // No selection reads as an empty text, which is never found.
    const std::string name = ctx.panel.Text(p.combo);
    ClickFound(ctx, Rendered(name), kBelowName);
    ctx.states.ResearchState = p.next;
  }
}

void ResearchClose(TaskContext& ctx) {
  ctx.game.KeyPress(kEscapeKey);
  ctx.states.ResearchState = 5;
}

}  // namespace tasks
