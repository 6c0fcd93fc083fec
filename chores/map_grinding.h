// Map grinding (按钮14 of the page 刷图), a driver outside the ring and
// beside it: in a map the player has entered, it keeps double-clicking the
// monsters' markers wherever they appear and answers the game's prompts —
// the limit notice "限制数量", "确定" and the "点击任意键" screen. Nothing is
// logged or counted.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

enum class MapGrindStep : int32_t { kSweep = 1, kAnswer };

// Map grinding's state variable.
struct MapGrinding {
  StateVariable state{0};
};

// Map grinding beside the ring ("刷图"): it leaves the ring alone.
extern const Chore kMapGrindingChore;

// kSweep (step A): the limit notice's control 96 below "限制数量", "确定"
// and each marker double-clicked where found, each whatever the others
// found; on to kAnswer.
void MapGrindSweep(TaskContext& ctx);
// kAnswer (step B): "点击任意键" clicked keeps the state (B again next tick);
// else each marker double-clicked where found and back to kSweep.
void MapGrindAnswer(TaskContext& ctx);

// The driver: 1200 ms ticks, at most 999999, until 按钮14 shows "开始".
const SideDriverTable& MapGrindDriver();
// 按钮14: "开始" starts at step A and shows "停止"; "停止" shows "开始",
// which the driver sees at its next tick.
void OnMapGrindButton(TaskContext ctx);

}  // namespace tasks
