// The player's view of a run: the saved log, the search history, the status
// line, the stuck-chore warning with its report, and the command line.
#include "shell/run_monitor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "composed_game.h"
#include "platform/memory/fake_tray.h"
#include "recognition/pixel_buffer.h"
#include "rig.h"
#include "shell/command_line.h"
#include "shell/log_file.h"
#include "temp_dir.h"
#include "chores/banquet.h"
#include "chores/boss_event.h"

namespace {

namespace fs = std::filesystem;

using testing_rig::TempDir;

std::vector<std::string> ReadLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LogFile, ActivityLinesAndWarningsGoToTheDaysFileStamped) {
  TempDir dir;
  platform::memory::VirtualTimeThreads time({2026, 12, 3, 9, 5, 7});
  shell::LogFile file((dir.path / "state").string(), time);
  panel::MemoryPanel panel;
  panel::ActivityLog log(panel, time);
  log.SetSink([&](std::string_view action) { file.Write(shell::LogFile::Kind::Activity, action); });
  log.Log("        启动竞技");
  time.RunFor(61000);
  file.Write(shell::LogFile::Kind::Warning, "游戏窗口已丢失");
  file.Write(shell::LogFile::Kind::Error, "无法保存设置");
  EXPECT_EQ(panel.Items(panel::kLogUnit), std::vector<std::string>{"2026年12月3日9时5分7秒        启动竞技"})
      << "the pane keeps its own lines";
  const std::vector<std::string> expected = {"2026-12-03T09:05:07         启动竞技",
                                             "2026-12-03T09:06:08 [warning] 游戏窗口已丢失",
                                             "2026-12-03T09:06:08 [error] 无法保存设置"};
  EXPECT_EQ(ReadLines(dir.path / "state/2026-12-03.log"), expected);
  EXPECT_EQ(file.Recent(), expected);
  for (int i = 0; i < 250; ++i) file.Write(shell::LogFile::Kind::Activity, std::to_string(i));
  ASSERT_EQ(file.Recent().size(), 200u);
  EXPECT_EQ(file.Recent().front(), "2026-12-03T09:06:08 50");
}

TEST(LogFile, ANewDayStartsAFileAndFilesOf14DaysAgoOrOlderGo) {
  TempDir dir;
  for (const char* name : {"2026-11-10.log", "2026-11-17.log", "2026-11-18.log", "2026-11-30.log", "notes.txt",
                           "2026-13-01.log", "2026-11-10.log.bak"})
    std::ofstream(dir.path / name) << "x\n";
  platform::memory::VirtualTimeThreads time({2026, 12, 1, 23, 59, 0});
  shell::LogFile file(dir.path.string(), time);
  file.Write(shell::LogFile::Kind::Activity, "a");
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.path)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"2026-11-10.log.bak", "2026-11-18.log", "2026-11-30.log",
                                               "2026-12-01.log", "2026-13-01.log", "notes.txt"}));
  time.RunFor(60000);  // midnight
  file.Write(shell::LogFile::Kind::Activity, "b");
  EXPECT_EQ(names(), (std::vector<std::string>{"2026-11-10.log.bak", "2026-11-30.log", "2026-12-01.log",
                                               "2026-12-02.log", "2026-13-01.log", "notes.txt"}));
  EXPECT_EQ(ReadLines(dir.path / "2026-12-02.log"), std::vector<std::string>{"2026-12-02T00:00:00 b"});
}

TEST(LogFile, AnUnwritableFolderLosesLinesNotTheProgram) {
  TempDir dir;
  std::ofstream(dir.path / "file") << "x";
  platform::memory::VirtualTimeThreads time;
  shell::LogFile file((dir.path / "file/state").string(), time);
  file.Write(shell::LogFile::Kind::Warning, "w");
  EXPECT_EQ(file.Recent().size(), 1u);
  EXPECT_EQ(shell::StateDir("/x/state", "/home/p"), "/x/state/chenfan");
  EXPECT_EQ(shell::StateDir(nullptr, "/home/p"), "/home/p/.local/state/chenfan");
  EXPECT_EQ(shell::StateDir("relative", "/home/p"), "/home/p/.local/state/chenfan") << "XDG paths must be absolute";
}

using ComposedRig = testing_rig::RigOf<scenes::ComposedGame>;

