#include "tasks/game_screen.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "recognition/glyph_search.h"
#include "recognition/image_search.h"

namespace tasks {
namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times one search when asked, printing "timing: <what> <name> <ms> ms
// <found>", followed by "capture <ms> ms" when the search tells how long its
// capture took (it gets a place for that; a negative value says nothing).
template <class Search>
auto Timed(bool on, const char* what, std::string_view name, Search search) {
  double capture_ms = -1;
  if (!on) return search(&capture_ms);
  const Clock::time_point start = Clock::now();
  auto result = search(&capture_ms);
  const double took = MsSince(start);
  char capture[40] = "";
  if (capture_ms >= 0) std::snprintf(capture, sizeof capture, " capture %.2f ms", capture_ms);
  std::fprintf(stderr, "timing: %s %.*s %.2f ms %s%s\n", what, static_cast<int>(name.size()), name.data(), took,
               result ? "found" : "not found", capture);
  return result;
}

// A capture of `r` of the game window, its time in *took_ms.
std::optional<recognition::PixelBuffer> TimedCapture(recognition::WindowCapture& capture,
                                                     platform::WindowHandle game,
                                                     recognition::CaptureRegion& r, double* took_ms) {
  const Clock::time_point start = Clock::now();
  std::optional<recognition::PixelBuffer> pixels = capture.CapturePixels(game, r);
  *took_ms = MsSince(start);
  return pixels;
}

}  // namespace

std::optional<GamePoint> GameScreen::FindGlyphTemplate(const char* what, std::string_view name,
                                                       const recognition::GlyphTemplate& tmpl,
                                                       int32_t colour, const SearchRegion& region,
                                                       int order) {
  // Window 0 would be the whole screen: before the game is found nothing is searched.
  if (Game() == 0) return std::nullopt;
  // FindGlyph in its two parts, so that the capture's share can be told.
  return Timed(timings_, what, name, [&](double* capture_ms) -> std::optional<GamePoint> {
    recognition::CaptureRegion r{region.x, region.y, region.width, region.height};
    const std::optional<recognition::PixelBuffer> pixels = TimedCapture(capture_, Game(), r, capture_ms);
    recognition::ResultPoint at;
    if (!pixels || !recognition::FindGlyphInPixels(*pixels, tmpl, colour, {}, order, &at)) return std::nullopt;
    return GamePoint{at.x + r.x, at.y + r.y};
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
  return Timed(timings_, "FindPicture", name, [&](double*) -> std::optional<GamePoint> {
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
  return Timed(timings_, "FindFirstGlyphInOneCapture", names,
               [&](double* capture_ms) -> std::optional<game::GlyphHit> {
    recognition::CaptureRegion r{region.x, region.y, region.width, region.height};
    const std::optional<recognition::PixelBuffer> pixels = TimedCapture(capture_, Game(), r, capture_ms);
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
