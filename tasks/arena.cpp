#include "tasks/arena.h"

#include "recognition/pixel_buffer.h"
#include "panel/unit_values.h"

namespace tasks {
namespace {

constexpr int kBottomUp = 2;
constexpr int32_t kAnyColour = -1;
const int32_t kCooldownGreen = recognition::Rgb(68, 255, 85);

std::optional<GamePoint> Find(TaskContext& ctx, const char* label, int32_t colour) {
  return ctx.game.FindLabel(label, colour, ctx.game.ScreenRegion(), kBottomUp);
}

}  // namespace

void ArenaFindArena(TaskContext& ctx) {
  auto& arena = ctx.states.arena;
  if (Find(ctx, "我的排名", kAnyColour)) {
    ctx.states.ArenaState = 2;
    return;
  }
  if (arena.counted_runs > 0) {
    const double limit = panel::TextToNumber(ctx.panel.Text("编辑框18"));
    if (arena.counted_runs - limit >= -0.0000001) {
      ctx.states.ArenaState = 5;
      return;
    }
  }
  if (auto at = Find(ctx, "竞技冷却", kCooldownGreen)) {
    ctx.game.LeftClick(*at);
    const int32_t entries = ++arena.entries;
    if (ctx.panel.Checked("选择框17")) ++arena.counted_runs;
    ctx.panel.SetText("标签32", std::to_string(entries));
    return;  // the next tick finds the arena window open
  }
  ctx.states.ArenaState = 5;  // no arena now
}

void ArenaChallenge(TaskContext& ctx) {
  const int32_t attempts = ++ctx.states.arena.challenges;
  GamePoint offset{0, 0};
  if (ctx.panel.Checked("单选框7")) {
    offset = {-272, -98};
  } else if (ctx.panel.Checked("单选框8")) {
    offset = {122, -98};
  }
  if (auto at = Find(ctx, "我的排名", kAnyColour)) ctx.game.LeftClick({at->x + offset.x, at->y + offset.y});
  if (attempts >= 3) {
    ctx.states.arena.challenges = 0;
    ctx.states.ArenaState = 3;
  }
}

void ArenaConfirm(TaskContext& ctx) {
  if (auto at = Find(ctx, "确定", kAnyColour)) {
    ctx.game.LeftClick(*at);
    ctx.states.ArenaState = 4;
  }
  if (Find(ctx, "我的排名", kAnyColour)) ctx.states.ArenaState = 4;
}

}  // namespace tasks
