#include "shell/run_monitor.h"

#include <cstdio>

#include "shell/stuck_report.h"

namespace shell {
namespace {

std::string Duration(int64_t ms) {
  const int64_t s = ms / 1000;
  char buf[48];
  if (s >= 3600) {
    std::snprintf(buf, sizeof buf, "%lld时%02lld分", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60));
  } else {
    std::snprintf(buf, sizeof buf, "%lld分%02lld秒", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
  }
  return buf;
}

// Whether an event beside the ring that parks it (the boss event, the
// banquet) is under way: its state variable has been set going and has not
// reached its end.
bool EventUnderWay(const tasks::RingTable& ring, tasks::ChoreStates& states) {
  for (const tasks::Chore* chore : ring.Beside()) {
    const tasks::SideDriverTable* event = chore->side;
    if (!event || !event->parks_ring) continue;
    const int32_t state = event->state(states).load();
    if (state != 0 && state != event->end_state) return true;
  }
  return false;
}

}  // namespace

std::string RunMonitor::Poll() {
  WatchGame();
  const bool running = panel_.Text(tasks::kRunButton) == tasks::kRunning;
  const tasks::Ring::Status status = ring_.Now();
  const int64_t now = time_.TickCount();
  const bool game_missing = game_.GameWindowHandle.load() == 0;
  std::string line = running ? "运行中" : "已停止";
  if (running && game_missing) {
    // Without the game every search fails: the chore's time would count for
    // nothing, so the line says first what is missing.
    line += " | 游戏窗口未找到";
    if (status.driver) line += "，" + tasks::DriverTitle(ring_.Table(), *status.driver) + " 等待中";
  } else if (running && status.driver) {
    line += " | " + tasks::DriverTitle(ring_.Table(), *status.driver) + " " + Duration(now - status.since_ms);
  }
  if (running && status.gave_up) line += " | 任务链已停止: " + GaveUp(*status.gave_up);
  line += " | 已完成 " + std::to_string(status.laps) + " 圈";
  if (game_missing) {
    if (!running) line += " | 游戏窗口未找到";
  } else {
    const game::GameWindowRect rect = game_.Rect();
    line += " | 游戏窗口 " + std::to_string(rect.width) + "×" + std::to_string(rect.height);
  }
  WatchGiveUp(status, running);
  if (const std::string stuck = Stuck(status, running); !stuck.empty()) line += " | " + stuck;
  if (!told_.empty() && now < told_until_ms_) line += " | " + told_;
  last_look_ms_ = now;
  return line;
}

void RunMonitor::Tell(std::string text) {
  told_ = std::move(text);
  told_until_ms_ = time_.TickCount() + kToldMs;
}

std::string RunMonitor::GaveUp(const tasks::DriverSpec& driver) const {
  return tasks::DriverTitle(ring_.Table(), driver) + " 等待超过 " + std::to_string(driver.max_ticks) + " 次";
}

void RunMonitor::WatchGiveUp(const tasks::Ring::Status& status, bool running) {
  if (!running || !status.gave_up || status.gave_up_ms == logged_give_up_ms_) return;
  logged_give_up_ms_ = status.gave_up_ms;
  log_.Write(LogFile::Kind::Warning,
             "任务链已停止: " + GaveUp(*status.gave_up) + "后结束，没有交给下一个任务；按“停止”再按“开始”重新运行");
}

void RunMonitor::WatchGame() {
  const uint64_t game = game_.GameWindowHandle.load();
  if (game == seen_game_) return;
  if (seen_game_ != 0 && game == 0) {
    log_.Write(LogFile::Kind::Warning, "游戏窗口已丢失（浏览器关闭或页面离开），正在重新寻找");
  } else if (game != 0) {
    log_.Write(LogFile::Kind::Note, "找到游戏窗口");
  }
  seen_game_ = game;
}

std::string RunMonitor::Stuck(const tasks::Ring::Status& status, bool running) {
  const int64_t now = time_.TickCount();
  if (!running) {
    if (seen_ && history_) history_->HoldSince(INT64_MAX);
    seen_ = false;
    warned_ = false;
    return "";
  }
  // While the run is on, either a driver runs (its state is watched) or none
  // does (the ring ended without a hand-over), which is watched as well.
  int32_t state = 0;
  bool waits_for_event = false;
  if (status.driver) {
    const tasks::DriverSpec& driver = *status.driver;
    state = driver.state(states_).load();
    // A chore parked by an event waits for as long as the event lasts (a
    // banquet's stay alone is five minutes): its time counts from the event's end.
    waits_for_event = state == driver.pause_value && EventUnderWay(ring_.Table(), states_);
  }
  if (!seen_ || seen_driver_ != status.driver || state != seen_state_ || waits_for_event) {
    seen_ = true;
    seen_driver_ = status.driver;
    seen_state_ = state;
    seen_since_ms_ = now;
    // The change happened after the last look: the report holds every search
    // made from then on, while the chore stands still.
    episode_from_ms_ = last_look_ms_;
    warned_ = false;
    if (history_) history_->HoldSince(episode_from_ms_);
    return "";
  }
  const int64_t still_ms = now - seen_since_ms_;
  if (still_ms < stuck_ms_) return "";
  // The step in words: a state number means nothing to a player.
  const std::string where =
      status.driver ? tasks::DriverTitle(ring_.Table(), *status.driver) + " 停在“" +
                          std::string(tasks::StateName(*status.driver, state)) + "”"
                    : std::string("没有任务在运行");
  const std::string what = where + " 已 " + Duration(still_ms);
  if (!warned_) {
    warned_ = true;
    ++warnings_;
    const std::string message = where + " 已超过 " + Duration(stuck_ms_);
    log_.Write(LogFile::Kind::Warning, message);
    last_report_ = WriteStuckReport(log_.Dir(), time_.Now(), message, history_, log_.Recent(), episode_from_ms_);
    if (!last_report_.empty()) log_.Write(LogFile::Kind::Warning, "报告已保存: " + last_report_);
    tray_.Message("晨帆辅助: 任务卡住", message);
  }
  return "卡住: " + what;
}

}  // namespace shell
