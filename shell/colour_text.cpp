#include "shell/colour_text.h"

#include "recognition/pixel_buffer.h"

namespace shell {
namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A channel: one to three digits, at most 255.
std::optional<int> Channel(std::string_view s) {
  s = Trimmed(s);
  if (s.empty() || s.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 255) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> ParseColourText(std::string_view text) {
  text = Trimmed(text);
  if (text == "-1") return -1;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const size_t comma = text.find(',');
    if ((comma == std::string_view::npos) != (i == 2)) return std::nullopt;
    const auto c = Channel(text.substr(0, comma));
    if (!c) return std::nullopt;
    channels[i] = *c;
    if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
  }
  return recognition::Rgb(channels[0], channels[1], channels[2]);
}

}  // namespace shell
