// The practice game's screens as data, read from the same scene files the
// practice page plays: what each screen draws where (fills, labels in a
// colour, stored pictures), which items are shown under which counter
// condition, and what a click or a key on it does. `ScenePlay` is the game's
// state (the screen shown, the counters) and the rule table that moves it on.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace scenes {

struct Condition {
  std::string counter;
  std::string op;  // "<", "<=", ">", ">=", "==", "!="
  int value = 0;
};

struct Item {
  enum Kind { Fill, Label, Picture } kind = Fill;
  std::string text;       // a label's text or a picture's name
  std::string name;       // what a click on it is called; a label's text or picture's name by default
  uint32_t rgb = 0;       // fill and label colour, 0xRRGGBB
  int x = 0, y = 0;       // top-left corner (a label's: of its ink)
  int width = 0, height = 0;  // a fill's size; labels and pictures take their drawn size
  std::optional<Condition> when;
  bool box = false;       // a text box (drawn as a fill): a click on it takes the typed characters
};

struct Action {
  std::string go;                              // screen to show, or ""
  std::vector<std::pair<std::string, int>> add;  // counter += n
  std::vector<std::pair<std::string, int>> set;  // counter := n
  std::vector<std::pair<std::string, std::string>> read;  // counter := the number in a box's text
};

struct Screen {
  std::string over;  // the screen drawn beneath it, or ""
  bool through = false;  // a click that hits none of its items goes on to `over`
  std::vector<Item> items;
  std::map<std::string, Action> on_click, on_double, on_key;
};

struct SceneBook {
  std::map<std::string, Screen> screens;
  std::map<std::string, int> counters;  // start values
};

// Adds one scene file's text to `book` (a screen named in several files
// collects the items and rules of all). A line it cannot read: false and
// `error` says which and why.
bool ReadScenes(const std::string& text, SceneBook* book, std::string* error);
// Reads the files `names` ("arena" = DIR/arena.scene) of the scene folder.
bool ReadSceneFiles(const std::string& dir, const std::vector<std::string>& names, SceneBook* book,
                    std::string* error);

bool Holds(const Condition& c, const std::map<std::string, int>& counters);

// The size every item is drawn at, given the drawn size of labels and pictures.
struct Box {
  int x, y, width, height;
};

class ScenePlay {
 public:
  explicit ScenePlay(SceneBook book, std::string first = "main");

  const std::string& Shown() const { return shown_; }
  void Show(const std::string& screen) { shown_ = screen; }
  int Counter(const std::string& name) const;
  void SetCounter(const std::string& name, int value) { counters_[name] = value; }

  // The visible items, bottom first: the screens beneath the shown one, then it.
  std::vector<const Item*> Visible() const;

  // A click at (x, y): the topmost visible named item of the shown screen
  // whose box (from `size_of`, 3 pixels of slack) holds the point; its rule
  // runs; a screen marked `through` that holds no such item passes the click
  // on to the screen beneath it. Logged as "click X,Y NAME" ("nothing" when
  // no item was hit).
  template <class SizeOf>
  void Click(int x, int y, bool twice, SizeOf size_of);
  // A key by its name ("Escape"); logged as "key NAME".
  // A one-character key also goes into the text box that has the focus.
  void Key(const std::string& key);
  void Note(const std::string& line) { log_.push_back(line); }
  // What has been typed into text box `box`.
  std::string BoxText(const std::string& box) const;

  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  void Run(const Action& a);
  // A click on a text box gives it the focus with its whole text selected, so
  // the next typed character replaces it; a click anywhere else takes it away.
  void Focus(const Item* hit);

  SceneBook book_;
  std::string shown_;
  std::map<std::string, int> counters_;
  std::vector<std::string> log_;
  std::map<std::string, std::string> boxes_;  // text box -> its text
  std::string focus_;                         // the text box typed into, or ""
  bool replace_ = false;                      // its text is selected
};

template <class SizeOf>
void ScenePlay::Click(int x, int y, bool twice, SizeOf size_of) {
  const std::string what = twice ? "double " : "click ";
  auto it = book_.screens.find(shown_);
  for (int depth = 0; it != book_.screens.end() && depth < 8; ++depth) {
    const Screen& screen = it->second;
    for (auto item = screen.items.rbegin(); item != screen.items.rend(); ++item) {
      if (item->name.empty() || (item->when && !Holds(*item->when, counters_))) continue;
      const Box b = size_of(*item);
      constexpr int kSlack = 3;
      if (x < b.x - kSlack || x >= b.x + b.width + kSlack || y < b.y - kSlack || y >= b.y + b.height + kSlack)
        continue;
      log_.push_back(what + std::to_string(x) + "," + std::to_string(y) + " " + item->name);
      Focus(&*item);
      const auto& rules = twice ? screen.on_double : screen.on_click;
      if (auto rule = rules.find(item->name); rule != rules.end()) Run(rule->second);
      return;
    }
    it = screen.through ? book_.screens.find(screen.over) : book_.screens.end();
  }
  log_.push_back(what + std::to_string(x) + "," + std::to_string(y) + " nothing");
  Focus(nullptr);
}

}  // namespace scenes
