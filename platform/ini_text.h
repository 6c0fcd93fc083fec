// INI text as the Windows profile-string functions read and write it: lines
// "[section]" and "key=value", sections and keys matched without regard to
// letter case, blanks around keys and values ignored, a value in matching
// quotes read without them, lines starting with ';' never matched. Lines end
// at CR LF, LF or a lone CR; the blanks are space, tab, CR, LF, VT, FF and
// 0x1A. Names are GBK: a lead byte 0x81-0xFE and the byte after it are one
// character, never a ']' or a letter to fold. A write changes or adds one
// line and keeps every other byte of the text. All texts here are bytes in
// the file's own encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value of `key` in `section`, or nothing when either is missing.
std::optional<std::string> IniRead(std::string_view text, std::string_view section,
                                   std::string_view key);

// `text` with `key` in `section` set to `value`: the key's line replaced, or a
// line added at the end of the section, or the section added at the end of
// the text. New lines end with CR LF. A value is written up to its first
// line break.
std::string IniWrite(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);

}  // namespace platform
