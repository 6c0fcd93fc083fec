// Conversions between the program's UTF-8 texts and GBK, the code page of the
// game's texts, typed characters and the settings file.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `utf8` in GBK; characters GBK cannot hold become '?'.
std::string Utf8ToGbk(std::string_view utf8);
// `gbk` in UTF-8; bytes that are not valid GBK become U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace platform
