#include "shell/stuck_report.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "recognition/bmp_writer.h"

namespace shell {
namespace {

bool WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return WriteFile(path, text.data(), text.size());
}

}  // namespace

std::string WriteStuckReport(const std::string& state_dir, const platform::LocalTime& now,
                             const std::string& summary, const screen::SearchHistory* history,
                             const std::vector<std::string>& log_lines, int64_t since_ms) {
  char name[64];
  std::snprintf(name, sizeof name, "stuck-%04d-%02d-%02dT%02d-%02d-%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  std::filesystem::path dir = std::filesystem::path(state_dir) / name;
  std::error_code ec;
  // A second report in the same second gets a folder of its own.
  for (int n = 2; std::filesystem::exists(dir, ec); ++n)
    dir = std::filesystem::path(state_dir) / (std::string(name) + "-" + std::to_string(n));
  if (!std::filesystem::create_directories(dir, ec)) {
    std::fprintf(stderr, "晨帆辅助: cannot write a stuck report in %s: %s\n", state_dir.c_str(),
                 ec.message().c_str());
    return "";
  }
  bool ok = WriteLines(dir / "summary.txt", {summary});
  std::vector<std::string> searches;
  if (history) {
    int n = 0;
    for (const auto& capture : history->Captures()) {
      const std::string file = "capture-" + std::to_string(++n) + ".bmp";
      const std::vector<uint8_t> bmp = recognition::EncodeBmp24(capture->pixels);
      ok &= WriteFile(dir / file, bmp.data(), bmp.size());
      char line[160];
      std::snprintf(line, sizeof line, "%s: capture %llu, %dx%d from window %d,%d", file.c_str(),
                    static_cast<unsigned long long>(capture->id), capture->pixels.width, capture->pixels.height,
                    capture->left, capture->top);
      searches.push_back(line);
    }
    for (const screen::SearchRecord& r : history->RecordsSince(since_ms))
      searches.push_back(screen::DescribeSearch(r) +
                         (r.capture_id ? " [capture " + std::to_string(r.capture_id) + "]" : ""));
  }
  ok &= WriteLines(dir / "searches.txt", searches);
  ok &= WriteLines(dir / "log.txt", log_lines);
  if (!ok) std::fprintf(stderr, "晨帆辅助: the stuck report in %s is incomplete\n", dir.c_str());
  return dir.string();
}

}  // namespace shell
