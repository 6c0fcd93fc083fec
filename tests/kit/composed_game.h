// A game for logic tests made of composed frames: the scene files' screens
// drawn into a real pixel buffer (labels in the test face "Patterns", the
// stored pictures), searched through the program's own GameScreen — window
// capture, the catalog's templates, the real searches — so a wrong colour,
// region, scan order or offset makes a step miss. Clicks and keys go through
// the real background input; the game records them by the item they hit and
// moves its screens on by the scene files' rules.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/game_actions.h"
#include "game/game_window.h"
#include "input/background_input.h"
#include "platform/memory/block_fonts.h"
#include "platform/memory/picture_capture.h"
#include "platform/memory/recording_windows.h"
#include "capture/window_capture.h"
#include "scene_book.h"
#include "screen/game_screen.h"
#include "screen/label_catalog.h"

namespace scenes {

// The folder of the scene files in the source tree.
std::string SceneDir();

class ComposedGame : public game::GameActions {
 public:
  static constexpr platform::WindowHandle kWindow = 7;

  // The game window of `width` x `height` showing screen "main" of the scene
  // files `files` (names without ".scene") and then the scene lines `extra`
  // (a test's own additions). A file or line that cannot be read fails the
  // constructing test.
  ComposedGame(platform::TimeThreads& time, const std::vector<std::string>& files,
               const std::string& extra = "", int width = 1000, int height = 600);
  ~ComposedGame() override;

  std::optional<game::GamePoint> FindLabel(std::string_view text, game::Colour colour,
                                           const game::SearchRegion& region, game::ScanOrder order) override;
  std::optional<game::GamePoint> FindText(std::string_view text, game::Colour colour,
                                          const game::SearchRegion& region, game::ScanOrder order) override;
  std::optional<game::GamePoint> FindPicture(std::string_view name, const game::SearchRegion& region,
                                             game::ScanOrder order) override;
  std::optional<game::GlyphHit> FindFirstGlyphInOneCapture(
      const game::SearchRegion& region, std::span<const game::GlyphSearch> searches) override;
  void LeftClick(game::GamePoint at) override { screen_->LeftClick(at); }
  void LeftDoubleClick(game::GamePoint at) override { screen_->LeftDoubleClick(at); }
  void KeyPress(int vk) override { screen_->KeyPress(vk); }
  void SendText(std::string_view utf8) override { screen_->SendText(utf8); }
  game::SearchRegion ScreenRegion() override { return screen_->ScreenRegion(); }
  game::SearchRegion WindowRegion() override { return screen_->WindowRegion(); }

  // Records the searches made through the program's GameScreen in `history`.
  void SetHistory(screen::SearchHistory* history) { screen_->SetHistory(history); }

  // Shows `screen` at once (a test's starting point).
  void Show(const std::string& screen);
  std::string Shown();
  int Counter(const std::string& name);
  // What has been typed into the text box `box`.
  std::string BoxText(const std::string& box);
  void SetCounter(const std::string& name, int value);
  // What the game received: "click X,Y ITEM" ("nothing" for no item),
  // "double X,Y ITEM", "key NAME" (a typed ASCII character too, as "key 0"),
  // "char N" (another typed byte).
  std::vector<std::string> Log();
  // The clicks and double clicks only.
  std::vector<std::string> Clicks();
  // The frame now shown, as a capture of the whole window gives it.
  recognition::PixelBuffer Frame();
  // The item each click or double click hit (its name, or "nothing"), without the place.
  std::vector<std::string> Hits();
  // The searches made: "label TEXT" / "picture NAME" / "text TEXT", and
  // "glyphs NAME+NAME" for several glyphs searched in one capture.
  std::vector<std::string> Searches();
  // Forgets what the game received and what was searched so far (Log and
  // Searches start empty again), so a long run's record stays bounded.
  void ForgetRecords();

  // The catalog in the test face, built once for all games.
  static const screen::GameLabelCatalog& Catalog();

 private:
  class Windows;
  // The frame is drawn when a capture needs it, once per change of what shows.
  void DrawIfStale();
  Box SizeOf(const Item& item);
  void Received(uint32_t message, uint64_t wparam, int64_t lparam);

  int width_, height_;
  platform::memory::PictureCapture capture_platform_;
  capture::WindowCapture capture_{capture_platform_};
  std::unique_ptr<Windows> windows_;
  std::unique_ptr<input::BackgroundInput> input_;
  game::GameWindow window_;
  std::unique_ptr<screen::GameScreen> screen_;
  std::recursive_mutex mu_;
  std::unique_ptr<ScenePlay> play_;
  bool stale_ = true;  // what shows changed since the frame was drawn
  std::vector<std::string> searches_;
  // A label's ink, cut to its box: 1 = ink.
  struct Ink {
    int width = 0, height = 0;
    std::vector<uint8_t> on;
  };
  std::map<std::string, Ink> inks_;
  std::map<std::string, recognition::PixelBuffer> pictures_;
  const Ink& InkOf(const std::string& text);
  const recognition::PixelBuffer* PictureOf(const std::string& name);
};

}  // namespace scenes
