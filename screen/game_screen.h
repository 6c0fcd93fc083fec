// The game as the chores' steps see it: searches of the catalog's templates
// in fresh captures of the game window, and clicks and keys through the one
// background-input object, all addressed to the published game window.
#pragma once

#include <atomic>

#include "game/game_window.h"
#include "input/background_input.h"
#include "capture/window_capture.h"
#include "game/game_actions.h"
#include "screen/label_catalog.h"
#include "screen/search_history.h"

namespace screen {

using game::GameActions;
using game::GamePoint;
using game::GameWindow;
using game::SearchRegion;

class GameScreen : public GameActions {
 public:
  GameScreen(capture::WindowCapture& capture, const GameLabelCatalog& catalog,
             input::BackgroundInput& input, const game::GameWindow& game)
      : capture_(capture), catalog_(catalog), input_(input), game_(game) {}

  std::optional<GamePoint> FindLabel(std::string_view text, game::Colour colour,
                                     const SearchRegion& region, game::ScanOrder order) override;
  std::optional<GamePoint> FindText(std::string_view text, game::Colour colour, const SearchRegion& region,
                                    game::ScanOrder order) override;
  std::optional<GamePoint> FindPicture(std::string_view name, const SearchRegion& region,
                                       game::ScanOrder order) override;
  std::optional<game::GlyphHit> FindFirstGlyphInOneCapture(
      const SearchRegion& region, std::span<const game::GlyphSearch> searches) override;
  void LeftClick(GamePoint at) override;
  void LeftDoubleClick(GamePoint at) override;
  void KeyPress(int virtual_key) override;
  void SendText(std::string_view utf8) override;
  // (1, 1) and the screen's size.
  SearchRegion ScreenRegion() override;
  // (1, 1) and the game window's measured size.
  SearchRegion WindowRegion() override;

  // A debugging aid, off by default: every search's capture + search time
  // written to standard error.
  void SetTimings(bool on) { timings_ = on; }
  // Records every search and keeps its capture in `history` (nullptr: none).
  void SetHistory(SearchHistory* history) { history_ = history; }

 private:
  class Search;
  platform::WindowHandle Game() const { return game_.GameWindowHandle; }
  std::optional<GamePoint> FindGlyphTemplate(const char* what, const char* kind, std::string_view name,
                                             const recognition::GlyphTemplate& tmpl, int32_t colour,
                                             const SearchRegion& region, int order);

  capture::WindowCapture& capture_;
  const GameLabelCatalog& catalog_;
  input::BackgroundInput& input_;
  const game::GameWindow& game_;
  std::atomic<bool> timings_{false};
  std::atomic<SearchHistory*> history_{nullptr};
};

}  // namespace screen
