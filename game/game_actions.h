// What a step may ask of the game: find a catalogued label text or picture in
// the game window, click it and press keys. The searches capture the game
// window anew on every call; points are game-window client coordinates,
// counted from 0 at the window's top-left pixel, as clicks are posted (the
// searches' frame: recognition/capture_frame.h).
// Searches are asked in the seam's own words: a Colour, a SearchRegion and a
// ScanOrder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/colour.h"
#include "recognition/scan_order.h"

namespace game {

using ScanOrder = recognition::ScanOrder;

struct GamePoint {
  int x = 0, y = 0;
};

// Search region {x, y, width, height} in game-window client coordinates
// counted from 1: the whole window is the region from (1, 1).
struct SearchRegion {
  int x = 1, y = 1, width = 0, height = 0;
};

// One search of several run on a single capture: a catalogued glyph (a label
// text or a glyph picture such as "TimerMark0005") in `colour`, looked for
// `within` the captured pixels (1-based positions; all 0 = all of them), in
// scan order `order`.
struct GlyphSearch {
  std::string_view name;
  Colour colour = Colour::Any();
  SearchRegion within{0, 0, 0, 0};
  ScanOrder order = ScanOrder::kTopDown;
};

// Which search of a list matched first, and where.
struct GlyphHit {
  size_t index = 0;
  GamePoint at;
};

class GameActions {
 public:
  virtual ~GameActions() = default;

  // The catalogued label `text` drawn in `colour`, searched with scan order
  // `order`; the first match's point.
  virtual std::optional<GamePoint> FindLabel(std::string_view text, Colour colour,
                                             const SearchRegion& region, ScanOrder order) = 0;
  // `text` rendered now in the labels' face at 12 pixels (a text that is not
  // in the catalog, such as a combo box's current text), searched as FindLabel.
  virtual std::optional<GamePoint> FindText(std::string_view text, Colour colour,
                                            const SearchRegion& region, ScanOrder order) = 0;
  // The catalogued picture `name`; the centre of its match.
  virtual std::optional<GamePoint> FindPicture(std::string_view name,
                                               const SearchRegion& region, ScanOrder order) = 0;

  // Captures `region` of the game window once and runs `searches` on those
  // same pixels, one after the other: the first that matches, with its point
  // in window client coordinates (as FindLabel reports it). Nothing when none
  // matches or nothing could be captured.
  virtual std::optional<GlyphHit> FindFirstGlyphInOneCapture(const SearchRegion& region,
                                                             std::span<const GlyphSearch> searches) = 0;

  virtual void LeftClick(GamePoint at) = 0;
  virtual void LeftDoubleClick(GamePoint at) = 0;
  virtual void KeyPress(int virtual_key) = 0;
  virtual void SendText(std::string_view utf8) = 0;

  // The usual search region: the screen's size from (1, 1).
  virtual SearchRegion ScreenRegion() = 0;
  // The game window's size (as last measured) from (1, 1).
  virtual SearchRegion WindowRegion() = 0;
};

}  // namespace game
