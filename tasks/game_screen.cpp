#include "tasks/game_screen.h"

#include "recognition/glyph_search.h"
#include "recognition/image_search.h"

namespace tasks {

std::optional<GamePoint> GameScreen::FindLabel(std::string_view text, int32_t colour,
                                               const SearchRegion& region, int order) {
  // Window 0 would be the whole screen: before the game is found nothing is searched.
  if (Game() == 0) return std::nullopt;
  recognition::CaptureRegion r{region.x, region.y, region.width, region.height};
  recognition::ResultPoint at;
  if (!recognition::FindGlyph(capture_, Game(), catalog_.Glyph(text), colour, r, order, &at))
    return std::nullopt;
  return GamePoint{at.x, at.y};
}

std::optional<GamePoint> GameScreen::FindPicture(std::string_view name, const SearchRegion& region,
                                                 int order) {
  if (Game() == 0) return std::nullopt;
  recognition::CaptureRegion r{region.x, region.y, region.width, region.height};
  recognition::ResultPoint at;
  if (!recognition::FindImage(capture_, Game(), catalog_.Picture(name), r, order, &at))
    return std::nullopt;
  return GamePoint{at.x, at.y};
}

void GameScreen::LeftClick(GamePoint at) { input_.LeftClick(Game(), {at.x, at.y}, 0); }
void GameScreen::LeftDoubleClick(GamePoint at) { input_.LeftDoubleClick(Game(), {at.x, at.y}, 0); }
void GameScreen::KeyPress(int virtual_key) { input_.KeyPress(Game(), virtual_key, 0); }
void GameScreen::SendText(std::string_view utf8) { input_.SendText(Game(), utf8); }

SearchRegion GameScreen::ScreenRegion() {
  const platform::Rect screen = capture_.Platform().ScreenRect();
  return {1, 1, screen.width, screen.height};
}

}  // namespace tasks
