#include "panel/unit_values.h"

#include <cmath>
#include <cstdint>

namespace panel {

double TextToNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
      value += (text[i] - '0') * scale;
  }
  return negative ? -value : value;
}

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  if (t >= INT32_MAX) return INT32_MAX;
  if (t <= INT32_MIN) return INT32_MIN;
  return static_cast<int>(t);
}

int ClampSelection(int index, int item_count) {
  if (index < 0 || item_count <= 0) return -1;
  return index >= item_count ? item_count - 1 : index;
}

}  // namespace panel
