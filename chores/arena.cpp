#include "chores/arena.h"

#include "chores/close_windows.h"
#include "ring/chore_kit.h"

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
    {.state = S::kFindArena, .name = "打开竞技场", .run = ArenaFindArena},
    {.state = S::kChallenge, .name = "挑战对手", .run = ArenaChallenge},
    {.state = S::kConfirm, .name = "确认战斗结果", .run = ArenaConfirm},
    {.state = S::kClose, .name = "关闭打开的窗口", .run = CloseThenHandOver<S::kHandOver>},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);

constexpr DriverSpec kDriver[] = {{.name = "arena", .state = StateIn<&Arena::state>, .states = kTable,
                                   .wait = WaitKind::Sleep, .wait_ms = 1600, .max_ticks = 999999,
                                   .pause_value = StateNumber(S::kIdle), .resume_value = StateNumber(S::kHandOver),
                                   .fresh = ArenaFresh}};

constexpr Target kTargets[] = {kMyRank, kCooldown, kConfirm};

}  // namespace

constexpr Chore kArenaChore{
    .name = "竞技",
    .check_box = "选择框2",
    .drivers = kDriver,
    .entry = {.start = GoTo(kDriver[0], S::kFindArena, "启动竞技"),
              .skip = GoTo(kDriver[0], S::kHandOver, "跳过竞技")},
    .targets = kTargets,
};

void ArenaFresh(TaskContext& ctx) { ClearCounters({&ctx.states.Of<Arena>().challenges}); }

void ArenaFindArena(TaskContext& ctx) {
  Arena& arena = ctx.states.Of<Arena>();
  if (Find(ctx, kMyRank)) {
    Go(arena.state, S::kChallenge);
    return;
  }
  if (arena.counted_runs > 0 && LimitReached(arena.counted_runs, ctx.panel.Text(kRunLimit))) {
    Go(arena.state, S::kHandOver);
    return;
  }
  if (ClickFound(ctx, kCooldown)) {
    CountInto(ctx, arena.entries, kEntriesShown);
    if (ctx.panel.Checked(kCountRuns)) ++arena.counted_runs;
    return;  // the next tick finds the arena window open
  }
  Go(arena.state, S::kHandOver);  // no arena now
}

void ArenaChallenge(TaskContext& ctx) {
  Arena& arena = ctx.states.Of<Arena>();
  ClickFound(ctx, kMyRank, OffsetByRadio(ctx, kOpponent));
  if (Counted(arena.challenges, kChallenges)) Go(arena.state, S::kConfirm);
}

void ArenaConfirm(TaskContext& ctx) {
  Arena& arena = ctx.states.Of<Arena>();
  if (ClickFound(ctx, kConfirm)) Go(arena.state, S::kClose);
  if (Find(ctx, kMyRank)) Go(arena.state, S::kClose);
}

}  // namespace tasks
