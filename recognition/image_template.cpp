#include "recognition/image_template.h"

#include <algorithm>
#include <cstdlib>

namespace recognition {
namespace {

uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) | (uint32_t{b[at + 3]} << 24);
}
uint16_t Le16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

ImageRun MakeRun(int32_t index, std::vector<uint32_t> colours, uint32_t key) {
  ImageRun run;
  run.index = index;
  int32_t first = 0, last = 0;
  for (size_t i = 0; i < colours.size(); ++i) {
    if (colours[i] != key) {
      if (!first) first = static_cast<int32_t>(i) + 1;
      last = static_cast<int32_t>(i) + 1;
    }
    if (i + 1 < colours.size() && colours[i] != colours[i + 1]) ++run.changes;
  }
  run.first = first;
  run.span = first ? last - first + 1 : 0;
  if (run.changes == 0 && run.span > run.first) run.changes = 1;
  run.colours = std::move(colours);
  return run;
}

}  // namespace

std::optional<PixelBuffer> DecodeBmp(std::span<const uint8_t> b) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  if (Le32(b, 2) != b.size() || Le32(b, 14) != 40) return std::nullopt;
  const uint32_t data = Le32(b, 10);
  const auto width = static_cast<int32_t>(Le32(b, 18));
  const auto raw_height = static_cast<int32_t>(Le32(b, 22));
  const uint16_t bpp = Le16(b, 28);
  if ((bpp != 24 && bpp != 32) || Le32(b, 30) != 0 || width <= 0 || raw_height == 0 ||
      width > 1 << 14 || raw_height > 1 << 14 || raw_height < -(1 << 14))
    return std::nullopt;
  const int32_t height = std::abs(raw_height);
  const size_t stride = (static_cast<size_t>(width) * (bpp / 8) + 3) & ~size_t{3};
  if (data > b.size() || (b.size() - data) < stride * height) return std::nullopt;
  PixelBuffer out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * height);
  for (int32_t r = 0; r < height; ++r) {
    // Stored bottom-up unless the height is negative.
    const int32_t stored = raw_height > 0 ? height - 1 - r : r;
    const uint8_t* row = b.data() + data + stride * stored;
    for (int32_t c = 0; c < width; ++c, row += bpp / 8)
      out.pixels[static_cast<size_t>(r) * width + c] =
          ((uint32_t{row[2]} << 16) | (uint32_t{row[1]} << 8) | row[0]) & kPixelMask;
  }
  return out;
}

void BuildImageTemplateFromPixels(ImageTemplate* out, PixelBuffer picture, int32_t key_colour,
                                  int tolerance_level) {
  *out = ImageTemplate{};
  out->key = ColourToPixel(key_colour);
  out->tolerance = tolerance_level < 1 ? 8 : tolerance_level > 10 ? 80 : tolerance_level * 8;
  ContentBounds(picture, key_colour, &out->content);
  const Box& box = out->content;
  out->vertical = box.width < box.height;
  std::vector<ImageRun> runs;
  if (!out->vertical) {
    for (int32_t r = 1; r <= box.height; ++r) {
      std::vector<uint32_t> colours;
      for (int32_t c = 0; c < box.width; ++c) colours.push_back(picture.At(box.top - 2 + r, box.left - 1 + c));
      runs.push_back(MakeRun(r, std::move(colours), out->key));
    }
  } else {
    for (int32_t c = 1; c <= box.width; ++c) {
      std::vector<uint32_t> colours;
      for (int32_t r = 0; r < box.height; ++r) colours.push_back(picture.At(box.top - 1 + r, box.left - 2 + c));
      runs.push_back(MakeRun(c, std::move(colours), out->key));
    }
  }
  // The most varied runs first, at most 14; ties go to the run nearer the top (left).
  std::vector<int32_t> scores;
  for (const ImageRun& run : runs) scores.push_back(run.changes);
  std::sort(scores.begin(), scores.end(), std::greater<>());
  if (scores.size() > 14) scores.resize(14);
  while (!scores.empty() && scores.back() == 0) scores.pop_back();
  std::vector<bool> taken(runs.size(), false);
  for (int32_t score : scores) {
    for (size_t i = 0; i < runs.size(); ++i) {
      if (!taken[i] && runs[i].changes == score) {
        taken[i] = true;
        out->runs.push_back(runs[i]);
        break;
      }
    }
  }
  out->cx = box.width / 2;
  out->cy = box.height / 2;
  out->picture = std::move(picture);
}

bool BuildImageTemplate(ImageTemplate* out, std::span<const uint8_t> bmp, int32_t key_colour,
                        int tolerance_level) {
  std::optional<PixelBuffer> picture = DecodeBmp(bmp);
  if (!picture) {
    *out = ImageTemplate{};
    return false;
  }
  BuildImageTemplateFromPixels(out, std::move(*picture), key_colour, tolerance_level);
  return true;
}

}  // namespace recognition
