#include "chores/arena.h"

#include "ring/chore_kit.h"
#include "chores/close_windows.h"

namespace tasks {
namespace {

constexpr Target kMyRank = Label("我的排名");
constexpr Target kCooldown = Label("竞技冷却", palette::kOpenGreen);  // the green one: the arena is open to enter

// The panel's arena units.
constexpr const char* kCountRuns = "选择框17";  // "是否需要记次运行": apply the run limit
constexpr const char* kRunLimit = "编辑框18";
constexpr const char* kEntriesShown = "标签32";

// The opponent challenged, from the ranking header.
constexpr RadioOffset kOpponent[] = {
    {"单选框7", {-272, -98}},  // "最低级开始"
    {"单选框8", {122, -98}},   // "最高级开始"
};

constexpr int32_t kChallenges = 3;

using S = ArenaStep;
constexpr StepRow<S> kSteps[] = {
    {.state = S::kFindArena, .run = ArenaFindArena},
    {.state = S::kChallenge, .run = ArenaChallenge},
    {.state = S::kConfirm, .run = ArenaConfirm},
    {.state = S::kClose, .run = CloseOpenWindows},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);

}  // namespace

std::span<const StateEntry> ArenaSteps() { return kTable; }

void ArenaFresh(TaskContext& ctx) { ClearCounters({&ctx.states.arena.challenges}); }

void ArenaFindArena(TaskContext& ctx) {
  auto& arena = ctx.states.arena;
  if (Find(ctx, kMyRank)) {
    Go(ctx.states.ArenaState, S::kChallenge);
    return;
  }
  if (arena.counted_runs > 0 && LimitReached(arena.counted_runs, ctx.panel.Text(kRunLimit))) {
    Go(ctx.states.ArenaState, S::kHandOver);
    return;
  }
  if (ClickFound(ctx, kCooldown)) {
    CountInto(ctx, arena.entries, kEntriesShown);
    if (ctx.panel.Checked(kCountRuns)) ++arena.counted_runs;
    return;  // the next tick finds the arena window open
  }
  Go(ctx.states.ArenaState, S::kHandOver);  // no arena now
}

void ArenaChallenge(TaskContext& ctx) {
  ClickFound(ctx, kMyRank, OffsetByRadio(ctx, kOpponent));
  if (Counted(ctx.states.arena.challenges, kChallenges)) Go(ctx.states.ArenaState, S::kConfirm);
}

void ArenaConfirm(TaskContext& ctx) {
  if (ClickFound(ctx, kConfirm)) Go(ctx.states.ArenaState, S::kClose);
  if (Find(ctx, kMyRank)) Go(ctx.states.ArenaState, S::kClose);
}

}  // namespace tasks
