// Eight hours with everything on: the ring with every chore checked on the
// composed-frame game, the chat repeater, and the page 活动's clock arming a
// boss event or the banquet every hour. No chore may stay in one step state
// for long, the ring must keep lapping, the threads alive at once must stay
// few, and the heap must not grow from hour to hour.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <span>

#include "composed_game.h"
#include "platform/memory/fake_tray.h"
#include "rig.h"
#include "shell/chat_repeater.h"
#include "shell/log_file.h"
#include "shell/run_monitor.h"
#include "chores/banquet.h"
#include "chores/timed_events.h"
#include "temp_dir.h"
#include "chores/boss_event.h"

// The heap in use, counted by replacing the global allocation functions of
// this test program (sanitizer builds keep their own, and skip the count).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CHENFAN_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CHENFAN_OWN_ALLOCATOR 1
#endif

namespace {
std::atomic<int64_t> heap_in_use{0};
}  // namespace

#ifndef CHENFAN_OWN_ALLOCATOR
// The pointers freed here are the ones malloc gave operator new above.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  heap_in_use.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  heap_in_use.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;

constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute;

const std::vector<std::string> kScenes = {"main",     "arena", "enhancement", "training", "research", "adventure",
                                          "treasure", "cabin", "gold_mine",   "orders",   "events",   "banquet"};

// Every chore of the ring.
constexpr const char* kChoreBoxes[] = {"选择框2", "选择框1", "选择框3", "选择框5", "选择框12",
                                       "选择框6", "选择框13", "选择框14", "选择框15"};

// The page 活动's three events: check box, hour box, minute box.
struct EventBoxes {
  const char* wanted;
  const char* hour;
  const char* minute;
};
constexpr EventBoxes kEvents[] = {
    {"选择框7", "编辑框11", "编辑框12"},   // BOSS1
    {"选择框8", "编辑框16", "编辑框15"},   // BOSS2
    {"选择框16", "编辑框9", "编辑框17"},   // 宴会
};

// The panel's timers as the UI runs them: each fires at its interval,
// counted from when it was set, while it is on.
constexpr const char* kTimers[] = {"时钟2", "时钟3", "时钟5"};

// The chat repeater's window: its sends are only counted, so nothing is
// recorded however long it runs.
class ChatWindow : public platform::memory::RecordingWindows {
 public:
  static constexpr platform::WindowHandle kHandle = 9;
  explicit ChatWindow(platform::TimeThreads* time) : RecordingWindows(time) { AddWindow(kHandle); }
  void Post(platform::WindowHandle w, uint32_t message, uint64_t wparam, int64_t) override {
    // Each send opens the chat line with Enter and sends it with Enter.
    if (w == kHandle && message == platform::kKeyDown && wparam == 0x0D) ++enters;
    sends = enters / 2;
  }
  std::atomic<int64_t> enters{0}, sends{0};
};

struct LongRun {
  testing_rig::TempDir folder;  // for the saved log
  Rig rig{kScenes};
  ChatWindow chat_window{&rig.time};
  game::GameWindow chat_game;
  input::BackgroundInput chat_input{chat_window, rig.time};
  shell::ChatRepeater chat{rig.panel, rig.time, chat_input, chat_game};
  // What the program keeps besides: the saved log, the search history and
  // the stuck-chore watch, polled every second as the program polls it.
  shell::LogFile saved_log{folder.path.string(), rig.time};
  screen::SearchHistory history{rig.time};
  platform::memory::FakeTray tray;
  shell::RunMonitor monitor{rig.panel, rig.time, rig.ring, rig.states, chat_game, saved_log, tray, &history};

