#include "platform/ini_text.h"

#include <vector>

namespace platform {
namespace {

struct Line {
  size_t begin, end;  // the line's bytes without its line break
  size_t next;        // where the next line starts
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t nl = text.find('\n', at);
    size_t end = nl == std::string_view::npos ? text.size() : nl;
    size_t next = nl == std::string_view::npos ? text.size() : nl + 1;
    if (end > at && text[end - 1] == '\r') --end;
    lines.push_back({at, end, next});
    at = next;
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// ASCII letters compare without case; other bytes (GBK included) as they are.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key, value;
};

std::optional<KeyLine> KeyValue(std::string_view line) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

struct Place {
  bool section_found = false;
  size_t insert_at = 0;       // after the section's last key line (or its header)
  std::optional<Line> key;    // the key's line when present
};

Place Find(std::string_view text, const std::vector<Line>& lines, std::string_view section,
           std::string_view key) {
  Place place;
  bool inside = false;
  for (const Line& l : lines) {
    std::string_view line = text.substr(l.begin, l.end - l.begin);
    if (auto name = SectionName(line)) {
      if (inside) break;  // the section ended
      inside = SameName(*name, section);
      if (inside && !place.section_found) {
        place.section_found = true;
        place.insert_at = l.next;
      }
      continue;
    }
    if (!inside) continue;
    if (auto kv = KeyValue(line)) {
      place.insert_at = l.next;
      if (!place.key && SameName(kv->key, key)) place.key = l;
    }
  }
  return place;
}

}  // namespace

std::optional<std::string> IniRead(std::string_view text, std::string_view section,
                                   std::string_view key) {
  const auto lines = SplitLines(text);
  Place place = Find(text, lines, section, key);
  if (!place.key) return std::nullopt;
  std::string_view value =
      KeyValue(text.substr(place.key->begin, place.key->end - place.key->begin))->value;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

std::string IniWrite(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
  const auto lines = SplitLines(text);
  Place place = Find(text, lines, section, key);
  const std::string line = std::string(key) + "=" + std::string(value);
  std::string out;
  if (place.key) {
    out.append(text.substr(0, place.key->begin));
    out.append(line);
    out.append(text.substr(place.key->end));
    return out;
  }
  if (place.section_found) {
    out.append(text.substr(0, place.insert_at));
    // The section's last line may have been the file's last, without a break.
    if (place.insert_at > 0 && text[place.insert_at - 1] != '\n') out.append("\r\n");
    out.append(line).append("\r\n");
    out.append(text.substr(place.insert_at));
    return out;
  }
  out.append(text);
  if (!out.empty() && out.back() != '\n') out.append("\r\n");
  out.append("[").append(section).append("]\r\n").append(line).append("\r\n");
  return out;
}

}  // namespace platform
