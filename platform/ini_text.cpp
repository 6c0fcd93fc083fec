#include "platform/ini_text.h"

#include <vector>

#include "platform/gbk.h"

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
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    // CR LF, LF, a lone CR, or CRs before an LF (a file run twice through a
    // line-break conversion): one break, which a new line never splits.
    size_t next = end;
    while (next < text.size() && text[next] == '\r') ++next;
    if (next < text.size() && text[next] == '\n') ++next;
    else if (next > end) next = end + 1;
    lines.push_back({at, end, next});
    at = next;
  }
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The bytes of the character at `at`: a GBK lead byte takes the next with it.
size_t CharWidth(std::string_view s, size_t at) {
  return IsGbkLead(s[at]) && at + 1 < s.size() ? 2 : 1;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// ASCII letters compare without case; two-byte GBK characters as they are.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size();) {
    const size_t width = CharWidth(a, i);
    if (width == 1 ? Lower(a[i]) != Lower(b[i]) : a.substr(i, 2) != b.substr(i, 2)) return false;
    i += width;
  }
  return true;
}

// Where the single-byte character `c` first stands in `s`, or npos.
size_t FindChar(std::string_view s, char c) {
  for (size_t i = 0; i < s.size(); i += CharWidth(s, i))
    if (s[i] == c) return i;
  return std::string_view::npos;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  size_t close = FindChar(line, ']');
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

bool EndsLine(char c) { return c == '\r' || c == '\n'; }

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
  // A value ends at its first line break: the rest would be lines of its own.
  value = value.substr(0, value.find_first_of("\r\n"));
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
    if (place.insert_at > 0 && !EndsLine(text[place.insert_at - 1])) out.append("\r\n");
    out.append(line).append("\r\n");
    out.append(text.substr(place.insert_at));
    return out;
  }
  out.append(text);
  if (!out.empty() && !EndsLine(out.back())) out.append("\r\n");
  out.append("[").append(section).append("]\r\n").append(line).append("\r\n");
  return out;
}

}  // namespace platform