  LongRun() {
    rig.panel.time = nullptr;  // the rig's own record of line times would grow for ever
    rig.log.SetSink([this](std::string_view action) { saved_log.Write(shell::LogFile::Kind::Activity, action); });
    rig.game.SetHistory(&history);
    chat_game.GameWindowHandle = ChatWindow::kHandle;
    rig.panel.OnEvent("按钮6", [this] { chat.OnButton(); });
    rig.panel.OnEvent("时钟2", [this] { chat.OnTick(); });
    rig.panel.OnEvent("按钮11", [this] { tasks::OnEventsButton(rig.Context()); });
    rig.panel.OnEvent("时钟5", [this] { tasks::OnTimeCheckTick(rig.Context()); });
    rig.panel.OnEvent("时钟3", [this] { tasks::OnBanquetTimer(rig.Context()); });
    rig.time.StartThread([this] { RunTimers(); });
  }

  void RunTimers() {
    struct Running {
      int interval = 0;
      int64_t due = 0;
    };
    Running running[std::size(kTimers)];
    for (;;) {
      const int64_t now = rig.time.TickCount();
      int64_t next = now + kSecond;  // a timer switched on is seen within a second
      for (size_t i = 0; i < std::size(kTimers); ++i) {
        const int interval = rig.panel.TimerInterval(kTimers[i]);
        if (interval != running[i].interval) running[i] = {interval, now + interval};
        if (interval <= 0) continue;
        if (running[i].due <= now) {
          running[i].due = now + interval;
          rig.panel.Fire(kTimers[i]);
        }
        next = std::min(next, running[i].due);
      }
      rig.time.Sleep(std::max<int64_t>(next - rig.time.TickCount(), 1));
    }
  }

  // The next event on the clock, `ahead` from now.
  void Arm(const EventBoxes& event, int64_t ahead) {
    const platform::LocalTime at = platform::memory::AddMilliseconds(rig.time.Now(), ahead);
    rig.panel.SetChecked(event.wanted, true);
    rig.panel.SetText(event.hour, std::to_string(at.hour));
    rig.panel.SetText(event.minute, std::to_string(at.minute));
  }

  // A new day in the game: what cooled down is ready again.
  void NewGameDay() {
    rig.game.SetCounter("arena_entries", 0);
    rig.game.SetCounter("enhance_count", 0);
    rig.game.SetCounter("treasure_free", 3);
    rig.game.SetCounter("hat_grade", 0);
    rig.game.SetCounter("cape_grade", 0);
  }

  // The records kept only for tests, and the log list the player would
  // scroll, emptied: what stays is what the program itself holds.
  void ForgetRecords() {
    rig.game.ForgetRecords();
    rig.panel.SetItems(panel::kLogUnit, {});
  }
};

// How long a state variable stays at one of its step values (where its
// chore works rather than waits or hands over) while its driver runs.
class StepWatch {
 public:
  // `running`: whether the variable's driver runs now.
  void See(int64_t now, bool running, int32_t value, std::span<const int32_t> steps) {
    if (!running || value != value_) since_ = now;
    value_ = value;
    if (running && std::find(steps.begin(), steps.end(), value) != steps.end() && now - since_ > longest_) {
      longest_ = now - since_;
      longest_at_ = value;
    }
  }
  int64_t Longest() const { return longest_; }
  int32_t LongestAt() const { return longest_at_; }

 private:
  int32_t value_ = 0;
  int64_t since_ = 0, longest_ = 0;
  int32_t longest_at_ = 0;
};

// The step values of a ring driver.
std::vector<int32_t> StepsOf(const tasks::DriverSpec& d) {
  std::vector<int32_t> out;
  for (const tasks::StateEntry& e : d.states)
    if (e.role == tasks::StateRole::Step) out.push_back(e.state);
  return out;
}

// An event outside the ring: it runs from its start value to its end value.
struct SideEvent {
  const char* name;
  tasks::StateField state;
  int32_t start, end;
  std::vector<int32_t> steps;
};
const SideEvent kSideEvents[] = {
    {"boss event", tasks::StateIn<&tasks::BossEvent::state>, 1, 6, {1, 2, 3, 4, 5, 7, 8, 9}},
    {"banquet", tasks::StateIn<&tasks::Banquet::state>, 1, 4, {1, 3}},  // 2 waits for 时钟3
};

