#include "platform/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace platform {
namespace {

// Converts with iconv, replacing what cannot be converted by `bad` and going on.
std::string Convert(const char* to, const char* from, std::string_view in, std::string_view bad,
                    size_t skip_on_error) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  char buf[1024];
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, dst - buf);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out.append(bad);
      // Skip one unconvertible character: one UTF-8 sequence or one GBK byte.
      size_t n = 1;
      if (skip_on_error == 0) {
        const unsigned char c = static_cast<unsigned char>(*src);
        n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      }
      n = n > left ? left : n;
      src += n;
      left -= n;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) { return Convert("GBK", "UTF-8", utf8, "?", 0); }

std::string GbkToUtf8(std::string_view gbk) {
  return Convert("UTF-8", "GBK", gbk, "\xEF\xBF\xBD", 1);
}

}  // namespace platform
