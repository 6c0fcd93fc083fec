#include "tasks/close_windows.h"

#include "tasks/chore_kit.h"

namespace tasks {

void CloseOpenWindows(TaskContext& ctx) {
  ctx.game.KeyPress(kEscapeKey);
  // Every close picture is searched; several windows may be closed at once.
  for (const char* picture : kClosePictures) ClickFound(ctx, Picture(picture));
  ctx.log.Log("        关闭打开窗口");
  ctx.states.EnhanceRow4State = 5;
  ctx.states.ArenaState = 5;
  ctx.states.TrainRow6State = 7;
}

}  // namespace tasks
