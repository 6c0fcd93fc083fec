// Where the device font for Ruffle is kept between starts: one file in the
// user's cache folder, named for what it was built from, so a later start
// finds it without building it again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/fonts.h"

namespace host {

// Bumped whenever the builder writes different bytes for the same face.
inline constexpr int kDeviceFontFormat = 1;

// $XDG_CACHE_HOME/chenfan/fonts, or ~/.cache/chenfan/fonts when that variable
// is unset or empty (either argument may be null).
std::filesystem::path DeviceFontCacheDir(const char* xdg_cache_home, const char* home);

// The cache file's name for `font`: it changes with the face file Describe
// reports (its path, size and modification time), the pixel height, the
// characters and kDeviceFontFormat. Nothing, with the reason in `error`, when
// the face has no readable file behind it.
std::optional<std::string> DeviceFontFileName(platform::Fonts& fonts, const platform::FontSpec& font,
                                              std::span<const char32_t> codes, std::string* error);

// Reads the strike, builds the SWF (compressed where zlib is built in) and
// writes it to `dir / name` through a temporary file that replaces it, then
// removes the folder's other device fonts (older builds). The folder is made
// when missing. False, with the reason in `error`, when any step fails.
bool BuildDeviceFontFile(platform::Fonts& fonts, const platform::FontSpec& font,
                         std::span<const char32_t> codes, const std::filesystem::path& dir,
                         const std::string& name, std::string* error);

}  // namespace host
