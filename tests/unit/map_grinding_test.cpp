#include "chores/map_grinding.h"

#include <gtest/gtest.h>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"
#include "ring/chore_kit.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;

const std::vector<std::string> kScenes = {"main", "map_grinding"};

// A double click reaches the game as a click, a click and a double click.
std::vector<std::string> Doubled(const std::vector<std::string>& items) {
  std::vector<std::string> out;
  for (const std::string& item : items) out.insert(out.end(), 3, item);
  return out;
}

TEST(MapGrinding, StepADoubleClicksEveryTargetSeenInOnePass) {
  // Every target at once: a limit notice, a "确定", all three monsters
  // (kept on the map), and a second first marker higher up, which the
  // bottom-up scan leaves alone.
  const testing_rig::StepCase cases[] = {
      {"map", {{"mon3_down", 0}}, 2, Doubled({"limit_ok", "map_ok", "mon1", "mon2", "mon3"})},
  };
  std::optional<tasks::GamePoint> notice;
  auto below_the_notice = [&notice](Rig& rig, const testing_rig::StepCase&) {
    ASSERT_TRUE(notice);
    ASSERT_GE(rig.game.Clicks().size(), 3u);
    EXPECT_EQ(rig.game.Clicks()[2], "double " + std::to_string(notice->x) + "," + std::to_string(notice->y + 96) +
                                        " limit_ok")
        << "96 below the notice's text";
    EXPECT_EQ(rig.game.Counter("map_limits"), 1);
  };
  testing_rig::RunStepCases(
      {.scenes = kScenes,
       .extra = "screen map\n"
                "label 限制数量 colour=255,255,255 at=476,240\n"
                "fill colour=90,90,90 at=470,327 size=60,30 name=limit_ok\non double limit_ok add=map_limits\n"
                "label 确定 colour=255,255,255 at=300,480 name=map_ok\n"
                "picture MapGrindMark1 at=520,60 name=mon1_higher\n"
                "on double mon1 add=map_fights\non double mon2 add=map_fights\non double mon3 add=map_fights\n",
       .state = tasks::StateIn<&tasks::MapGrinding::state>, .from = 1, .step = tasks::MapGrindSweep,
       .prepare = [&notice](Rig& rig) {
         auto ctx = rig.Context();
         notice = tasks::Find(ctx, tasks::Label("限制数量"), tasks::InGameWindow());
       },
       .check = below_the_notice},
      cases);
}

TEST(MapGrinding, TheDriverAlternatesAndRepeatsStepBWhileAnyKeyShows) {
  // "点击任意键" that stays until the test takes it away.
  Rig rig(kScenes, "screen map_result\non click 点击任意键\n");
  rig.panel.OnEvent("按钮14", [&rig] { tasks::OnMapGrindButton(rig.Context()); });
  auto steps_seen = [&] {
    // Each step's first search tells which step ran: A looks for the limit notice, B for "点击任意键".
    std::string out;
    for (const std::string& s : rig.game.Searches()) {
      if (s == "label 限制数量") out += 'A';
      if (s == "label 点击任意键") out += 'B';
    }
    return out;
  };
  rig.game.Show("map");
  for (const char* monster : {"mon1_down", "mon2_down", "mon3_down"}) rig.game.SetCounter(monster, 1);
  rig.panel.Click("按钮14");
  EXPECT_EQ(rig.panel.Text("按钮14"), "停止");
  EXPECT_EQ(rig.states.Of<tasks::MapGrinding>().state, 1);
  rig.time.RunFor(4 * 1200 + 100);
  EXPECT_EQ(steps_seen(), "ABAB") << "an empty map: one step a tick, in turn";
  EXPECT_TRUE(rig.game.Clicks().empty());

  rig.game.Show("map_result");
  rig.time.RunFor(3 * 1200);
  EXPECT_EQ(steps_seen(), "ABABABB") << "B again while \"点击任意键\" shows";
  EXPECT_EQ(rig.game.Hits(), std::vector<std::string>(2, "点击任意键"));
  EXPECT_EQ(rig.states.Of<tasks::MapGrinding>().state, 2);

  rig.game.Show("map");
  rig.game.SetCounter("mon2_down", 0);
  rig.time.RunFor(1200);
  EXPECT_EQ(steps_seen(), "ABABABBB");
  EXPECT_EQ(rig.game.Hits().back(), "mon2") << "B's markers once the screen has gone";
  EXPECT_EQ(rig.states.Of<tasks::MapGrinding>().state, 1);

  rig.panel.Click("按钮14");
  EXPECT_EQ(rig.panel.Text("按钮14"), "开始");
  EXPECT_TRUE(rig.time.RunUntil([&] { return rig.time.LiveThreads() == 0; }, 1300)) << "ends at its next tick";
}

}  // namespace
