#include "tasks/arena.h"

#include "tasks/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kMyRank = Label("我的排名");
constexpr Target kCooldown = Label("竞技冷却", Rgb(68, 255, 85));  // the green one: the arena is open to enter
constexpr Target kConfirm = Label("确定");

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

}  // namespace

void ArenaFindArena(TaskContext& ctx) {
  auto& arena = ctx.states.arena;
  if (Find(ctx, kMyRank)) {
    ctx.states.ArenaState = 2;
    return;
  }
  if (arena.counted_runs > 0 && LimitReached(arena.counted_runs, ctx.panel.Text(kRunLimit))) {
    ctx.states.ArenaState = 5;
    return;
  }
  if (ClickFound(ctx, kCooldown)) {
    CountInto(ctx, arena.entries, kEntriesShown);
    if (ctx.panel.Checked(kCountRuns)) ++arena.counted_runs;
    return;  // the next tick finds the arena window open
  }
  ctx.states.ArenaState = 5;  // no arena now
}

void ArenaChallenge(TaskContext& ctx) {
  const int32_t attempts = ++ctx.states.arena.challenges;
  ClickFound(ctx, kMyRank, OffsetByRadio(ctx, kOpponent));
  if (attempts >= kChallenges) {
    ctx.states.arena.challenges = 0;
    ctx.states.ArenaState = 3;
  }
}

void ArenaConfirm(TaskContext& ctx) {
  if (ClickFound(ctx, kConfirm)) ctx.states.ArenaState = 4;
  if (Find(ctx, kMyRank)) ctx.states.ArenaState = 4;
}

}  // namespace tasks
