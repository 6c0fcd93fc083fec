#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>

#include "platform/gbk.h"
#include "platform/ini_text.h"

namespace platform {
namespace {

// `gbk` cut to at most `limit` bytes without splitting a two-byte character.
std::string CutGbk(const std::string& gbk, size_t limit) {
  size_t at = 0;
  while (at < gbk.size()) {
    const auto c = static_cast<unsigned char>(gbk[at]);
    const size_t width = (c >= 0x81 && c <= 0xFE && at + 1 < gbk.size()) ? 2 : 1;
    if (at + width > limit) break;
    at += width;
  }
  return gbk.substr(0, at);
}

std::optional<std::string> ReadAll(int fd) {
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n == 0) return bytes;
    if (n < 0 && errno != EINTR) return std::nullopt;
    if (n > 0) bytes.append(buf, static_cast<size_t>(n));
  }
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) return false;
    if (n > 0) done += static_cast<size_t>(n);
  }
  return true;
}

// The file a path finally names: symbolic links followed, a relative link
// from the link's own folder. A link to nowhere names the file it would
// create.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    char buf[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), buf, sizeof buf);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) break;
    std::string target(buf, static_cast<size_t>(n));
    if (target.front() != '/') {
      const size_t slash = path.rfind('/');
      target = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + target;
    }
    path = std::move(target);
  }
  return path;
}

// Writes `bytes` to a new file beside `target` and renames it over `target`,
// so a reader sees the old file or the new one, never half of one. The new
// file takes the mode and owner of `old` (when given), or the user's default
// mode for a new file.
bool Replace(const std::string& target, const std::string& bytes, const struct stat* old) {
  static std::atomic<unsigned> serial{0};
  std::string temp;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 8; ++tries) {
    temp = target + ".new" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (ok && old) {
    if (fchown(fd, old->st_uid, old->st_gid) != 0) {
      // Only the superuser may give a file away; the user's own file stays the user's.
    }
    ok = fchmod(fd, old->st_mode & 07777) == 0;
  }
  ok = close(fd) == 0 && ok;
  if (ok && rename(temp.c_str(), target.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

bool WriteInPlace(const std::string& target, const std::string& bytes) {
  const int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, bytes);
  return close(fd) == 0 && ok;
}

}  // namespace

std::string Profile::Read(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& fallback, size_t max_bytes) {
  std::lock_guard lock(io_);
  std::optional<std::string> text = Load(path);
  if (!text) return fallback;
  std::optional<std::string> value = IniRead(*text, Utf8ToGbk(section), Utf8ToGbk(key));
  if (!value) return fallback;
  return GbkToUtf8(CutGbk(*value, max_bytes > 0 ? max_bytes - 1 : 0));
}

bool Profile::Write(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value) {
  std::lock_guard lock(io_);
  const std::string text = Load(path).value_or("");
  return Store(path, IniWrite(text, Utf8ToGbk(section), Utf8ToGbk(key), Utf8ToGbk(value)));
}

bool Profile::Exists(const std::string& path) {
  std::lock_guard lock(io_);
  return Load(path).has_value();
}

bool Profile::Copy(const std::string& from, const std::string& to) {
  std::lock_guard lock(io_);
  const std::optional<std::string> bytes = Load(from);
  return bytes && Store(to, *bytes);
}

std::optional<std::string> DiskProfile::Load(const std::string& path) {
  // Non-blocking, so that a named pipe at the path cannot hang the caller.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  std::optional<std::string> bytes;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes = ReadAll(fd);
  close(fd);
  return bytes;
}

bool DiskProfile::Store(const std::string& path, const std::string& bytes) {
  const std::string target = FollowLinks(path);
  struct stat st;
  if (stat(target.c_str(), &st) != 0) return errno == ENOENT && Replace(target, bytes, nullptr);
  // Only a plain file is written, and only one the user may read and write:
  // a file without any write permission is read-only even to the superuser,
  // as Windows keeps a read-only file, and a file that could not be read is
  // not replaced by one that lacks its lines.
  if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || access(target.c_str(), R_OK | W_OK) != 0)
    return false;
  // A writable file in a folder that is not: written in place.
  return Replace(target, bytes, &st) || WriteInPlace(target, bytes);
}

}  // namespace platform
