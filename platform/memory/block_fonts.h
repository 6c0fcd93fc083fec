// Fonts for tests: one made-up face, "Blocks", whose characters are drawn as
// simple shapes in cells of 6 x height pixels: a space is empty, "." one
// pixel, "■" a solid 5 x 5 block, anything else a hollow 5-wide frame.
#pragma once

#include "platform/fonts.h"

namespace platform::memory {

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
    return {font.face == "Blocks" ? "Blocks" : "", true, false};
  }

 private:
  static std::vector<std::string> Split(const std::string& utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
      const auto c = static_cast<unsigned char>(utf8[i]);
      const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      out.push_back(utf8.substr(i, n));
      i += n;
    }
    return out;
  }
  static int32_t Characters(const std::string& utf8) { return static_cast<int32_t>(Split(utf8).size()); }
};

}  // namespace platform::memory
