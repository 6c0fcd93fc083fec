#include "platform/gbk.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::GbkToUtf8;
using platform::Utf8ToGbk;

const std::string kSailing = "\xB3\xF6\xBA\xA3\xC0\xB2";  // 出海啦

TEST(Gbk, DecodesBadBytesAsOneReplacementEachAndStaysInStep) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xC4\xE3\xBA\xC3" "abc", "你好abc"},
      {"\x80", "€"},
      {"\xA2\xAB" + kSailing, "\uFFFD出海啦"},    // a pair that is no character
      {"\xFE\x50" + kSailing, "\uFFFD出海啦"},
      {"\x81" "0" + kSailing, "\uFFFD0出海啦"},   // a lead byte without a trail byte
      {"\x81\x7F" "a", "\uFFFD\x7F" "a"},
      {"a\xFF" "b", "a\uFFFD" "b"},
      {kSailing + "\xB3", "出海啦\uFFFD"},
      {"\xAA\xA1" + kSailing, "\uE000出海啦"},    // user-defined
  };
  for (const auto& [gbk, utf8] : cases) EXPECT_EQ(GbkToUtf8(gbk), utf8) << gbk;
}

TEST(Gbk, EncodesWhatGbkHoldsAndQuestionMarksTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"你好abc", "\xC4\xE3\xBA\xC3" "abc"},
      {"a😀b", "a?b"},
      {"a\xE4" "bc", "a?bc"},  // a cut-off sequence takes no following character with it
      {"\xE4\xBD" "出海啦", "?" + kSailing},
      {"\uE000出海啦\uE765", "\xAA\xA1" + kSailing + "\xA7\xA0"},
      {"\uE766\uFFFD", "??"},
      {"a\U000E0001b\U000E007F", "a?b?"},  // tag characters, which iconv would drop unseen
  };
  for (const auto& [utf8, gbk] : cases) EXPECT_EQ(Utf8ToGbk(utf8), gbk) << utf8;
}

// The user-defined areas of code page 936 are private-use characters in
// Windows' order, and each comes back as the same two bytes.
TEST(Gbk, UserDefinedAreasSurviveADecodeAndAnEncode) {
  const std::pair<const char*, const char*> corners[] = {
      {"\xAA\xA1", "\uE000"}, {"\xAA\xFE", "\uE05D"}, {"\xAB\xA1", "\uE05E"}, {"\xAF\xFE", "\uE233"},
      {"\xF8\xA1", "\uE234"}, {"\xF9\xA1", "\uE292"}, {"\xFE\xFE", "\uE4C5"}, {"\xA1\x40", "\uE4C6"},
      {"\xA1\x7E", "\uE504"}, {"\xA1\x80", "\uE505"}, {"\xA1\xA0", "\uE525"}, {"\xA2\x40", "\uE526"},
      {"\xA7\xA0", "\uE765"},
  };
  for (auto [gbk, utf8] : corners) EXPECT_EQ(GbkToUtf8(gbk), utf8) << gbk;

  struct Area {
    int lead_first, lead_last, trail_first, trail_last;
  };
  std::set<std::string> seen;
  for (const Area& a : {Area{0xAA, 0xAF, 0xA1, 0xFE}, Area{0xF8, 0xFE, 0xA1, 0xFE}, Area{0xA1, 0xA7, 0x40, 0xA0}}) {
    for (int lead = a.lead_first; lead <= a.lead_last; ++lead) {
      for (int trail = a.trail_first; trail <= a.trail_last; ++trail) {
        if (trail == 0x7F) continue;
        const std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
        const std::string utf8 = GbkToUtf8(gbk);
        ASSERT_EQ(utf8.size(), 3u) << std::hex << lead << trail;
        EXPECT_TRUE(utf8 >= "\uE000" && utf8 <= "\uE765") << std::hex << lead << trail;
        EXPECT_EQ(Utf8ToGbk(utf8), gbk) << std::hex << lead << trail;
        seen.insert(utf8);
      }
    }
  }
  EXPECT_EQ(seen.size(), 0xE766u - 0xE000u) << "one character each, the whole range used";
}

}  // namespace
