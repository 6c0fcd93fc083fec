#include "tasks/game_screen.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "recognition/glyph_search.h"
#include "recognition/image_search.h"

namespace tasks {
namespace {

// Times one search when asked, printing "timing: <what> <name> <ms> ms <found>".
template <class Search>
auto Timed(bool on, const char* what, std::string_view name, Search search) {
  if (!on) return search();
  const auto start = std::chrono::steady_clock::now();
  auto result = search();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "timing: %s %.*s %.2f ms %s\n", what, static_cast<int>(name.size()), name.data(),
               took.count(), result ? "found" : "not found");
  return result;
}

}  // namespace

std::optional<GamePoint> GameScreen::FindGlyphTemplate(const char* what, std::string_view name,
                                                       const recognition::GlyphTemplate& tmpl,
                                                       int32_t colour, const SearchRegion& region,
                                                       int order) {
  // Window 0 would be the whole screen: before the game is found nothing is searched.
  if (Game() == 0) return std::nullopt;
  return Timed(timings_, what, name, [&]() -> std::optional<GamePoint> {
    recognition::CaptureRegion r{region.x, region.y, region.width, region.height};
    recognition::ResultPoint at;
    if (!recognition::FindGlyph(capture_, Game(), tmpl, colour, r, order, &at)) return std::nullopt;
    return GamePoint{at.x, at.y};
  });
}

std::optional<GamePoint> GameScreen::FindLabel(std::string_view text, int32_t colour,
                                               const SearchRegion& region, int order) {
  return FindGlyphTemplate("FindLabel", text, catalog_.Glyph(text), colour, region, order);
}

std::optional<GamePoint> GameScreen::FindText(std::string_view text, int32_t colour,
                                              const SearchRegion& region, int order) {
  if (Game() == 0) return std::nullopt;
  return FindGlyphTemplate("FindText", text, catalog_.RenderNow(text), colour, region, order);
}

std::optional<GamePoint> GameScreen::FindPicture(std::string_view name, const SearchRegion& region,
                                                 int order) {
  if (Game() == 0) return std::nullopt;
  return Timed(timings_, "FindPicture", name, [&]() -> std::optional<GamePoint> {
    recognition::CaptureRegion r{region.x, region.y, region.width, region.height};
    recognition::ResultPoint at;
    if (!recognition::FindImage(capture_, Game(), catalog_.Picture(name), r, order, &at))
      return std::nullopt;
    return GamePoint{at.x, at.y};
  });
}

std::optional<game::GlyphHit> GameScreen::FindFirstGlyphInOneCapture(
    const SearchRegion& region, std::span<const game::GlyphSearch> searches) {
  if (Game() == 0 || searches.empty()) return std::nullopt;
  std::string names;
  for (const game::GlyphSearch& s : searches) names += (names.empty() ? "" : "+") + std::string(s.name);
  return Timed(timings_, "FindFirstGlyphInOneCapture", names, [&]() -> std::optional<game::GlyphHit> {
    recognition::CaptureRegion r{region.x, region.y, region.width, region.height};
    const std::optional<recognition::PixelBuffer> pixels = capture_.CapturePixels(Game(), r);
    if (!pixels) return std::nullopt;
    for (size_t i = 0; i < searches.size(); ++i) {
      const game::GlyphSearch& s = searches[i];
      const recognition::CaptureRegion within{s.within.x, s.within.y, s.within.width, s.within.height};
      recognition::ResultPoint at;
      if (recognition::FindGlyphInPixels(*pixels, catalog_.Glyph(s.name), s.colour, within, s.order, &at))
        return game::GlyphHit{i, {at.x + r.x, at.y + r.y}};
    }
    return std::nullopt;
  });
}

void GameScreen::LeftClick(GamePoint at) { input_.LeftClick(Game(), {at.x, at.y}, 0); }
void GameScreen::LeftDoubleClick(GamePoint at) { input_.LeftDoubleClick(Game(), {at.x, at.y}, 0); }
void GameScreen::KeyPress(int virtual_key) { input_.KeyPress(Game(), virtual_key, 0); }
void GameScreen::SendText(std::string_view utf8) { input_.SendText(Game(), utf8); }

SearchRegion GameScreen::ScreenRegion() {
  const platform::Rect screen = capture_.Platform().ScreenRect();
  return {1, 1, screen.width, screen.height};
}

SearchRegion GameScreen::WindowRegion() {
  const game::GameWindowRect r = game_.Rect();
  return {1, 1, r.width, r.height};
}

}  // namespace tasks
