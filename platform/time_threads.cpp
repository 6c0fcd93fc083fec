// Date arithmetic on LocalTime, for the clocks that move it themselves.
#include "platform/time_threads.h"

namespace platform {
namespace {

// The civil date of a day counted from 1970-01-01 (the inverse of DaysFromCivil).
void CivilFromDays(int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

}  // namespace

LocalTime AddMilliseconds(const LocalTime& t, int64_t ms) {
  const int64_t day_ms = 86400000;
  int64_t total = DaysFromCivil(t.year, t.month, t.day) * day_ms +
                  (t.hour * 3600 + t.minute * 60 + t.second) * int64_t{1000} + ms;
  int64_t days = total >= 0 ? total / day_ms : -((-total + day_ms - 1) / day_ms);
  int64_t rest = (total - days * day_ms) / 1000;
  LocalTime out;
  CivilFromDays(days, &out.year, &out.month, &out.day);
  out.hour = static_cast<int>(rest / 3600);
  out.minute = static_cast<int>(rest / 60 % 60);
  out.second = static_cast<int>(rest % 60);
  return out;
}

}  // namespace platform
