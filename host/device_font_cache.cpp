#include "host/device_font_cache.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "host/device_font.h"

namespace host {
namespace {

constexpr char kPrefix[] = "device-font-";
constexpr char kSuffix[] = ".swf";

// FNV-1a, 64 bits: a stable name for the inputs, not a secret.
class Hash {
 public:
  void Add(std::string_view bytes) {
    for (unsigned char c : bytes) {
      value_ ^= c;
      value_ *= 0x100000001B3ull;
    }
    Add64(bytes.size());  // keeps "ab"+"c" apart from "a"+"bc"
  }
  void Add64(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      value_ ^= (v >> (8 * i)) & 0xFF;
      value_ *= 0x100000001B3ull;
    }
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
    return text;
  }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::filesystem::path DeviceFontCacheDir(const char* xdg_cache_home, const char* home) {
  std::filesystem::path base;
  if (xdg_cache_home && *xdg_cache_home) {
    base = xdg_cache_home;
  } else {
    base = std::filesystem::path(home && *home ? home : ".") / ".cache";
  }
  return base / "chenfan" / "fonts";
}

std::optional<std::string> DeviceFontFileName(platform::Fonts& fonts, const platform::FontSpec& font,
                                              std::span<const char32_t> codes, std::string* error) {
  const std::string file = fonts.Describe(font).file;
  if (file.empty()) {
    *error = "no font file is known for the face \"" + font.face + "\"";
    return std::nullopt;
  }
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::canonical(file, ec);
  const bool regular = !ec && std::filesystem::is_regular_file(path, ec);
  const uintmax_t size = regular ? std::filesystem::file_size(path, ec) : 0;
  const auto modified = regular && !ec ? std::filesystem::last_write_time(path, ec)
                                       : std::filesystem::file_time_type();
  if (!regular || ec) {
    *error = "the font file " + file + " cannot be read" + (ec ? ": " + ec.message() : "");
    return std::nullopt;
  }
  Hash hash;
  hash.Add64(kDeviceFontFormat);
  hash.Add(path.string());
  hash.Add64(size);
  hash.Add64(static_cast<uint64_t>(modified.time_since_epoch().count()));
  hash.Add(font.face);
  hash.Add64(static_cast<uint64_t>(font.pixel_height));
  hash.Add64(font.bold | font.italic << 1);
  hash.Add64(codes.size());
  for (char32_t c : codes) hash.Add64(c);
  return kPrefix + std::to_string(font.pixel_height) + "px-" + hash.Hex() + kSuffix;
}

bool BuildDeviceFontFile(platform::Fonts& fonts, const platform::FontSpec& font,
                         std::span<const char32_t> codes, const std::filesystem::path& dir,
                         const std::string& name, std::string* error) {
  const std::optional<Strike> strike = ReadStrike(fonts, font, codes, error);
  if (!strike) return false;
  const auto swf = BuildDeviceFontSwf(*strike, kDeviceFontNames, /*compress=*/true, error);
  if (!swf) return false;

  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    *error = "cannot make the folder " + dir.string() + ": " + ec.message();
    return false;
  }
  const std::filesystem::path target = dir / name;
  const std::filesystem::path temporary = dir / (name + ".part");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(swf->data()), static_cast<std::streamsize>(swf->size()));
    out.close();
    if (!out) {
      *error = "cannot write " + temporary.string();
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    *error = "cannot write " + target.string() + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  // Older builds (another face, an older format) are of no further use.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string other = entry.path().filename().string();
    if (other != name && other.starts_with(kPrefix) && other.ends_with(kSuffix))
      std::filesystem::remove(entry.path(), ec);
  }
  return true;
}

}  // namespace host
