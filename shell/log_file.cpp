#include "shell/log_file.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace shell {
namespace {

// The day of a "YYYY-MM-DD.log" name, or false for any other name.
bool DayOfLogName(const std::string& name, int64_t* days) {
  int y = 0, m = 0, d = 0;
  char tail[8] = "";
  if (name.size() != 14 || std::sscanf(name.c_str(), "%4d-%2d-%2d%7s", &y, &m, &d, tail) != 4 ||
      std::string(tail) != ".log" || m < 1 || m > 12 || d < 1 || d > 31)
    return false;
  *days = platform::DaysFromCivil(y, m, d);
  return true;
}

}  // namespace

std::string StateDir(const char* xdg_state_home, const char* home) {
  if (xdg_state_home && xdg_state_home[0] == '/') return std::string(xdg_state_home) + "/chenfan";
  return std::string(home && *home ? home : ".") + "/.local/state/chenfan";
}

std::string IsoDate(const platform::LocalTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::string IsoTime(const platform::LocalTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

LogFile::~LogFile() {
  if (file_) std::fclose(file_);
}

void LogFile::Write(Kind kind, std::string_view text) {
  const platform::LocalTime now = time_.Now();
  std::string line = IsoTime(now);
  if (kind == Kind::Note) line += " [note]";
  if (kind == Kind::Warning) line += " [warning]";
  if (kind == Kind::Error) line += " [error]";
  line += ' ';
  line += text;
  std::lock_guard lock(mu_);
  recent_.push_back(line);
  if (recent_.size() > kRecentLines) recent_.pop_front();
  OpenFor(now);
  if (!file_) return;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), file_);
  // Each line reaches the file at once, so a crash or a cut power keeps the log.
  std::fflush(file_);
}

void LogFile::OpenFor(const platform::LocalTime& now) {
  const std::string day = IsoDate(now);
  if (file_ && day == open_day_) return;
  if (file_) std::fclose(file_);
  file_ = nullptr;
  open_day_ = day;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  file_ = std::fopen((dir_ + "/" + day + ".log").c_str(), "ae");
  if (!file_) {
    if (!complained_) std::fprintf(stderr, "晨帆辅助: cannot write the log file in %s\n", dir_.c_str());
    complained_ = true;
    return;
  }
  RemoveOldFiles(now);
}

void LogFile::RemoveOldFiles(const platform::LocalTime& now) {
  const int64_t today = platform::DaysFromCivil(now.year, now.month, now.day);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    int64_t day = 0;
    if (!it->is_regular_file(ec) || !DayOfLogName(it->path().filename().string(), &day)) continue;
    if (today - day >= kKeepDays) std::filesystem::remove(it->path(), ec);
  }
}

std::vector<std::string> LogFile::Recent() const {
  std::lock_guard lock(mu_);
  return {recent_.begin(), recent_.end()};
}

std::string LogFile::TodaysFile() { return dir_ + "/" + IsoDate(time_.Now()) + ".log"; }

}  // namespace shell
