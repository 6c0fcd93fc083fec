#include "shell/run_monitor.h"

#include <cstdio>

#include "shell/stuck_report.h"
#include "tasks/banquet.h"
#include "tasks/boss_event.h"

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

// Whether an event outside the ring (the boss event, the banquet) is under
// way: its state variable has been set going and has not reached its end.
bool EventUnderWay(tasks::ChoreStates& states) {
  for (const tasks::SideDriverTable* event : {&tasks::BossEventDriver(), &tasks::BanquetDriver()}) {
    const int32_t state = (states.*event->state).load();
    if (state != 0 && state != event->end_state) return true;
  }
  return false;
}

}  // namespace

std::string ChoreName(tasks::DriverId id) {
  using D = tasks::DriverId;
  switch (id) {
    case D::Arena: return "竞技";
    case D::EnhanceRow1: case D::EnhanceRow2: case D::EnhanceRow3: case D::EnhanceRow4:
    case D::TrainRow1: case D::TrainRow2: case D::TrainRow3: case D::TrainRow4: case D::TrainRow5:
    case D::TrainRow6: {
      const bool enhance = id <= D::EnhanceRow4;
      const int row = tasks::Driver(id).row;
      return std::string(enhance ? "强化" : "训练") + " 第" + std::to_string(row) + "行";
    }
    case D::Research: return "科技";
    case D::Adventure: return "历练";
    case D::Treasure: return "寻宝";
    case D::Cabin: return "船舱";
    case D::GoldMine: return "金矿";
    case D::GoldRenew: return "金矿续约";
    case D::Order: return "下单";
  }
  return "?";
}

std::string RunMonitor::Poll() {
  WatchGame();
  const bool running = panel_.Text(tasks::kRunButton) == tasks::kRunning;
  const tasks::TaskSequencer::Status status = ring_.Now();
  const int64_t now = time_.TickCount();
  std::string line = running ? "运行中" : "已停止";
  if (running && status.driver)
    line += " | " + ChoreName(*status.driver) + " " + Duration(now - status.since_ms);
  line += " | 已完成 " + std::to_string(status.laps) + " 圈";
  const game::GameWindowRect rect = game_.Rect();
  if (game_.GameWindowHandle.load() == 0) {
    line += " | 游戏窗口未找到";
  } else {
    line += " | 游戏窗口 " + std::to_string(rect.width) + "×" + std::to_string(rect.height);
  }
  if (const std::string stuck = Stuck(status, running); !stuck.empty()) line += " | " + stuck;
  return line;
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

std::string RunMonitor::Stuck(const tasks::TaskSequencer::Status& status, bool running) {
  const int64_t now = time_.TickCount();
  if (!running || !status.driver) {
    seen_driver_.reset();
    warned_ = false;
    return "";
  }
  const tasks::DriverSpec& driver = tasks::Driver(*status.driver);
  const int32_t state = (states_.*driver.state).load();
  // A chore parked by an event waits for as long as the event lasts (a
  // banquet's stay alone is five minutes): its time counts from the event's end.
  const bool waits_for_event = state == driver.pause_value && EventUnderWay(states_);
  if (seen_driver_ != status.driver || state != seen_state_ || waits_for_event) {
    seen_driver_ = status.driver;
    seen_state_ = state;
    seen_since_ms_ = now;
    warned_ = false;
    return "";
  }
  const int64_t still_ms = now - seen_since_ms_;
  if (still_ms < stuck_ms_) return "";
  const std::string what = ChoreName(*status.driver) + " 停在状态 " + std::to_string(state) + " 已 " +
                           Duration(still_ms);
  if (!warned_) {
    warned_ = true;
    ++warnings_;
    const std::string message =
        ChoreName(*status.driver) + " 停在状态 " + std::to_string(state) + " 已超过 " + Duration(stuck_ms_);
    log_.Write(LogFile::Kind::Warning, message);
    last_report_ = WriteStuckReport(log_.Dir(), time_.Now(), message, history_, log_.Recent());
    if (!last_report_.empty()) log_.Write(LogFile::Kind::Warning, "报告已保存: " + last_report_);
    tray_.Message("晨帆辅助: 任务卡住", message);
  }
  return "卡住: " + what;
}

}  // namespace shell
