// A whole task run without a window: the in-memory panel, the recording
// platform and the ring, under the virtual clock.
#pragma once

#include <string>
#include <vector>

#include "platform/memory/recording_sound.h"
#include "platform/memory/virtual_time.h"
#include "panel/activity_log.h"
#include "panel/memory_panel.h"
#include "shell/run_switch.h"
#include "chores/ring_table.h"
#include "ring/ring.h"

namespace testing_rig {

// A game that finds the pictures and labels it is told to and records the rest.
class ScriptedGame : public game::GameActions {
 public:
  std::vector<std::string> visible;  // names and label texts found
  std::vector<std::string> calls;    // "key 27", "click 10,20", "find CloseButton"

  std::optional<game::GamePoint> FindLabel(std::string_view text, game::Colour, const game::SearchRegion&,
                                            game::ScanOrder) override {
    return Find(text);
  }
  std::optional<game::GamePoint> FindText(std::string_view text, game::Colour, const game::SearchRegion&,
                                          game::ScanOrder) override {
    return Find(text);
  }
  std::optional<game::GamePoint> FindPicture(std::string_view name, const game::SearchRegion&,
                                              game::ScanOrder) override {
    return Find(name);
  }
  std::optional<game::GlyphHit> FindFirstGlyphInOneCapture(
      const game::SearchRegion&, std::span<const game::GlyphSearch> searches) override {
    for (size_t i = 0; i < searches.size(); ++i)
      if (auto at = Find(searches[i].name)) return game::GlyphHit{i, *at};
    return std::nullopt;
  }
  void LeftClick(game::GamePoint at) override {
    calls.push_back("click " + std::to_string(at.x) + "," + std::to_string(at.y));
  }
  void LeftDoubleClick(game::GamePoint at) override {
    calls.push_back("double " + std::to_string(at.x) + "," + std::to_string(at.y));
  }
  void KeyPress(int vk) override { calls.push_back("key " + std::to_string(vk)); }
  void SendText(std::string_view text) override { calls.push_back("text " + std::string(text)); }
  game::SearchRegion ScreenRegion() override { return {1, 1, 1366, 768}; }
  game::SearchRegion WindowRegion() override { return {1, 1, 1000, 600}; }

 private:
  std::optional<game::GamePoint> Find(std::string_view name) {
    calls.push_back("find " + std::string(name));
    for (size_t i = 0; i < visible.size(); ++i) {
      if (visible[i] == name) return game::GamePoint{static_cast<int>(10 * (i + 1)), 20};
    }
    return std::nullopt;
  }
};

class RecordingPlacement : public host::BrowserPlacement {
 public:
  std::vector<std::string> moves;
  void Move(int kind, int x, int y) override {
    moves.push_back(std::to_string(kind) + " to " + std::to_string(x) + "," + std::to_string(y));
  }
  void Centre(int kind) override { moves.push_back(std::to_string(kind) + " centred"); }
};

// The in-memory panel that also notes the virtual time of every log line.
class TimedPanel : public panel::MemoryPanel {
 public:
  platform::TimeThreads* time = nullptr;
  std::vector<int64_t> line_times;
  // Virtual time a read of a unit's text takes, as the real panel's reads wait
  // for the UI thread; 0 by default.
  int64_t text_read_ms = 0;
  std::string Text(std::string_view unit) override {
    if (text_read_ms > 0 && time) time->Sleep(text_read_ms);
    return panel::MemoryPanel::Text(unit);
  }
  void AddItem(std::string_view unit, const std::string& item) override {
    if (unit == panel::kLogUnit && time) line_times.push_back(time->TickCount());
    panel::MemoryPanel::AddItem(unit, item);
  }
};

// The panel, the clock, the ring and the run switch around a game: the
// name-only ScriptedGame for tests of the ring, the composed-frame game
// (tests/kit) for tests of what a chore sees and clicks.
template <class Game>
struct RigOf {
  platform::memory::VirtualTimeThreads time;
  TimedPanel panel;
  tasks::ChoreStates states;
  Game game;
  host::OpenBrowser open;
  RecordingPlacement placement;
  platform::memory::RecordingSound sound{&time};
  panel::ActivityLog log{panel, time};
  tasks::Ring ring{tasks::TaskContext{panel, time, log, states, game, tasks::ChoreRing()}};
  shell::RunSwitch run{panel, ring, sound, open, placement};

  // `game_args` follow the clock in the game's constructor (none for the scripted game).
  template <class... Args>
  explicit RigOf(Args&&... game_args) : game(MakeGame(std::forward<Args>(game_args)...)) {
    panel.time = &time;
    panel.OnEvent("按钮1", [this] { run.OnRunButton(); });
  }
  // Unwinds the run's threads while everything they use still exists.
  ~RigOf() { time.Shutdown(); }

  // A step's context as the driver of `state` (row `row`) hands it over.
  tasks::TaskContext Context(tasks::StateField state = nullptr, int row = 0) {
    return {panel, time, log, states, game, tasks::ChoreRing(), state, row};
  }

  std::vector<std::string> Lines() { return panel.Items(panel::kLogUnit); }
  // The log lines without their time stamps.
  std::vector<std::string> Actions() {
    std::vector<std::string> out;
    for (const std::string& line : Lines()) {
      size_t at = line.find("        ");
      out.push_back(at == std::string::npos ? line : line.substr(at));
    }
    return out;
  }

 private:
  template <class... Args>
  Game MakeGame(Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return Game();
    } else {
      return Game(time, std::forward<Args>(args)...);
    }
  }
};

using Rig = RigOf<ScriptedGame>;

}  // namespace testing_rig
