#include "chores/close_windows.h"

#include "chores/arena.h"
#include "ring/chore_kit.h"
#include "chores/enhancement.h"
#include "chores/training.h"

namespace tasks {

void CloseOpenWindows(TaskContext& ctx) {
  ctx.game.KeyPress(kEscapeKey);
  // Every close picture is searched; several windows may be closed at once.
  for (const char* picture : kClosePictures) ClickFound(ctx, Picture(picture));
  LogLine(ctx, "关闭打开窗口");
  // Whichever of the three drivers ran the step, each hands over next.
  Go(ctx.states.EnhanceRow4State, EnhanceStep::kHandOver);
  Go(ctx.states.ArenaState, ArenaStep::kHandOver);
  Go(ctx.states.TrainRow6State, TrainStep::kLastRowHandOver);
}

}  // namespace tasks
