#include "platform/profile.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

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

std::optional<std::string> DiskProfile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool DiskProfile::Store(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out.close();
      if (out && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    }
  }
  std::remove(temp.c_str());
  // A writable file in a directory that is not: write it in place.
  std::ofstream out(path, std::ios::binary | std::ios::trunc | std::ios::in);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace platform
