#include "chores/map_grinding.h"

#include "ring/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kAnyKey = Label("点击任意键");
constexpr Target kMonsters[] = {Picture("MapGrindMark1"), Picture("MapGrindMark2"), Picture("MapGrindMark3")};

// Step A's double clicks, in order: the limit notice's control below its
// text, the confirmation, then the monsters.
struct Press {
  Target target;
  GamePoint offset;
};
constexpr Press kSweep[] = {{Label("限制数量"), {0, 96}},
                            {kConfirm, {}},
                            {kMonsters[0], {}},
                            {kMonsters[1], {}},
                            {kMonsters[2], {}}};

constexpr const char* kGrindButton = "按钮14";

using S = MapGrindStep;
constexpr StepRow<S> kSteps[] = {
    {.state = S::kSweep, .run = MapGrindSweep},
    {.state = S::kAnswer, .run = MapGrindAnswer},
};
constexpr auto kTable = StateTable(kSteps);
constexpr SideDriverTable kMapGrindDriver{.name = "map grinding",
                                          .state = StateIn<&MapGrinding::state>,
                                          .states = kTable,
                                          .wait_ms = 1200,
                                          .max_ticks = 999999,
                                          .stop_button = kGrindButton};

constexpr Target kTargets[] = {kAnyKey, kSweep[0].target, kConfirm, kMonsters[0], kMonsters[1], kMonsters[2]};

}  // namespace

constexpr Chore kMapGrindingChore{.name = "刷图", .targets = kTargets, .side = &kMapGrindDriver};

void MapGrindSweep(TaskContext& ctx) {
  for (const Press& p : kSweep) DoubleClickFound(ctx, p.target, p.offset, kGameWindow);
  Go(ctx.states.Of<MapGrinding>().state, S::kAnswer);
}

void MapGrindAnswer(TaskContext& ctx) {
  if (ClickFound(ctx, kAnyKey, {}, kGameWindow)) return;
  for (const Target& monster : kMonsters) DoubleClickFound(ctx, monster, {}, kGameWindow);
  Go(ctx.states.Of<MapGrinding>().state, S::kSweep);
}

const SideDriverTable& MapGrindDriver() { return kMapGrindDriver; }

void OnMapGrindButton(TaskContext ctx) {
  if (ctx.panel.Text(kGrindButton) == kStopped) {
    Go(ctx.states.Of<MapGrinding>().state, S::kSweep);
    StartSideDriver(ctx, kMapGrindDriver);
    ctx.panel.SetText(kGrindButton, kRunning);
  } else {
    ctx.panel.SetText(kGrindButton, kStopped);
  }
}

}  // namespace tasks