TEST(LongRun, EightHoursWithEveryChoreTheChatAndTheEvents) {
  LongRun run;
  Rig& rig = run.rig;
  for (const char* box : kChoreBoxes) rig.panel.SetChecked(box, true);
  rig.panel.SetText("编辑框10", "2");     // two enhancements in row 1
  rig.panel.SetSelection("组合框2", 9);
  rig.panel.SetSelection("组合框3", 1);
  rig.panel.SetSelection("组合框12", 5);  // training row 1's partner, mode and duration
  rig.panel.SetSelection("组合框15", 2);
  rig.panel.SetSelection("组合框16", 0);
  rig.panel.SetChecked("单选框4", true);  // the treasure hunt refreshes the capes
  rig.panel.SetChecked("单选框5", true);  // the gold mine in occupy mode
  rig.panel.SetText("编辑框13", "2");     // the boss: two inspirations,
  rig.panel.SetChecked("选择框10", true);  // revives paid in gold,
  rig.panel.SetChecked("选择框11", true);  // and up to five direct revives
  rig.panel.SetText("编辑框14", "5");
  rig.panel.SetText("编辑框1", "组队刷副本，来人");
  rig.panel.SetText("编辑框2", "收购材料 price 10");
  rig.panel.SetText("编辑框3", "三号喊话");
  rig.panel.SetText("编辑框4", "30");
  rig.panel.Click("按钮6");
  rig.panel.Click("按钮11");
  rig.panel.Click("按钮1");
  ASSERT_EQ(rig.panel.Text("按钮1"), "停止");

  const std::vector<const tasks::DriverSpec*> drivers = tasks::ChoreRing().Drivers();
  std::vector<StepWatch> ring_watch(drivers.size()), side_watch(std::size(kSideEvents));
  std::vector<bool> side_running(std::size(kSideEvents));
  std::vector<int> side_runs(std::size(kSideEvents));
  int64_t last_lap = 0, longest_lap = 0, longest_driver = 0;
  int laps = 0;
  size_t log_lines_read = 0;
  std::map<std::string, int> lines;  // every log action, counted
  int64_t log_lines = 0;
  std::vector<int64_t> heap_by_hour;

  constexpr int64_t kEnd = 8 * kHour;
  for (int64_t now = 0; now < kEnd;) {
    if (now % kHour == 0) {
      run.NewGameDay();
      run.Arm(kEvents[now / kHour % std::size(kEvents)], 20 * kMinute);
      run.ForgetRecords();
      log_lines_read = 0;
      heap_by_hour.push_back(heap_in_use.load());
    }
    rig.time.RunFor(kSecond);
    now = rig.time.TickCount();
    run.monitor.Poll();

    const tasks::Ring::Status ring = rig.ring.Now();
    ASSERT_TRUE(ring.driver) << "the ring lost its driver at " << now / kSecond << " s";
    longest_driver = std::max(longest_driver, now - ring.since_ms);
    for (size_t i = 0; i < drivers.size(); ++i)
      ring_watch[i].See(now, ring.driver == drivers[i], drivers[i]->state(rig.states), StepsOf(*drivers[i]));
    for (size_t i = 0; i < std::size(kSideEvents); ++i) {
      const SideEvent& e = kSideEvents[i];
      const int32_t value = e.state(rig.states);
      if (value == e.start && !side_running[i]) ++side_runs[i];
      side_running[i] = value == e.start || (side_running[i] && value != e.end);
      side_watch[i].See(now, side_running[i], value, e.steps);
    }
    const std::vector<std::string> actions = rig.Actions();
    for (; log_lines_read < actions.size(); ++log_lines_read) {
      const std::string& a = actions[log_lines_read];
      ++lines[a];
      ++log_lines;
      if (a == "        启动竞技") {
        ++laps;
        longest_lap = std::max(longest_lap, now - last_lap);
        last_lap = now;
      }
    }
  }
  run.ForgetRecords();
  heap_by_hour.push_back(heap_in_use.load());
  rig.panel.Click("按钮1");

  for (const auto& [line, n] : lines) std::printf("%6d x %s\n", n, line.c_str());
  // The log list keeps every line (the test empties it every hour).
  std::printf("log: %lld lines, %lld an hour\n", static_cast<long long>(log_lines),
              static_cast<long long>(log_lines / 8));
  constexpr int64_t kStuck = 5 * kMinute;  // the program's own stuck-chore watch warns after as long
  auto report = [&](const char* name, const StepWatch& w) {
    std::printf("longest in one step state: %-18s %4lld s (state %d)\n", name,
                static_cast<long long>(w.Longest() / kSecond), w.LongestAt());
    EXPECT_LE(w.Longest(), kStuck) << name << " stuck in state " << w.LongestAt();
  };
  for (size_t i = 0; i < drivers.size(); ++i) report(drivers[i]->name, ring_watch[i]);
  for (size_t i = 0; i < std::size(kSideEvents); ++i) report(kSideEvents[i].name, side_watch[i]);
  std::printf("the program's own stuck watch: %d warnings%s%s\n", run.monitor.StuckWarnings(),
              run.monitor.StuckWarnings() ? ", the last: " : "", run.monitor.LastReport().c_str());
  EXPECT_EQ(run.monitor.StuckWarnings(), 0);
  {
    std::ifstream day(run.saved_log.TodaysFile());
    for (std::string line; std::getline(day, line);)
      if (line.find("[warning]") != std::string::npos) std::printf("  %s\n", line.c_str());
  }
  std::printf("laps %d (the ring counts %d), longest %lld s; longest driver loop %lld s\n", laps, rig.ring.Now().laps,
              static_cast<long long>(longest_lap / kSecond), static_cast<long long>(longest_driver / kSecond));
  EXPECT_GE(laps, 8 * 4) << "at least four laps an hour";
  EXPECT_LE(longest_lap, 30 * kMinute);
  EXPECT_LE(kEnd - last_lap, 30 * kMinute) << "still lapping at the end";

  // Each armed event ran to its end in the game.
  std::printf("events: %d boss events, %d banquets; the game saw %d boss battles end, %d banquets left\n",
              side_runs[0], side_runs[1], rig.game.Counter("boss_battles"), rig.game.Counter("banquets_left"));
  EXPECT_EQ(side_runs[0], 6);
  EXPECT_EQ(side_runs[1], 2);
  EXPECT_EQ(rig.game.Counter("boss_battles"), side_runs[0]);
  EXPECT_EQ(rig.game.Counter("banquets_left"), side_runs[1]);

  // The chat sent every 30 s all along.
  std::printf("chat: %lld sends\n", static_cast<long long>(run.chat_window.sends.load()));
  EXPECT_GE(run.chat_window.sends, kEnd / (30 * kSecond) - 1);

  std::printf("threads: %d alive at most, %d started\n", rig.time.PeakLiveThreads(), rig.time.StartedThreads());
  EXPECT_LE(rig.time.PeakLiveThreads(), 50);

#ifdef CHENFAN_OWN_ALLOCATOR
  std::printf("heap not counted in a sanitizer build\n");
#else
  for (size_t h = 0; h < heap_by_hour.size(); ++h)
    std::printf("heap at hour %zu: %lld bytes\n", h, static_cast<long long>(heap_by_hour[h]));
  // The first hour fills the caches (label inks, rendered texts); after it
  // the heap holds what the program keeps, which must not grow.
  EXPECT_LE(heap_by_hour.back() - heap_by_hour[1], 256 * 1024);
#endif
}

}  // namespace
