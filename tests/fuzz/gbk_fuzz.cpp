// The GBK decoder and encoder on arbitrary bytes, read both as GBK and as
// UTF-8: decoding always gives well-formed UTF-8, and text GBK can hold
// survives a trip through the other encoding unchanged.
#include <cstdint>
#include <string>

#include "platform/gbk.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

size_t Count(std::string_view s, char c) {
  size_t n = 0;
  for (char x : s) n += x == c;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // As GBK: any bytes decode to UTF-8; bytes that were all characters (no
  // U+FFFD came out) encode back to themselves.
  const std::string text = platform::GbkToUtf8(bytes);
  FUZZ_CHECK(fuzz::IsUtf8(text));
  if (text.find(kReplacement) == std::string::npos) FUZZ_CHECK(platform::Utf8ToGbk(text) == bytes);

  // As UTF-8: encoding never fails; a text all of whose characters GBK has
  // (no '?' was added for one it lacks) decodes back to itself.
  const std::string gbk = platform::Utf8ToGbk(bytes);
  FUZZ_CHECK(gbk.size() <= bytes.size());  // a character never grows, a bad byte becomes one "?"
  const std::string again = platform::GbkToUtf8(gbk);
  FUZZ_CHECK(again.find(kReplacement) == std::string::npos);
  if (fuzz::IsUtf8(bytes) && Count(gbk, '?') == Count(bytes, '?')) FUZZ_CHECK(again == bytes);
  return 0;
}
