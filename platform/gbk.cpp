#include "platform/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <optional>

namespace platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsGbkTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// The bytes of the GBK character `s` starts with: a lead byte takes a trail
// byte with it; anything else stands alone.
size_t GbkWidth(std::string_view s) {
  return s.size() >= 2 && IsGbkLead(s[0]) && IsGbkTrail(s[1]) ? 2 : 1;
}

// The bytes of the UTF-8 sequence `s` starts with: the lead byte and as many
// of the continuation bytes it announces as follow it; a stray byte alone.
size_t Utf8Width(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  const size_t want = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3
                      : lead >= 0xC2 && lead <= 0xDF ? 2 : 1;
  size_t width = 1;
  while (width < want && width < s.size() && (static_cast<unsigned char>(s[width]) & 0xC0) == 0x80)
    ++width;
  return width;
}

// Code page 936's user-defined areas: rows of two-byte codes laid one after
// another onto the private-use characters from `first` on. A row's trail
// bytes skip 0x7F.
struct UserArea {
  unsigned char lead_first, lead_last, trail_first, trail_last;
  char32_t first;
};
constexpr UserArea kUserAreas[] = {
    {0xAA, 0xAF, 0xA1, 0xFE, 0xE000},
    {0xF8, 0xFE, 0xA1, 0xFE, 0xE234},
    {0xA1, 0xA7, 0x40, 0xA0, 0xE4C6},
};

unsigned RowLength(const UserArea& area) {
  const unsigned span = area.trail_last - area.trail_first + 1u;
  return area.trail_first < 0x7F && area.trail_last > 0x7F ? span - 1 : span;
}

std::optional<char32_t> UserCodeToPua(unsigned char lead, unsigned char trail) {
  for (const UserArea& area : kUserAreas) {
    if (lead < area.lead_first || lead > area.lead_last || trail < area.trail_first ||
        trail > area.trail_last || trail == 0x7F)
      continue;
    const unsigned column = trail - area.trail_first - (trail > 0x7F && area.trail_first < 0x7F);
    return area.first + (lead - area.lead_first) * RowLength(area) + column;
  }
  return std::nullopt;
}

std::optional<std::string> PuaToUserCode(char32_t c) {
  for (const UserArea& area : kUserAreas) {
    const unsigned row = RowLength(area);
    const char32_t end = area.first + (area.lead_last - area.lead_first + 1u) * row;
    if (c < area.first || c >= end) continue;
    unsigned trail = area.trail_first + (c - area.first) % row;
    if (area.trail_first < 0x7F && trail >= 0x7F) ++trail;
    return std::string{static_cast<char>(area.lead_first + (c - area.first) / row),
                       static_cast<char>(trail)};
  }
  return std::nullopt;
}

// The code point of a complete three-byte UTF-8 sequence.
std::optional<char32_t> ThreeByteCodePoint(std::string_view s) {
  if (s.size() != 3 || (static_cast<unsigned char>(s[0]) & 0xF0) != 0xE0) return std::nullopt;
  return (static_cast<char32_t>(s[0] & 0x0F) << 12) | (static_cast<char32_t>(s[1] & 0x3F) << 6) |
         static_cast<char32_t>(s[2] & 0x3F);
}

// A Unicode tag character (U+E0000..U+E007F, four bytes F3 A0 80..81 xx),
// which iconv drops without a word instead of reporting it unconvertible.
bool IsTagCharacter(std::string_view s) {
  return s.size() == 4 && static_cast<unsigned char>(s[0]) == 0xF3 && static_cast<unsigned char>(s[1]) == 0xA0 &&
         (static_cast<unsigned char>(s[2]) & 0xFE) == 0x80;
}

std::string PuaToUtf8(char32_t c) {
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

// One iconv conversion; a character it cannot convert becomes `bad` and the
// conversion goes on after it, `width` telling how many bytes it had.
class Converter {
 public:
  Converter(const char* to, const char* from, std::string_view bad, size_t (*width)(std::string_view))
      : cd_(iconv_open(to, from)), bad_(bad), width_(width) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  void Append(std::string_view in, std::string& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      out.append(in);
      return;
    }
    char buf[1024];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, dst - buf);
      if (r == static_cast<size_t>(-1) && errno != E2BIG) {
        out.append(bad_);
        const size_t n = width_(std::string_view(src, left));
        src += n;
        left -= n;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
  }

 private:
  iconv_t cd_;
  std::string_view bad_;
  size_t (*width_)(std::string_view);
};

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
  Converter iconv("GBK", "UTF-8", "?", Utf8Width);
  std::string out;
  size_t run = 0;  // where the text not yet converted starts
  for (size_t at = 0; at < utf8.size();) {
    const size_t width = Utf8Width(utf8.substr(at));
    const std::string_view character = utf8.substr(at, width);
    const std::optional<char32_t> c = ThreeByteCodePoint(character);
    at += width;
    std::optional<std::string> code = c ? PuaToUserCode(*c) : std::nullopt;
    if (!code && IsTagCharacter(character)) code = "?";  // GBK has no tags; lost, it would shorten the text
    if (code) {
      iconv.Append(utf8.substr(run, at - width - run), out);
      out.append(*code);
      run = at;
    }
  }
  iconv.Append(utf8.substr(run), out);
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  Converter iconv("UTF-8", "GBK", kReplacement, GbkWidth);
  std::string out;
  size_t run = 0;
  for (size_t at = 0; at < gbk.size();) {
    const size_t width = GbkWidth(gbk.substr(at));
    at += width;
    if (width != 2) continue;
    if (std::optional<char32_t> c = UserCodeToPua(gbk[at - 2], gbk[at - 1])) {
      iconv.Append(gbk.substr(run, at - 2 - run), out);
      out.append(PuaToUtf8(*c));
      run = at;
    }
  }
  iconv.Append(gbk.substr(run), out);
  return out;
}

}  // namespace platform
