#include "shell/chat_repeater.h"

#include <gtest/gtest.h>

#include "chat_rig.h"

namespace {

using testing_rig::ChatRig;

TEST(ChatRepeater, IntervalFromTheEditBox) {
  const std::pair<const char*, int> cases[] = {{"5", 5000}, {"30", 30000}, {"0", 0}, {"", 0}, {"abc", 0}};
  for (auto [text, interval] : cases) {
    ChatRig rig;
    rig.panel.SetText("编辑框4", text);
    rig.panel.Click("按钮6");
    EXPECT_EQ(rig.panel.TimerInterval("时钟2"), interval) << text;
    EXPECT_EQ(rig.panel.Text("按钮6"), "停止") << "on, even when it never fires";
    rig.panel.Click("按钮6");
    EXPECT_EQ(rig.panel.TimerInterval("时钟2"), 0);
    EXPECT_EQ(rig.panel.Text("按钮6"), "开始");
  }
}

TEST(ChatRepeater, SendsTheThreeTextsInRotationAndRestartsAtTheFirst) {
  ChatRig rig;
  rig.panel.SetText("编辑框1", "一号");
  rig.panel.SetText("编辑框2", "two");
  rig.panel.SetText("编辑框3", "三3");
  rig.panel.SetText("编辑框4", "10");
  rig.panel.Click("按钮6");
  rig.time.RunFor(40500);
  EXPECT_EQ(rig.Typed(), (std::vector<std::string>{"一号", "two", "三3", "一号"}));
  auto posted = rig.windows.Posted();
  EXPECT_EQ(posted.front().message, platform::kKeyDown);
  EXPECT_EQ(posted.front().wparam, 0x0Du) << "Enter opens the chat line";
  EXPECT_EQ(posted.front().time, 10000);
  int chars = 0;
  for (const auto& m : posted) chars += m.message == platform::kChar;
  EXPECT_EQ(chars, 4 + 3 + 3 + 4) << "a Chinese character is two character messages";

  rig.panel.Click("按钮6");
  rig.time.RunFor(30000);
  EXPECT_EQ(rig.Typed().size(), 4u) << "stopped";
  EXPECT_EQ(rig.chat.ChatRepeatState, 2) << "the rotation stays where it was";
  rig.panel.Click("按钮6");
  rig.time.RunFor(10500);
  EXPECT_EQ(rig.Typed().back(), "一号") << "switching on again restarts at text 1";
}

}  // namespace
