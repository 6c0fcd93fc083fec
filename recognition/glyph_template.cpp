#include "recognition/glyph_template.h"

#include <utility>

#include "recognition/content_bounds.h"

namespace recognition {
namespace {

enum class Run { Start, Glyph, Background };

}  // namespace

bool BuildGlyphTemplate(const PixelBuffer& pixels, int32_t glyph_colour, GlyphTemplate* out,
                        bool run_ends_only) {
  out->elements.clear();
  const uint32_t g = ColourToPixel(glyph_colour);
  auto fg = [&](int32_t x, int32_t y) { return pixels.At(y - 1, x - 1) == g; };  // 1-based
  Box box;
  if (!InkBounds(pixels, [g](uint32_t v) { return v == g; }, &box)) return false;
  auto& e = out->elements;

  if (box.width == 1 && box.height == 1) {
    e.push_back({0, 0, 0});
    e.push_back({7, 7, 0});
    for (int32_t y = 1; y <= 7; ++y)
      for (int32_t x = 1; x <= 7; ++x) e.push_back({x, y, x == 4 && y == 4 ? 1 : 0});
    std::swap(e[2], e[2 + 3 * 7 + 3]);  // the glyph pixel leads the list
    return true;
  }

  e.push_back({box.width / 2, box.height / 2, 0});
  e.push_back({box.width, box.height, 0});
  const int32_t left = box.left, top = box.top, right = box.left + box.width - 1,
                bottom = box.top + box.height - 1;
  std::vector<uint8_t> mark(static_cast<size_t>(pixels.width) * pixels.height, 0);
  auto m = [&](int32_t x, int32_t y) -> uint8_t& { return mark[static_cast<size_t>(y - 1) * pixels.width + x - 1]; };

  // Walks one line of the box (a row, then a column) marking run starts and ends.
  auto walk = [&](auto pixel_at, int32_t length) {
    Run state = Run::Start;
    for (int32_t i = 0; i < length; ++i) {
      auto [x, y] = pixel_at(i);
      if (fg(x, y)) {
        if (run_ends_only && state == Run::Glyph) continue;
        if (state == Run::Background) {
          auto [px, py] = pixel_at(i - 1);
          m(px, py) = 1;
        }
        m(x, y) = 2;
        state = Run::Glyph;
      } else {
        if (state == Run::Glyph) {
          m(x, y) = 1;
          if (run_ends_only) {
            auto [px, py] = pixel_at(i - 1);
            m(px, py) = 2;
          }
        }
        state = Run::Background;
      }
    }
  };
  for (int32_t y = top; y <= bottom; ++y)
    walk([&](int32_t i) { return std::pair{left + i, y}; }, box.width);
  for (int32_t x = left; x <= right; ++x)
    walk([&](int32_t i) { return std::pair{x, top + i}; }, box.height);

  int bg_points = 0;
  for (int32_t y = top; y <= bottom; ++y)
    for (int32_t x = left; x <= right; ++x)
      if (m(x, y) > 0) {
        e.push_back({x, y, m(x, y) == 2 ? 1 : 0});
        bg_points += m(x, y) == 1;
      }

  int32_t shift = 1;
  if (bg_points < 5) {
    // A solid shape: ring it with the background pixels just outside it.
    std::vector<std::array<int32_t, 3>> lefts, rights, tops, bottoms;
    for (int32_t y = top; y <= bottom; ++y) {
      int32_t first = 0, last = 0;
      for (int32_t x = left; x <= right; ++x)
        if (fg(x, y)) {
          if (!first) first = x;
          last = x;
        }
      if (first) {
        lefts.push_back({first - 1, y, 0});
        rights.push_back({last + 1, y, 0});
      }
    }
    for (int32_t x = left; x <= right; ++x) {
      int32_t first = 0, last = 0;
      for (int32_t y = top; y <= bottom; ++y)
        if (fg(x, y)) {
          if (!first) first = y;
          last = y;
        }
      if (first) {
        tops.push_back({x, first - 1, 0});
        bottoms.push_back({x, last + 1, 0});
      }
    }
    for (auto* halo : {&lefts, &rights, &tops, &bottoms}) e.insert(e.end(), halo->begin(), halo->end());
    shift = 2;
    e[1] = {box.width + 2, box.height + 2, 0};
  }
  for (size_t i = 2; i < e.size(); ++i) {
    e[i][0] += shift - left;
    e[i][1] += shift - top;
  }
  return e.size() >= 3;
}

}  // namespace recognition
