// Conversions between the program's UTF-8 texts and GBK, the code page of the
// game's texts, typed characters and the settings file. GBK here is code page
// 936 as Windows has it: its user-defined areas AAA1-AFFE, F8A1-FEFE and
// A140-A7A0 are the private-use characters U+E000..U+E765, so such bytes
// survive a decode and an encode unchanged.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `utf8` in GBK; characters GBK cannot hold, and bytes that are not UTF-8,
// become '?'.
std::string Utf8ToGbk(std::string_view utf8);
// `gbk` in UTF-8. A two-byte sequence (lead 0x81-0xFE, trail 0x40-0x7E or
// 0x80-0xFE) that is no character becomes one U+FFFD; any other byte that is
// no character becomes one U+FFFD alone, and the next byte is read anew.
std::string GbkToUtf8(std::string_view gbk);

// Whether `byte` starts a two-byte GBK character.
inline bool IsGbkLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace platform
