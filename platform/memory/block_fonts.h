// Fonts for tests. "Blocks" draws characters as simple shapes in cells of
// 6 x height pixels: a space is empty, "." one pixel, "■" a solid 5 x 5
// block, anything else a hollow 5-wide frame. "Patterns" gives every
// character a pattern of its own, so different texts never look alike.
#pragma once

#include <cstdint>

#include "platform/fonts.h"

namespace platform::memory {

// The characters of a UTF-8 text, one string each.
inline std::vector<std::string> SplitCharacters(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

class BlockFonts : public Fonts {
 public:
  static constexpr int kCell = 6;

  std::optional<TextSize> Measure(const FontSpec& font, const std::string& utf8,
                                  int32_t character_extra) override {
    if (font.face != "Blocks") return std::nullopt;
    const int32_t n = Characters(utf8);
    return TextSize{n * (kCell + character_extra), font.pixel_height};
  }

  std::optional<std::vector<uint32_t>> Draw(const FontSpec& font, int32_t width, int32_t height,
                                            const std::vector<PlacedLine>& lines,
                                            int32_t character_extra) override {
    if (font.face != "Blocks") return std::nullopt;
    std::vector<uint32_t> px(static_cast<size_t>(width) * height, 0);
    auto ink = [&](int32_t x, int32_t y) {
      if (x >= 0 && y >= 0 && x < width && y < height) px[static_cast<size_t>(y) * width + x] = 0xFF0000;
    };
    const int32_t h = font.pixel_height;
    for (const PlacedLine& line : lines) {
      int32_t x = line.x;
      for (const std::string& ch : Split(line.utf8)) {
        if (ch == ".") {
          ink(x + 2, line.y + h - 3);
        } else if (ch == "■") {
          for (int32_t dy = 0; dy < 5; ++dy)
            for (int32_t dx = 0; dx < 5; ++dx) ink(x + dx, line.y + 2 + dy);
        } else if (ch != " ") {
          for (int32_t dy = 1; dy < h - 2; ++dy) {
            ink(x, line.y + dy);
            ink(x + 4, line.y + dy);
          }
          for (int32_t dx = 0; dx < 5; ++dx) {
            ink(x + dx, line.y + 1);
            ink(x + dx, line.y + h - 3);
          }
        }
        x += kCell + character_extra;
      }
      if (font.underline)
        for (int32_t dx = line.x; dx < x; ++dx) ink(dx, line.y + h - 1);
    }
    return px;
  }

  FaceReport Describe(const FontSpec& font) override {
    FaceReport report;
    report.family = font.face == "Blocks" ? "Blocks" : "";
    report.bitmap = true;
    return report;
  }

  // The baseline lies under the frames' bottom row (and the "." pixel).
  std::optional<int32_t> Ascent(const FontSpec& font) override {
    if (font.face != "Blocks") return std::nullopt;
    return font.pixel_height - 2;
  }

 private:
  static std::vector<std::string> Split(const std::string& utf8) { return SplitCharacters(utf8); }
  static int32_t Characters(const std::string& utf8) { return static_cast<int32_t>(Split(utf8).size()); }
};

// "Patterns": a character is a 10 x 10 grid of ink taken from a hash of its
// bytes (about half the cells inked, the first and last column always), in a
// cell of 12 x height pixels starting one pixel down. One line only; no
// underline.
class PatternFonts : public Fonts {
 public:
  static constexpr int kCell = 12;

  std::optional<TextSize> Measure(const FontSpec& font, const std::string& utf8,
                                  int32_t character_extra) override {
    if (font.face != "Patterns" || font.pixel_height < 12) return std::nullopt;
    const auto n = static_cast<int32_t>(SplitCharacters(utf8).size());
    return TextSize{n * (kCell + character_extra), font.pixel_height};
  }

  std::optional<std::vector<uint32_t>> Draw(const FontSpec& font, int32_t width, int32_t height,
                                            const std::vector<PlacedLine>& lines,
                                            int32_t character_extra) override {
    if (font.face != "Patterns" || font.pixel_height < 12) return std::nullopt;
    std::vector<uint32_t> px(static_cast<size_t>(width) * height, 0);
    for (const PlacedLine& line : lines) {
      int32_t x = line.x;
      for (const std::string& ch : SplitCharacters(line.utf8)) {
        if (ch != " ") {
          uint64_t bits[2] = {Hash(ch, 1), Hash(ch, 2)};
          for (int32_t row = 0; row < 10; ++row)
            for (int32_t col = 0; col < 10; ++col) {
              const int bit = row * 10 + col;
              const bool on = col == 0 || col == 9 || ((bits[bit / 64] >> (bit % 64)) & 1);
              const int32_t px_x = x + col, px_y = line.y + 1 + row;
              if (on && px_x >= 0 && px_y >= 0 && px_x < width && px_y < height)
                px[static_cast<size_t>(px_y) * width + px_x] = 0xFF0000;
            }
        }
        x += kCell + character_extra;
      }
    }
    return px;
  }

  FaceReport Describe(const FontSpec& font) override {
    FaceReport report;
    report.family = font.face == "Patterns" ? "Patterns" : "";
    report.bitmap = true;
    return report;
  }

 private:
  // splitmix64 over the character's bytes.
  static uint64_t Hash(const std::string& ch, uint64_t seed) {
    uint64_t h = seed * 0x9E3779B97F4A7C15ull;
    for (unsigned char c : ch) {
      h += c + 0x9E3779B97F4A7C15ull;
      h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
      h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
      h ^= h >> 31;
    }
    return h;
  }
};

}  // namespace platform::memory