TEST(SearchHistory, EverySearchIsRecordedWithTheCaptureItLookedAt) {
  ComposedRig rig(std::vector<std::string>{"main"});
  screen::SearchHistory history(rig.time);
  rig.game.SetHistory(&history);
  const game::SearchRegion window = rig.game.WindowRegion();
  const auto ship = rig.game.FindLabel("主船", game::Colour::Rgb(255, 237, 136), window, game::ScanOrder::kBottomUp);
  ASSERT_TRUE(ship);
  EXPECT_FALSE(rig.game.FindPicture("CloseButton", {100, 50, 300, 200}, game::ScanOrder::kTopDown));
  const auto records = history.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, "label");
  EXPECT_EQ(records[0].name, "主船");
  EXPECT_EQ(records[0].colour, recognition::Rgb(255, 237, 136));
  EXPECT_EQ(records[0].order, 2);
  ASSERT_TRUE(records[0].found);
  EXPECT_EQ(records[0].found->x, ship->x);
  EXPECT_EQ(records[1].kind, "picture");
  EXPECT_FALSE(records[1].found);
  EXPECT_EQ(records[1].region.x, 100);
  const auto captures = history.Captures();
  ASSERT_EQ(captures.size(), 2u);
  EXPECT_EQ(captures[0]->id, records[0].capture_id);
  EXPECT_EQ(captures[0]->pixels.pixels, rig.game.Frame().pixels) << "the very pixels the label search saw";
  EXPECT_EQ(captures[1]->pixels.width, 300);
  EXPECT_EQ(captures[1]->left, 99);
  EXPECT_NE(screen::DescribeSearch(records[0]).find("label 主船 colour 8973823 region 1,1 "), std::string::npos)
      << screen::DescribeSearch(records[0]);

  for (int i = 0; i < 210; ++i) rig.game.FindLabel("确定", game::Colour::Any(), window, game::ScanOrder::kTopDown);
  EXPECT_EQ(history.Records().size(), screen::SearchHistory::kRecords);
  EXPECT_EQ(history.Captures().size(), screen::SearchHistory::kCaptures);
  EXPECT_EQ(history.LastCapture()->id, 212u);
}

struct MonitorRig : testing_rig::Rig {
  TempDir dir;
  game::GameWindow game_window;
  shell::LogFile file{dir.path.string(), time};
  platform::memory::FakeTray tray;
  screen::SearchHistory history{time};
  shell::RunMonitor monitor{panel, time, ring, states, game_window, file, tray, &history};
  std::string status;

  // Polls every second for `seconds`, as the program's timer does.
  void Watch(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      time.RunFor(1000);
      status = monitor.Poll();
    }
  }
  // A bound 1000 x 600 game and a run with only the adventure ticked, up to
  // its start; it then waits in its first state (nothing is claimable).
  bool AdventureStartedOnABoundGame() {
    game_window.GameWindowHandle = 5;
    game_window.SetRect({0, 0, 1000, 600});
    panel.SetChecked("选择框12", true);
    panel.Click("按钮1");
    return time.RunUntil([&] { return !Actions().empty() && Actions().back() == "        启动历练"; }, 20000);
  }
  std::vector<fs::path> Reports() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir.path))
      if (e.is_directory()) out.push_back(e.path());
    return out;
  }
};

TEST(RunMonitor, AMovingRingRaisesNothingAndTheStatusSaysWhereItIs) {
  MonitorRig rig;
  EXPECT_EQ(rig.monitor.Poll(), "已停止 | 已完成 0 圈 | 游戏窗口未找到");
  rig.game_window.GameWindowHandle = 5;
  rig.game_window.SetRect({0, 0, 1000, 600});
  rig.panel.Click("按钮1");
  rig.Watch(2);
  EXPECT_EQ(rig.status, "运行中 | 强化 第4行 0分00秒 | 已完成 0 圈 | 游戏窗口 1000×600");
  rig.Watch(20 * 60);  // every chore off: the ring walks a lap every 15.6 s
  EXPECT_EQ(rig.monitor.StuckWarnings(), 0);
  EXPECT_TRUE(rig.Reports().empty());
  EXPECT_NE(rig.status.find("已完成 77 圈"), std::string::npos) << rig.status;
  rig.panel.Click("按钮1");
  rig.Watch(3);
  EXPECT_EQ(rig.status, "已停止 | 已完成 77 圈 | 游戏窗口 1000×600");
  EXPECT_TRUE(rig.tray.Messages().empty());
}

TEST(RunMonitor, AChoreParkedByAnEventWaitsUntilTheEventEnds) {
  struct Case {
    const char* event;
    tasks::StateField state;
    int32_t under_way, over;
  };
  const Case cases[] = {{"banquet", tasks::StateIn<&tasks::Banquet::state>, 2, 4},
                        {"boss event", tasks::StateIn<&tasks::BossEvent::state>, 5, 6}};
  for (const Case& c : cases) {
    MonitorRig rig;
    rig.panel.SetChecked("选择框13", true);
    rig.panel.Click("按钮1");
    ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() == 8; }, 20000));
    c.state(rig.states) = c.under_way;
    rig.ring.PauseChain();
    rig.Watch(20 * 60);
    EXPECT_EQ(rig.monitor.StuckWarnings(), 0) << c.event << " under way";
    c.state(rig.states) = c.over;  // over, and the ring never released
    rig.Watch(5 * 60 + 2);
    EXPECT_EQ(rig.monitor.StuckWarnings(), 1) << c.event << " over";
    rig.panel.Click("按钮1");
  }
}

