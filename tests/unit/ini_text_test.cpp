#include "platform/ini_text.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"

namespace {

using platform::IniRead;
using platform::IniWrite;
using platform::Utf8ToGbk;

TEST(IniText, ReadsAsTheProfileFunctionsDo) {
  struct Case {
    std::string text;
    const char* section;
    std::string key;
    std::optional<std::string> value;
  };
  const std::string main = "[Main]\r\nName = Value \r\nquoted=\"a b\"\r\n;Hidden=1\r\nbroken line\r\n"
                           "[other]\r\nname=second\r\n[MAIN]\r\nlate=x\r\n";
  const std::string boxes = "[s]\r\nk=0\r\r\nj=\v1\f\x1A\r\nl= \"q\"\x1A\r\x1A[t]\r\nm=2\rn=3";
  const Case cases[] = {
      {main, "main", "NAME", "Value"},
      {main, "Main", "quoted", "a b"},
      {main, "Main", ";Hidden", std::nullopt},
      {main, "Other", "Name", "second"},
      {main, "Main", "missing", std::nullopt},
      {main, "None", "Name", std::nullopt},
      // CR, VT, FF and 0x1A are blanks; a lone CR ends a line.
      {boxes, "s", "k", "0"},
      {boxes, "s", "j", "1"},
      {boxes, "s", "l", "q"},
      {boxes, "t", "m", "2"},
      {boxes, "t", "n", "3"},
      {boxes, "s", "m", std::nullopt},
      // GBK names: 癩 ends in the byte of ']', 癆 and 癮 differ in a letter's byte.
      {Utf8ToGbk("[癩]\r\nk=v\r\n"), "\xB0\x5D", "k", "v"},
      {Utf8ToGbk("[s]\r\n癮=1\r\n"), "s", Utf8ToGbk("癆"), std::nullopt},
      {Utf8ToGbk("[s]\r\n癮=1\r\n"), "s", Utf8ToGbk("癮"), "1"},
      {Utf8ToGbk("[S癩A]\r\nB癮=1\r\n"), "s\xB0\x5D" "a", Utf8ToGbk("b癮"), "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IniRead(c.text, c.section, c.key), c.value) << c.section << " " << c.key << " in " << c.text;
}

TEST(IniText, WritesChangeOneLineAndKeepTheRest) {
  struct Case {
    std::string text, section, key, value, written;
  };
  const std::string text = "; head\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2";
  const std::string sick = Utf8ToGbk("[癩]\r\nk=1\r\n");
  const Case cases[] = {
      {text, "a", "X", "9", "; head\r\n[A]\r\nX=9\r\n\r\n[B]\r\ny=2"},
      {text, "A", "z", "3", "; head\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2"},
      {text, "B", "w", "4", "; head\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\nw=4\r\n"},
      {text, "C", "v", "5", text + "\r\n[C]\r\nv=5\r\n"},
      {"", "C", "v", "5", "[C]\r\nv=5\r\n"},
      // Odd line breaks stay as they were.
      {"[s]\r\nk=0\r\r\nj=1\r\n", "s", "k", "1", "[s]\r\nk=1\r\r\nj=1\r\n"},
      {"[s]\r\nk=0\r\r\n[t]\r\n", "s", "j", "1", "[s]\r\nk=0\r\r\nj=1\r\n[t]\r\n"},
      {"[s]\r\nk=0\r\rx\r\n[t]", "s", "j", "1", "[s]\r\nk=0\rj=1\r\n\rx\r\n[t]"},
      {"[s]\rk=0\rj=1\r", "s", "j", "2", "[s]\rk=0\rj=2\r"},
      {"[s]\rk=0\r", "s", "i", "2", "[s]\rk=0\ri=2\r\n"},
      {"[s]\r\nk=0\x1A", "t", "i", "2", "[s]\r\nk=0\x1A\r\n[t]\r\ni=2\r\n"},
      // A value ends at its first line break, so it never writes other lines.
      {text, "A", "x", "1\r\n[B]\r\ny=9", "; head\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2"},
      {text, "A", "z", "3\ry=9", "; head\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2"},
      // GBK names are matched per character.
      {sick, "\xB0\x5D", "k", "2", Utf8ToGbk("[癩]\r\nk=2\r\n")},
      {Utf8ToGbk("[s]\r\n癮=1\r\n"), "s", Utf8ToGbk("癆"), "2", Utf8ToGbk("[s]\r\n癮=1\r\n癆=2\r\n")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IniWrite(c.text, c.section, c.key, c.value), c.written) << c.key << " in " << c.text;
}

}  // namespace
