#include "tasks/close_windows.h"

namespace tasks {

void CloseOpenWindows(TaskContext& ctx) {
  constexpr int kEscape = 27;
  constexpr int kBottomUp = 2;
  ctx.game.KeyPress(kEscape);
  for (const char* picture : kClosePictures) {
    if (auto at = ctx.game.FindPicture(picture, ctx.game.ScreenRegion(), kBottomUp))
      ctx.game.LeftClick(*at);
  }
  ctx.log.Log("        关闭打开窗口");
  ctx.states.EnhanceRow4State = 5;
  ctx.states.ArenaState = 5;
  ctx.states.TrainRow6State = 7;
}

}  // namespace tasks
