// The game's Song face as a device font for the Ruffle web player: a SWF file
// of DefineFont3 tags whose glyphs are the 1-bit strike's lit pixels as
// rectangles, so Flash text fields in "宋体" / "SimSun" draw exactly the
// pixels our label templates are made of.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace host {

// The face names the font is registered under, one DefineFont3 tag each.
inline constexpr const char* kDeviceFontNames[] = {"宋体", "SimSun", "新宋体", "NSimSun"};

// DefineFont3 measures an em as 1024 * 20 units.
inline constexpr int32_t kUnitsPerEm = 20480;

// One rectangle of lit pixels, in pixels: x from the pen position, y from the
// baseline (negative above it).
struct PixelRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct StrikeGlyph {
  char32_t code = 0;
  int32_t advance = 0;           // pixels
  std::vector<PixelRect> rects;  // one per run of lit pixels in a row; equal runs on
                                 // consecutive rows are one rectangle
};

// A face's bitmap strike at one pixel height, for a set of characters.
struct Strike {
  int32_t pixel_height = 0;
  int32_t ascent = 0, descent = 0;  // pixels
  std::vector<StrikeGlyph> glyphs;  // ascending by code
};

// The characters the device font carries: every GB2312 character, ASCII
// 0x20-0x7E and the characters of `extra_utf8`, ascending, each once. Only
// the Basic Multilingual Plane (DefineFont3 codes are 16 bits); controls and
// private-use characters are left out.
std::vector<char32_t> DeviceFontCodePoints(std::string_view extra_utf8);

// Reads `font`'s glyphs for `codes` through `fonts` (one Measure and one Draw
// each). Nothing, with the reason in `error`, when the face cannot be
// resolved or gives no ascent.
std::optional<Strike> ReadStrike(platform::Fonts& fonts, const platform::FontSpec& font,
                                 std::span<const char32_t> codes, std::string* error);

// Lit pixels (non-zero) of a width x height canvas as rectangles, relative to
// (origin_x, origin_y); rows top first.
std::vector<PixelRect> PixelRuns(const std::vector<uint32_t>& pixels, int32_t width, int32_t height,
                                 int32_t origin_x, int32_t origin_y);

// The SWF file: one DefineFont3 per name in `names` (the glyph data is built
// once and written under each), font ids from 1. Edges lie at
// round(pixel * 20480 / pixel_height) units; advances, ascent and descent are
// rounded up, so Ruffle, which truncates when it scales them, lands on whole
// pixels. `compress` makes a zlib-compressed ("CWS") file where zlib was built
// in. Nothing, with the reason in `error`, when a value does not fit the format.
std::optional<std::vector<uint8_t>> BuildDeviceFontSwf(const Strike& strike,
                                                       std::span<const char* const> names,
                                                       bool compress, std::string* error);

// Font units for `pixels` at `pixel_height`, rounded to the nearest unit.
int32_t PixelsToUnits(int32_t pixels, int32_t pixel_height);
// The same, rounded up.
int32_t PixelsToUnitsUp(int32_t pixels, int32_t pixel_height);

}  // namespace host
