#include "platform/paced_time.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/memory/virtual_time.h"

namespace {

using platform::LocalTime;
using platform::PacedTimeThreads;
using platform::memory::VirtualTimeThreads;

std::string Text(const LocalTime& t) {
  char out[32];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return out;
}

TEST(PacedTime, SleepsAPaceThOfALongWaitAndCountsPaceTimesAsFast) {
  VirtualTimeThreads real({2026, 12, 31, 23, 59, 0});
  real.RunFor(5000);
  PacedTimeThreads paced(real, 8);
  const int64_t start = paced.TickCount();
  int64_t woke_real = -1, woke_paced = -1;
  std::vector<int64_t> real_waits;
  real.StartThread([&] {
    paced.Sleep(16000);
    woke_real = real.TickCount();
    woke_paced = paced.TickCount();
    // A ring driver's tick, its pumping tick and a wait that must not round down to none.
    for (int64_t ms : {1600, 1200, 1}) {
      const int64_t before = real.TickCount();
      ms == 1200 ? paced.PumpingWait(ms) : paced.Sleep(ms);
      real_waits.push_back(real.TickCount() - before);
    }
  });
  real.RunFor(4000);
  EXPECT_EQ(woke_real, 5000 + 2000);
  EXPECT_EQ(woke_paced, start + 16000);
  // (A pumping wait lasts a little more than its time.)
  EXPECT_EQ(real_waits, (std::vector<int64_t>{200, 151, 1}));
  // The wall clock (23:59:05 when the paced clock was made) moves at the same
  // pace: 61 s of the chores' time is 7.6 s of real time.
  real.RunFor(7625 - 4000);
  EXPECT_EQ(Text(paced.Now()), "2027-01-01 00:00:06");
}

TEST(PacedTime, APaceOfOnePassesTheRealClockThrough) {
  VirtualTimeThreads real({2011, 5, 3, 10, 4, 5});
  PacedTimeThreads paced(real, 1);
  real.RunFor(90500);
  EXPECT_EQ(paced.TickCount(), real.TickCount());
  EXPECT_EQ(Text(paced.Now()), Text(real.Now()));
}

TEST(PacedTime, PaceFromTextTakesOnlyAWholeNumberInRange) {
  const std::pair<const char*, int> cases[] = {
      {nullptr, 1}, {"", 1}, {"8", 8}, {"64", 64}, {"65", 1}, {"0", 1}, {"-4", 1}, {"4x", 1}, {" 4", 1}, {"2.5", 1}};
  for (const auto& [text, pace] : cases) EXPECT_EQ(platform::PaceFromText(text), pace) << (text ? text : "null");
}

}  // namespace
