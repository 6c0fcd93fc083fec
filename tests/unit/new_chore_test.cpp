// A chore written only in this file, as the recipe in docs/ARCHITECTURE.md
// ("Adding a chore") writes one: its states, its block of state and
// counters, a step, its description, and the ring it runs in. Nothing outside
// this file names it, yet it runs through the ring's engine, the label
// catalog and the real searches, the run monitor and the saved log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "input/background_input.h"
#include "panel/activity_log.h"
#include "panel/memory_panel.h"
#include "platform/memory/block_fonts.h"
#include "platform/memory/fake_tray.h"
#include "platform/memory/picture_capture.h"
#include "platform/memory/recording_windows.h"
#include "platform/memory/virtual_time.h"
#include "ring/chore_kit.h"
#include "ring/ring.h"
#include "screen/game_screen.h"
#include "screen/label_catalog.h"
#include "shell/log_file.h"
#include "shell/run_monitor.h"
#include "temp_dir.h"

namespace {

using namespace tasks;

// The chore: ring the door bell, then wait for the door to open.
enum class DoorStep : int32_t { kRing = 1, kWaitForDoor, kHandOver, kIdle };

struct Door {
  StateVariable state{0};
  Counter rings{0};  // bells rung, kept for the whole process
};

constexpr Target kDoorBell = Label("门铃");  // a label no chore of the program searches

void RingTheBell(TaskContext& ctx) {
  Door& door = ctx.states.Of<Door>();
  if (ClickFound(ctx, kDoorBell)) ++door.rings;
  Go(door.state, DoorStep::kWaitForDoor);
}

using S = DoorStep;
constexpr StepRow<S> kSteps[] = {
    {.state = S::kRing, .name = "按门铃", .run = RingTheBell},
    {.state = S::kWaitForDoor, .name = "等人开门"},  // nothing started: the test opens the door
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);
constexpr DriverSpec kDriver[] = {{.name = "door", .state = StateIn<&Door::state>, .states = kTable,
                                   .wait = WaitKind::Sleep, .wait_ms = 1000, .max_ticks = 999999,
                                   .pause_value = StateNumber(S::kIdle), .resume_value = StateNumber(S::kHandOver)}};
constexpr Target kTargets[] = {kDoorBell};
// No check box: the ring always starts it.
constexpr Chore kDoorChore{.name = "敲门", .drivers = kDriver, .entry = {.start = GoTo(kDriver[0], S::kRing, "启动敲门")},
                           .targets = kTargets};
// A ring of this chore alone: it hands over to itself.
constexpr const Chore* kRingOfOne[] = {&kDoorChore};

constexpr platform::WindowHandle kWindow = 7;
constexpr int kWidth = 400, kHeight = 300;

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TEST(NewChore, RunsThroughTheRingTheCatalogTheMonitorAndTheSavedLog) {
  const RingTable ring_table(kRingOfOne);
  // The catalog's labels come from the chore's description.
  const std::vector<game::CatalogLabel> labels = LabelsOf(ring_table);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "门铃");
  EXPECT_EQ(labels[0].height, 12);
  platform::memory::PatternFonts fonts;
  screen::GameLabelCatalog catalog;
  catalog.Build(fonts, "Patterns", labels, [](std::string_view) { return std::nullopt; });
  ASSERT_TRUE(catalog.Glyph("门铃").Usable());

  // A game window showing the bell, searched and clicked by the program's own game screen.
  testing_rig::TempDir dir;
  platform::memory::VirtualTimeThreads time({2026, 12, 3, 9, 0, 0});
  platform::memory::RecordingWindows windows(&time);
  windows.AddWindow(kWindow, {100, 100}, 0, "", "MacromediaFlashPlayerActiveX");
  platform::memory::PictureCapture capture_platform;
  const platform::Rect whole{100, 100, kWidth, kHeight};
  capture_platform.SetWindow(
      kWindow, {{whole, whole, whole, whole}, *fonts.Draw({"Patterns", 12}, kWidth, kHeight, {{"门铃", 50, 60}}, 0)});
  capture::WindowCapture capture(capture_platform);
  input::BackgroundInput input(windows, time);
  game::GameWindow window;
  window.GameWindowHandle = kWindow;
  window.SetRect({100, 100, kWidth, kHeight});
  screen::GameScreen game(capture, catalog, input, window);

  panel::MemoryPanel panel;
  panel::ActivityLog log(panel, time);
  shell::LogFile log_file(dir.path.string(), time);
  log.SetSink([&](std::string_view action) { log_file.Write(shell::LogFile::Kind::Activity, action); });
  ChoreStates states;
  Ring ring(TaskContext{panel, time, log, states, game, ring_table});
  platform::memory::FakeTray tray;
  shell::RunMonitor monitor(panel, time, ring, states, window, log_file, tray, nullptr, 60000);

  panel.SetText(kRunButton, kRunning);
  ring.StartRing();
  ASSERT_TRUE(time.RunUntil([&] { return states.Of<Door>().state == StateNumber(S::kWaitForDoor); }, 5000));
  EXPECT_EQ(states.Of<Door>().rings, 1) << "the bell was found through the catalog and clicked";
  EXPECT_EQ(windows.Posted().size(), 2u) << "a click: the button down and up";
  EXPECT_EQ(monitor.Poll().find("运行中 | 敲门 "), 0u);

  // The door stays shut: the monitor names the chore and its step.
  std::string line;
  for (int second = 0; second < 70; ++second) {
    time.RunFor(1000);
    line = monitor.Poll();
  }
  EXPECT_NE(line.find("卡住: 敲门 停在“等人开门”"), std::string::npos) << line;
  EXPECT_EQ(monitor.StuckWarnings(), 1);

  // The door opens: the chore hands over to the next of its ring, itself.
  states.Of<Door>().state = StateNumber(S::kHandOver);
  ASSERT_TRUE(time.RunUntil([&] { return states.Of<Door>().rings == 2; }, 5000));
  EXPECT_EQ(ring.Now().laps, 1);

  const std::vector<std::string> saved = ReadLines(dir.path / "2026-12-03.log");
  EXPECT_TRUE(Holds(saved, "2026-12-03T09:00:00         启动敲门"));
  EXPECT_TRUE(Holds(saved, "[warning] 敲门 停在“等人开门” 已超过 1分00秒"));
  time.Shutdown();
}

}  // namespace
