#include "panel/number_mark.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "panel/unit_values.h"

namespace panel {
namespace {

constexpr const char* kNumberUnits[] = {
    "编辑框18",                                // arena run limit
    "编辑框10", "编辑框6",  "编辑框7", "编辑框8",  // enhancement rows
    "编辑框13", "编辑框14",                    // inspirations, direct revives
    "编辑框11", "编辑框12", "编辑框16", "编辑框15", "编辑框9", "编辑框17",  // event hours and minutes
    "编辑框4",                                 // chat interval in seconds
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string NumberText(double value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string NumberMark(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return "";
  // How far the rule's grammar (sign, digits, fraction) reaches into the text.
  size_t i = 0;
  if (text[i] == '-' || text[i] == '+') ++i;
  size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  const double value = TextToNumber(text);
  const std::string reads = "读作 " + NumberText(value);
  if (digits == 0) return "不是数字，" + reads;
  if (i < text.size()) return "只读前面的数字，" + reads;
  if (value < 0) return "负数，" + reads;
  if (value > INT32_MAX) return "数字太大（超过 2147483647），" + reads;
  if (value != std::trunc(value)) return "不是整数，" + reads;
  return "";
}

std::span<const char* const> NumberUnits() { return kNumberUnits; }

}  // namespace panel
