#include <gtest/gtest.h>

#include "platform/memory/scripted_hotkeys.h"
#include "rig.h"
#include "chores/arena.h"

namespace {

using testing_rig::Rig;

TEST(RunSwitch, F11StartsWithALowBeepAndStopsWithAHighOne) {
  Rig rig;
  rig.panel.SetChecked("选择框2", true);
  rig.run.OnF11();
  EXPECT_EQ(rig.panel.Text("按钮1"), "停止");
  EXPECT_EQ(rig.states.Of<tasks::Arena>().state, 1);
  EXPECT_EQ(rig.Actions(), std::vector<std::string>{"        启动竞技"});
  rig.run.OnF11();
  EXPECT_EQ(rig.panel.Text("按钮1"), "开始");
  EXPECT_EQ(rig.sound.Beeps(), (std::vector<std::pair<int, int>>{{200, 200}, {400, 200}}));
  rig.time.RunFor(5000);
  EXPECT_EQ(rig.time.LiveThreads(), 0);
}

TEST(RunSwitch, F9AndF10MoveOnlyTheOpenBrowser) {
  struct Case {
    int kind;
    bool button12_enabled;
    const char* key;
    std::vector<std::string> moves;
  };
  const Case cases[] = {
      {0, true, "F9", {}},
      {0, true, "F10", {}},
      {2, true, "F9", {"2 to -2000,-2000"}},
      {1, true, "F10", {"1 centred"}},
      {2, false, "F9", {}},
      {1, false, "F10", {}},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.open.OpenBrowserKind = c.kind;
    rig.panel.SetEnabled("按钮12", c.button12_enabled);
    std::string key = c.key;
    if (key == "F9") rig.run.OnF9(); else rig.run.OnF10();
    EXPECT_EQ(rig.placement.moves, c.moves) << c.key << " kind " << c.kind;
    EXPECT_EQ(rig.panel.Text("按钮12"), "将游戏窗口后台化") << "the caption never changes";
  }
}

TEST(RunSwitch, AKeyHeldElsewhereIsSimplyUnavailable) {
  Rig rig;
  platform::memory::ScriptedHotKeys keys;
  keys.HoldElsewhere(0x7A);
  rig.run.RegisterHotKeys(keys);
  EXPECT_NE(rig.run.HotKeyResults()[0], 0);
  EXPECT_NE(rig.run.HotKeyResults()[1], 0);
  EXPECT_EQ(rig.run.HotKeyResults()[2], 0);
  EXPECT_FALSE(keys.Press(0x7A));
  rig.open.OpenBrowserKind = 1;
  EXPECT_TRUE(keys.Press(0x78));
  EXPECT_EQ(rig.placement.moves, std::vector<std::string>{"1 to -2000,-2000"});
  EXPECT_EQ(rig.run.HotKeysElsewhere(), "热键 F11 在其他程序");

  // Asked again while the other program holds it: nothing changes.
  EXPECT_TRUE(rig.run.RegisterHotKeys(keys).empty());
  // The other program ended: F11 is taken over, the others stay as they were.
  keys.ReleaseElsewhere(0x7A);
  EXPECT_EQ(rig.run.RegisterHotKeys(keys), std::vector<std::string>{"F11"});
  EXPECT_EQ(rig.run.HotKeysElsewhere(), "");
  EXPECT_TRUE(keys.Press(0x7A));
  EXPECT_EQ(rig.panel.Text("按钮1"), "停止");
}

}  // namespace
