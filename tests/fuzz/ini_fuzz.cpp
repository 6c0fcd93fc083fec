// The INI reader and writer, alone and through a profile file, on arbitrary
// file bytes and names. Input: five strings (section, key, value, and a
// second section and key), each ended by "\" and one more byte ("\\" is a
// backslash), then the file's bytes.
//
// Properties: reading never fails; under names the format can hold, the value
// of any other key stays as it was, and a value the format can hold is read
// back as written (as GBK holds it), also cut to a buffer, and writing it
// again changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "platform/gbk.h"
#include "platform/ini_text.h"
#include "platform/memory/memory_profile.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Whether the single-byte character `c` stands in GBK text `s` (a trail byte
// may equal it without being it).
bool HasChar(std::string_view s, char c) {
  for (size_t i = 0; i < s.size(); i += platform::IsGbkLead(s[i]) ? 2 : 1)
    if (s[i] == c) return true;
  return false;
}

// Names the format can hold: a section without ']', a key without '=' that
// does not start like a comment or a section; neither with a line break or
// a blank at an end.
bool NamesHoldable(std::string_view section, std::string_view key) {
  return fuzz::IniPlain(section) && !HasChar(section, ']') && fuzz::IniPlain(key) &&
         !HasChar(key, '=') && (key.empty() || (key.front() != ';' && key.front() != '['));
}

constexpr const char* kFile = "Tefira_rxhzw.ini";
constexpr const char* kMissing = "\x01(missing)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string section = in.ConsumeRandomLengthString(40);
  const std::string key = in.ConsumeRandomLengthString(40);
  const std::string value = in.ConsumeRandomLengthString(80);
  const std::string other_section = in.ConsumeRandomLengthString(40);
  const std::string other_key = in.ConsumeRandomLengthString(40);
  const std::string file = in.ConsumeRemainingBytesAsString();

  const std::string gs = platform::Utf8ToGbk(section), gk = platform::Utf8ToGbk(key),
                    gv = platform::Utf8ToGbk(value);
  (void)platform::IniRead(file, gs, gk);

  platform::memory::MemoryProfile profile;
  profile.SetFile(kFile, file);
  const std::string other_before = profile.Read(kFile, other_section, other_key, kMissing, 1 << 20);
  FUZZ_CHECK(profile.Write(kFile, section, key, value));
  const std::string written = *profile.File(kFile);

  if (!NamesHoldable(gs, gk)) return 0;
  // A key whose section or name has another length is another key.
  if (platform::Utf8ToGbk(other_section).size() != gs.size() ||
      platform::Utf8ToGbk(other_key).size() != gk.size())
    FUZZ_CHECK(profile.Read(kFile, other_section, other_key, kMissing, 1 << 20) == other_before);

  if (!fuzz::IniKeepsValue(gv)) return 0;
  const std::string expected = platform::GbkToUtf8(gv);
  FUZZ_CHECK(platform::IniRead(written, gs, gk) == gv);
  FUZZ_CHECK(profile.Read(kFile, section, key, kMissing, 1 << 20) == expected);
  FUZZ_CHECK(platform::IniWrite(written, gs, gk, gv) == written);

  // A read into a small buffer: a prefix of the value, whole characters, at
  // most one byte short of the room.
  const size_t room = (gs.size() + gk.size()) % (gv.size() + 2) + 1;
  const std::string cut = profile.Read(kFile, section, key, kMissing, room);
  const size_t cut_bytes = platform::Utf8ToGbk(cut).size();
  FUZZ_CHECK(expected.starts_with(cut));
  FUZZ_CHECK(cut_bytes <= room - 1);
  FUZZ_CHECK(cut_bytes + 1 >= std::min(room - 1, gv.size()));
  return 0;
}
