// The saved log: every activity-log line, and the program's own warnings and
// errors, appended with an ISO time stamp to one file per day in the per-user
// state folder ("2026-12-13.log"). Files older than 14 days are removed when a
// day's file is opened. The last 200 lines are also kept in memory for the
// stuck-chore reports.
#pragma once

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time_threads.h"

namespace shell {

// $XDG_STATE_HOME/chenfan, else $HOME/.local/state/chenfan.
std::string StateDir(const char* xdg_state_home, const char* home);

class LogFile {
 public:
  enum class Kind { Activity, Note, Warning, Error };
  static constexpr int kKeepDays = 14;
  static constexpr size_t kRecentLines = 200;

  LogFile(std::string dir, platform::TimeThreads& time) : dir_(std::move(dir)), time_(time) {}
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Appends "2026-12-13T05:20:01 text", with " [note]", " [warning]" or
  // " [error]" after the stamp for the program's own messages. A folder or file that cannot be
  // written loses the line (said once on standard error), never the program.
  void Write(Kind kind, std::string_view text);

  // The last lines written, oldest first, as they are in the file.
  std::vector<std::string> Recent() const;
  const std::string& Dir() const { return dir_; }
  // The file today's lines go to.
  std::string TodaysFile();

 private:
  void OpenFor(const platform::LocalTime& now);  // mu_ held
  void RemoveOldFiles(const platform::LocalTime& now);

  const std::string dir_;
  platform::TimeThreads& time_;
  mutable std::mutex mu_;
  std::FILE* file_ = nullptr;
  std::string open_day_;  // "2026-12-13" of file_
  bool complained_ = false;
  std::deque<std::string> recent_;
};

// "2026-12-13" and "2026-12-13T05:20:01".
std::string IsoDate(const platform::LocalTime& t);
std::string IsoTime(const platform::LocalTime& t);

}  // namespace shell
