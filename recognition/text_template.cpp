#include "recognition/text_template.h"

#include <algorithm>
#include <cstdlib>

#include "recognition/content_bounds.h"

namespace recognition {
namespace {

constexpr int32_t kRed = 0x0000FF;  // the drawing colour as a colour value

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (;;) {
    size_t nl = text.find('\n', at);
    std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.empty() ? " " : line);
    if (nl == std::string::npos) break;
    at = nl + 1;
  }
  return lines;
}

}  // namespace

bool RenderTextTemplate(platform::Fonts& fonts, GlyphTemplate* out, const std::string& text,
                        const std::string& face, int32_t height, const TextStyle& style) {
  out->elements.clear();
  if (text.empty() || height >= 0 || face.empty()) return false;
  const platform::FontSpec font{face, -height, style.bold, style.italic, style.underline,
                                style.strike_out};

  const std::vector<std::string> lines = SplitLines(text);
  std::vector<platform::TextSize> sizes;
  for (const std::string& line : lines) {
    std::optional<platform::TextSize> size = fonts.Measure(font, line, style.character_extra);
    if (!size) return false;
    sizes.push_back(*size);
  }
  int32_t box_w = 0, box_h = 0;
  for (const platform::TextSize& s : sizes) {
    box_w = std::max(box_w, s.width);
    box_h += s.height + (lines.size() > 1 ? style.line_spacing : 0);
  }
  const int32_t extra = std::abs(style.character_extra);
  const int32_t spacing = std::abs(style.line_spacing);
  const int32_t width = box_w + extra + 24;
  const int32_t canvas_h = box_h + spacing + 12;

  std::vector<platform::PlacedLine> placed;
  for (size_t i = 0; i < lines.size(); ++i)
    placed.push_back({lines[i], 2, static_cast<int32_t>(i) * (sizes[0].height + style.line_spacing) + 2});
  std::optional<std::vector<uint32_t>> drawn = fonts.Draw(font, width, canvas_h, placed, style.character_extra);
  if (!drawn || drawn->size() != static_cast<size_t>(width) * canvas_h) return false;

  PixelBuffer pixels{width, canvas_h, std::move(*drawn)};
  for (uint32_t& v : pixels.pixels) v &= kPixelMask;
  Box ink;
  if (!ContentBounds(pixels, 0, &ink)) return false;
  const Box widened{ink.left - 1, ink.top - 1, ink.width + 2, ink.height + 2};
  return BuildGlyphTemplate(Crop(pixels, widened), kRed, out, false);
}

}  // namespace recognition
