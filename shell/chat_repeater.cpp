#include "shell/chat_repeater.h"

#include "panel/unit_values.h"

namespace shell {
namespace {
constexpr const char* kButton = "按钮6";
constexpr const char* kTimer = "时钟2";
constexpr int kEnter = 0x0D;
}  // namespace

void ChatRepeater::OnButton() {
  if (panel_.Text(kButton) == "开始") {
    ChatRepeatState = 1;
    panel_.SetTimerInterval(kTimer, panel::TruncateToInt(panel::TextToNumber(panel_.Text("编辑框4") + "000")));
    panel_.SetText(kButton, "停止");
  } else {
    panel_.SetTimerInterval(kTimer, 0);
    panel_.SetText(kButton, "开始");
  }
}

void ChatRepeater::OnTick() {
  time_.StartThread([this] {
    const int which = ChatRepeatState;
    if (which >= 1 && which <= 3) time_.StartThread([this, which] { Send(which); });
  });
}

void ChatRepeater::Send(int which) {
  const platform::WindowHandle game = game_.GameWindowHandle;
  input_.KeyPress(game, kEnter, 0);
  input_.SendText(game, panel_.Text("编辑框" + std::to_string(which)));
  input_.KeyPress(game, kEnter, 0);
  ChatRepeatState = which % 3 + 1;
}

}  // namespace shell
