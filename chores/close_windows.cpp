#include "chores/close_windows.h"

#include "ring/chore_kit.h"

namespace tasks {

void CloseOpenWindows(TaskContext& ctx) {
  ctx.game.KeyPress(kEscapeKey);
  // Every close picture is searched; several windows may be closed at once.
  for (const Target& picture : kClosePictures) ClickFound(ctx, picture);
  LogLine(ctx, "关闭打开窗口");
}

}  // namespace tasks
