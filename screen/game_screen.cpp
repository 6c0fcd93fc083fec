#include "screen/game_screen.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "recognition/capture_frame.h"
#include "recognition/glyph_search.h"
#include "recognition/image_search.h"
#include "recognition/text_colour.h"

namespace screen {
namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// One search from its capture to its answer: times it, prints the time when
// asked ("timing: <what> <name> <ms> ms <found> capture <ms> ms"), and hands
// the record and the capture to the history when one is kept.
class GameScreen::Search {
 public:
  Search(GameScreen& screen, const char* what, const char* kind, std::string_view name, int32_t colour,
         const SearchRegion& region, int order)
      : screen_(screen), what_(what), start_(Clock::now()) {
    record_.kind = kind;
    record_.name = name;
    record_.colour = colour;
    record_.region = region;
    record_.order = order;
  }

  // A capture of `region` of the game window; Frame() then places it in the window.
  std::optional<recognition::PixelBuffer> Capture(const SearchRegion& region) {
    const Clock::time_point start = Clock::now();
    recognition::CaptureRegion r{region.x, region.y, region.width, region.height};
    std::optional<recognition::PixelBuffer> pixels = screen_.capture_.CapturePixels(screen_.Game(), r);
    capture_ms_ = MsSince(start);
    frame_ = recognition::CaptureFrame::Of(r);
    return pixels;
  }
  const recognition::CaptureFrame& Frame() const { return frame_; }

  template <class Point>
  std::optional<Point> Done(std::optional<Point> result, std::optional<recognition::PixelBuffer>&& pixels) {
    record_.took_ms = MsSince(start_);
    if constexpr (std::is_same_v<Point, game::GlyphHit>) {
      if (result) record_.found = result->at;
    } else {
      record_.found = result;
    }
    if (screen_.timings_) {
      char capture[40] = "";
      if (capture_ms_ >= 0) std::snprintf(capture, sizeof capture, " capture %.2f ms", capture_ms_);
      std::fprintf(stderr, "timing: %s %s %.2f ms %s%s\n", what_, record_.name.c_str(), record_.took_ms,
                   result ? "found" : "not found", capture);
    }
    if (SearchHistory* history = screen_.history_.load()) {
      if (pixels && !pixels->Empty())
        record_.capture_id = history->AddCapture(frame_.left, frame_.top, std::move(*pixels));
      history->Add(std::move(record_));
    }
    return result;
  }

 private:
  GameScreen& screen_;
  const char* what_;
  Clock::time_point start_;
  double capture_ms_ = -1;
  recognition::CaptureFrame frame_;
  SearchRecord record_;
};

std::optional<GamePoint> GameScreen::FindGlyphTemplate(const char* what, const char* kind, std::string_view name,
                                                       const recognition::GlyphTemplate& tmpl,
                                                       int32_t colour, const SearchRegion& region,
                                                       int order) {
  // Window 0 would be the whole screen: before the game is found nothing is searched.
  if (Game() == 0) return std::nullopt;
  Search search(*this, what, kind, name, colour, region, order);
  std::optional<recognition::PixelBuffer> pixels = search.Capture(region);
  std::optional<GamePoint> found;
  recognition::ResultPoint at;
  // Text drawn by the Flash player may show in the colour it draws rather than
  // the one asked; pictures are searched as they are (bitmaps come out exact).
  for (const int32_t c : recognition::LabelColours(colour)) {
    if (pixels && recognition::FindGlyphInPixels(*pixels, tmpl, c, {}, order, &at, search.Frame())) {
      found = GamePoint{at.x, at.y};
      break;
    }
  }
  return search.Done(found, std::move(pixels));
}

std::optional<GamePoint> GameScreen::FindLabel(std::string_view text, game::Colour colour,
                                               const SearchRegion& region, game::ScanOrder order) {
  return FindGlyphTemplate("FindLabel", "label", text, catalog_.Glyph(text), colour.value, region, order);
}

std::optional<GamePoint> GameScreen::FindText(std::string_view text, game::Colour colour,
                                              const SearchRegion& region, game::ScanOrder order) {
  if (Game() == 0) return std::nullopt;
  return FindGlyphTemplate("FindText", "text", text, catalog_.RenderNow(text), colour.value, region, order);
}

std::optional<GamePoint> GameScreen::FindPicture(std::string_view name, const SearchRegion& region,
                                                 game::ScanOrder order) {
  if (Game() == 0) return std::nullopt;
  Search search(*this, "FindPicture", "picture", name, -1, region, order);
  std::optional<recognition::PixelBuffer> pixels = search.Capture(region);
  std::optional<GamePoint> found;
  recognition::ResultPoint at;
  if (pixels && !pixels->Empty() &&
      recognition::FindImageInPixels(*pixels, catalog_.Picture(name), search.Frame(), order, &at))
    found = GamePoint{at.x, at.y};
  return search.Done(found, std::move(pixels));
}

std::optional<game::GlyphHit> GameScreen::FindFirstGlyphInOneCapture(
    const SearchRegion& region, std::span<const game::GlyphSearch> searches) {
  if (Game() == 0 || searches.empty()) return std::nullopt;
  std::string names;
  for (const game::GlyphSearch& s : searches) names += (names.empty() ? "" : "+") + std::string(s.name);
  Search search(*this, "FindFirstGlyphInOneCapture", "glyphs", names, searches[0].colour.value, region,
                searches[0].order);
  std::optional<recognition::PixelBuffer> pixels = search.Capture(region);
  std::optional<game::GlyphHit> hit;
  for (size_t i = 0; pixels && !hit && i < searches.size(); ++i) {
    const game::GlyphSearch& s = searches[i];
    const recognition::CaptureRegion within{s.within.x, s.within.y, s.within.width, s.within.height};
    recognition::ResultPoint at;
    for (const int32_t c : recognition::LabelColours(s.colour.value)) {
      if (recognition::FindGlyphInPixels(*pixels, catalog_.Glyph(s.name), c, within, s.order, &at,
                                         search.Frame())) {
        hit = game::GlyphHit{i, {at.x, at.y}};
        break;
      }
    }
  }
  return search.Done(hit, std::move(pixels));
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

}  // namespace screen
