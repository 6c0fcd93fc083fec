#include "scene_book.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace scenes {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool Numbers(const std::string& text, std::vector<int>* out, size_t count) {
  out->clear();
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    try {
      size_t used = 0;
      out->push_back(std::stoi(part, &used));
      if (used != part.size()) return false;
    } catch (...) {
      return false;
    }
  }
  return out->size() == count;
}

bool ReadCondition(const std::string& text, Condition* c) {
  for (const char* op : {"<=", ">=", "==", "!=", "<", ">"}) {
    const size_t at = text.find(op);
    if (at == std::string::npos || at == 0) continue;
    c->counter = text.substr(0, at);
    c->op = op;
    std::vector<int> v;
    if (!Numbers(text.substr(at + c->op.size()), &v, 1)) return false;
    c->value = v[0];
    return true;
  }
  return false;
}

// "counter" or "counter:n".
std::pair<std::string, int> CounterStep(const std::string& text, int n) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return {text, n};
  return {text.substr(0, colon), std::atoi(text.c_str() + colon + 1)};
}

}  // namespace

bool ReadScenes(const std::string& text, SceneBook* book, std::string* error) {
  std::istringstream lines(text);
  Screen* screen = nullptr;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    auto fail = [&](const std::string& why) {
      *error = "line " + std::to_string(number) + ": " + why + ": " + line;
      return false;
    };
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    std::map<std::string, std::string> keys;
    for (size_t i = 1; i < w.size(); ++i) {
      const size_t eq = w[i].find('=');
      if (eq != std::string::npos && eq > 0) keys[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
    if (w[0] == "counter") {
      std::vector<int> v;
      if (w.size() != 3 || !Numbers(w[2], &v, 1)) return fail("counter NAME VALUE");
      book->counters[w[1]] = v[0];
    } else if (w[0] == "screen") {
      if (w.size() < 2) return fail("screen NAME");
      screen = &book->screens[w[1]];
      if (keys.count("over")) screen->over = keys["over"];
      if (std::find(w.begin() + 2, w.end(), "through") != w.end()) screen->through = true;
    } else if (w[0] == "fill" || w[0] == "label" || w[0] == "picture" || w[0] == "box") {
      if (!screen) return fail("an item before any screen");
      Item item;
      item.kind = w[0] == "fill" || w[0] == "box" ? Item::Fill : w[0] == "label" ? Item::Label : Item::Picture;
      item.box = w[0] == "box";
      if (item.kind != Item::Fill || item.box) {
        if (w.size() < 2 || w[1].find('=') != std::string::npos) return fail("no text or name");
        item.text = item.name = w[1];
      }
      std::vector<int> v;
      if (!Numbers(keys["at"], &v, 2)) return fail("at=X,Y");
      item.x = v[0];
      item.y = v[1];
      if (item.kind != Item::Picture) {
        if (!Numbers(keys["colour"], &v, 3)) return fail("colour=R,G,B");
        item.rgb = (uint32_t(v[0]) << 16) | (uint32_t(v[1]) << 8) | uint32_t(v[2]);
      }
      if (item.kind == Item::Fill) {
        if (!Numbers(keys["size"], &v, 2)) return fail("size=W,H");
        item.width = v[0];
        item.height = v[1];
      }
      if (keys.count("name")) item.name = keys["name"];
      if (keys.count("if")) {
        Condition c;
        if (!ReadCondition(keys["if"], &c)) return fail("if=COUNTER<N");
        item.when = c;
      }
      screen->items.push_back(item);
    } else if (w[0] == "on") {
      if (!screen) return fail("a rule before any screen");
      if (w.size() < 3 || (w[1] != "click" && w[1] != "double" && w[1] != "key"))
        return fail("on click|double|key NAME ...");
      Action a;
      for (size_t i = 3; i < w.size(); ++i) {
        const size_t eq = w[i].find('=');
        const std::string k = w[i].substr(0, eq), v = eq == std::string::npos ? "" : w[i].substr(eq + 1);
        if (k == "go") a.go = v;
        else if (k == "add") a.add.push_back(CounterStep(v, 1));
        else if (k == "set") a.set.push_back(CounterStep(v, 0));
        else if (k == "read" && v.find(':') != std::string::npos)
          a.read.emplace_back(v.substr(0, v.find(':')), v.substr(v.find(':') + 1));
        else return fail("unknown action " + k);
      }
      auto& rules = w[1] == "click" ? screen->on_click : w[1] == "double" ? screen->on_double : screen->on_key;
      rules[w[2]] = a;
    } else {
      return fail("unknown line");
    }
  }
  return true;
}

bool ReadSceneFiles(const std::string& dir, const std::vector<std::string>& names, SceneBook* book,
                    std::string* error) {
  for (const std::string& name : names) {
    std::ifstream in(dir + "/" + name + ".scene", std::ios::binary);
    if (!in) {
      *error = "cannot read " + dir + "/" + name + ".scene";
      return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ReadScenes(text.str(), book, error)) {
      *error = name + ".scene " + *error;
      return false;
    }
  }
  return true;
}

bool Holds(const Condition& c, const std::map<std::string, int>& counters) {
  auto it = counters.find(c.counter);
  const int v = it == counters.end() ? 0 : it->second;
  if (c.op == "<") return v < c.value;
  if (c.op == "<=") return v <= c.value;
  if (c.op == ">") return v > c.value;
  if (c.op == ">=") return v >= c.value;
  if (c.op == "==") return v == c.value;
  return v != c.value;
}

ScenePlay::ScenePlay(SceneBook book, std::string first)
    : book_(std::move(book)), shown_(std::move(first)), counters_(book_.counters) {}

int ScenePlay::Counter(const std::string& name) const {
  auto it = counters_.find(name);
  return it == counters_.end() ? 0 : it->second;
}

std::vector<const Item*> ScenePlay::Visible() const {
  std::vector<std::string> chain;
  for (std::string s = shown_; !s.empty() && chain.size() < 8;) {
    chain.insert(chain.begin(), s);
    auto it = book_.screens.find(s);
    s = it == book_.screens.end() ? "" : it->second.over;
  }
  std::vector<const Item*> out;
  for (const std::string& s : chain) {
    auto it = book_.screens.find(s);
    if (it == book_.screens.end()) continue;
    for (const Item& item : it->second.items)
      if (!item.when || Holds(*item.when, counters_)) out.push_back(&item);
  }
  return out;
}

void ScenePlay::Key(const std::string& key) {
  log_.push_back("key " + key);
  if (!focus_.empty() && key.size() == 1) {
    std::string& text = boxes_[focus_];
    if (replace_) text.clear();
    replace_ = false;
    text += key;
  }
  auto it = book_.screens.find(shown_);
  if (it == book_.screens.end()) return;
  if (auto rule = it->second.on_key.find(key); rule != it->second.on_key.end()) Run(rule->second);
}

void ScenePlay::Run(const Action& a) {
  for (const auto& [counter, n] : a.set) counters_[counter] = n;
  for (const auto& [counter, n] : a.add) counters_[counter] += n;
  // The number the box's text starts with, held within an int however long it is typed.
  for (const auto& [counter, box] : a.read)
    counters_[counter] = static_cast<int>(std::clamp<long>(std::strtol(BoxText(box).c_str(), nullptr, 10), INT_MIN, INT_MAX));
  if (!a.go.empty()) shown_ = a.go;
}

std::string ScenePlay::BoxText(const std::string& box) const {
  auto it = boxes_.find(box);
  return it == boxes_.end() ? "" : it->second;
}

void ScenePlay::Focus(const Item* hit) {
  focus_ = hit && hit->box ? hit->name : "";
  replace_ = !focus_.empty();
}

}  // namespace scenes