TEST(RunMonitor, AChoreParkedForGoodRaisesOneWarningAndOneReport) {
  MonitorRig rig;
  rig.panel.SetChecked("选择框13", true);
  rig.panel.Click("按钮1");
  ASSERT_TRUE(rig.time.RunUntil([&] { return rig.Actions().size() == 8; }, 20000));
  ASSERT_EQ(rig.Actions().back(), "        启动船舱");
  // Something the searches saw, for the report.
  recognition::PixelBuffer pixels{4, 2, std::vector<uint32_t>(8, 0x00FF0000)};
  rig.history.Add({.kind = "label", .name = "升级", .capture_id = rig.history.AddCapture(0, 0, std::move(pixels))});
  rig.ring.PauseChain();  // parked and never released: the cabin's state stays put
  rig.Watch(4 * 60 + 58);
  EXPECT_EQ(rig.monitor.StuckWarnings(), 0) << "not yet five minutes";
  // More searches while it stands still than the history keeps for the view.
  const size_t searched = screen::SearchHistory::kRecords * 2 + 50;
  for (size_t i = 0; i < searched; ++i) rig.history.Add({.kind = "picture", .name = "CloseButton"});
  EXPECT_EQ(rig.history.Records().size(), screen::SearchHistory::kRecords);
  rig.Watch(10);
  EXPECT_EQ(rig.monitor.StuckWarnings(), 1);
  EXPECT_NE(rig.status.find("卡住: 船舱 停在“空闲” 已 5分0"), std::string::npos) << rig.status;
  rig.Watch(10 * 60);
  EXPECT_EQ(rig.monitor.StuckWarnings(), 1) << "one warning per stop";
  ASSERT_EQ(rig.tray.Messages().size(), 1u);
  EXPECT_EQ(rig.tray.Messages()[0], "晨帆辅助: 任务卡住: 船舱 停在“空闲” 已超过 5分00秒");

  const auto reports = rig.Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].string(), rig.monitor.LastReport());
  EXPECT_EQ(ReadLines(reports[0] / "summary.txt")[0], "船舱 停在“空闲” 已超过 5分00秒");
  EXPECT_TRUE(fs::exists(reports[0] / "capture-1.bmp"));
  EXPECT_EQ(fs::file_size(reports[0] / "capture-1.bmp"), 54u + 2 * 12);
  const auto searches = ReadLines(reports[0] / "searches.txt");
  // The capture, then every search since the chore stopped moving, not only the last 200.
  ASSERT_EQ(searches.size(), 2u + searched);
  EXPECT_NE(searches[1].find("label 升级"), std::string::npos);
  EXPECT_NE(searches.back().find("picture CloseButton"), std::string::npos);
  const auto log = ReadLines(reports[0] / "log.txt");
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("[warning] 船舱 停在“空闲”"), std::string::npos);
  const auto saved = ReadLines(rig.file.TodaysFile());
  EXPECT_NE(saved.back().find("[warning] 报告已保存: " + reports[0].string()), std::string::npos);

  // Released, the chore moves on and a later stop would be a new one.
  rig.ring.ResumeChain();
  rig.Watch(5);
  EXPECT_EQ(rig.status.find("卡住"), std::string::npos) << rig.status;
}

TEST(RunMonitor, AConfirmationStaysOnTheStatusLineForTenSeconds) {
  MonitorRig rig;
  rig.monitor.Tell("已保存 56 项设置到 /game/Tefira_rxhzw.ini");
  EXPECT_EQ(rig.monitor.Poll(), "已停止 | 已完成 0 圈 | 游戏窗口未找到 | 已保存 56 项设置到 /game/Tefira_rxhzw.ini");
  rig.Watch(9);
  EXPECT_NE(rig.status.find("已保存 56 项设置"), std::string::npos);
  rig.Watch(1);
  EXPECT_EQ(rig.status, "已停止 | 已完成 0 圈 | 游戏窗口未找到");
}

TEST(RunMonitor, TheRingEndingWithoutAHandOverIsSaidAndWatched) {
  MonitorRig rig;
  ASSERT_TRUE(rig.AdventureStartedOnABoundGame());
  rig.Watch(9999 * 16 / 10 + 2);  // its 9,999 ticks of 1.6 s
  EXPECT_EQ(rig.panel.Text("按钮1"), "停止");
  EXPECT_FALSE(rig.ring.Now().driver);
  EXPECT_EQ(rig.status, "运行中 | 任务链已停止: 历练 等待超过 9999 次 | 已完成 0 圈 | 游戏窗口 1000×600");
  auto saved_give_ups = [&] {
    int n = 0;
    for (const std::string& line : ReadLines(rig.file.TodaysFile()))
      n += line.find("[warning] 任务链已停止: 历练 等待超过 9999 次") != std::string::npos;
    return n;
  };
  EXPECT_EQ(saved_give_ups(), 1);
  const int before = rig.monitor.StuckWarnings();  // the adventure's own first state, 5 minutes in
  rig.Watch(5 * 60 + 1);
  EXPECT_EQ(rig.monitor.StuckWarnings(), before + 1) << "no driver while the run is on";
  EXPECT_NE(rig.status.find("卡住: 没有任务在运行 已 5分0"), std::string::npos) << rig.status;
  EXPECT_EQ(saved_give_ups(), 1) << "said once";
  rig.panel.Click("按钮1");
  rig.Watch(1);
  EXPECT_EQ(rig.status, "已停止 | 已完成 0 圈 | 游戏窗口 1000×600");
}

TEST(RunMonitor, AGameWindowLostDuringARunComesFirstOnTheStatusLine) {
  MonitorRig rig;
  ASSERT_TRUE(rig.AdventureStartedOnABoundGame());
  rig.Watch(37);
  EXPECT_EQ(rig.status, "运行中 | 历练 0分37秒 | 已完成 0 圈 | 游戏窗口 1000×600");
  rig.game_window.GameWindowHandle = 0;
  rig.Watch(5);
  EXPECT_EQ(rig.status, "运行中 | 游戏窗口未找到，历练 等待中 | 已完成 0 圈");
}

TEST(RunMonitor, TheGameWindowsComingAndGoingIsInTheSavedLog) {
  MonitorRig rig;
  rig.Watch(1);
  rig.game_window.GameWindowHandle = 9;
  rig.Watch(1);
  rig.game_window.GameWindowHandle = 0;
  rig.Watch(1);
  const auto saved = ReadLines(rig.file.TodaysFile());
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_NE(saved[0].find(" [note] 找到游戏窗口"), std::string::npos);
  EXPECT_NE(saved[1].find(" [warning] 游戏窗口已丢失"), std::string::npos);
  EXPECT_NE(rig.status.find("游戏窗口未找到"), std::string::npos);
}

TEST(CommandLine, OptionsHelpVersionAndMistakes) {
  using Action = shell::CommandLine::Action;
  struct Case {
    std::vector<std::string> args;
    Action action;
    const char* error;  // the start of the message
  };
  const Case cases[] = {
      {{}, Action::Run, ""},
      {{"--practice", "--timings", "--go", "http://127.0.0.1/x", "--font=/f.ttf"}, Action::Run, ""},
      {{"--help"}, Action::Help, ""},
      {{"--practice", "-h", "--bogus"}, Action::Help, ""},
      {{"--version"}, Action::Version, ""},
      {{"--bogus"}, Action::Error, "unknown option \"--bogus\""},
      {{"practice"}, Action::Error, "unknown option \"practice\""},
      {{"--go"}, Action::Error, "option --go needs a value"},
      {{"--practice=yes"}, Action::Error, "option --practice takes no value"},
      {{"--stuck-minutes", "0"}, Action::Error, "option --stuck-minutes wants whole minutes"},
      {{"--stuck-minutes", "5x"}, Action::Error, "option --stuck-minutes wants whole minutes"},
      {{"--stuck-minutes=12"}, Action::Run, ""},
      {{"-platform", "offscreen", "-display", ":3"}, Action::Run, ""},
      {{"-platform"}, Action::Error, "option -platform needs a value"},
  };
  for (const Case& c : cases) {
    const shell::CommandLine line = shell::ParseCommandLine(c.args);
    std::string args;
    for (const auto& a : c.args) args += a + " ";
    EXPECT_EQ(line.action, c.action) << args;
    EXPECT_EQ(line.error.rfind(c.error, 0), 0u) << args << ": " << line.error;
  }
  const shell::CommandLine line =
      shell::ParseCommandLine({"--go", "http://h/", "--font=/f.ttf", "--stuck-minutes=12", "-display", ":3"});
  EXPECT_EQ(line.go, "http://h/");
  EXPECT_EQ(line.font, "/f.ttf");
  EXPECT_EQ(line.stuck_minutes, 12);
  EXPECT_EQ(line.qt_args, (std::vector<std::string>{"-display", ":3"}));
  EXPECT_NE(shell::UsageText("chenfan").find("--stuck-minutes N"), std::string::npos);
}

}  // namespace
