#include "platform/memory/virtual_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::memory::VirtualTimeThreads;

TEST(VirtualTime, ThreadsWakeInTimeOrderWithoutRealWaiting) {
  VirtualTimeThreads time;
  std::vector<std::string> order;
  time.StartThread([&] { time.Sleep(300); order.push_back("a@" + std::to_string(time.TickCount())); });
  time.StartThread([&] {
    time.Sleep(100);
    order.push_back("b@" + std::to_string(time.TickCount()));
    time.StartThread([&] { order.push_back("c@" + std::to_string(time.TickCount())); });
    time.Sleep(500);
    order.push_back("b2@" + std::to_string(time.TickCount()));
  });
  time.RunFor(1000);
  EXPECT_EQ(order, (std::vector<std::string>{"b@100", "c@100", "a@300", "b2@600"}));
  EXPECT_EQ(time.TickCount(), 1000);
  EXPECT_EQ(time.LiveThreads(), 0);
  EXPECT_EQ(time.PeakLiveThreads(), 3) << "a, b and c alive at 100 ms";
}

TEST(VirtualTime, ShutdownUnwindsSleepingThreads) {
  VirtualTimeThreads time;
  bool after_sleep = false;
  time.StartThread([&] { time.Sleep(1000000); after_sleep = true; });
  time.RunFor(10);
  EXPECT_EQ(time.LiveThreads(), 1);
  time.Shutdown();
  EXPECT_EQ(time.LiveThreads(), 0);
  EXPECT_FALSE(after_sleep);
}

TEST(VirtualTime, LocalTimeCrossesMidnightAndMonths) {
  VirtualTimeThreads time({2011, 2, 28, 23, 59, 59});
  time.RunFor(1000);
  auto t = time.Now();
  EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
            std::vector<int>({2011, 3, 1, 0, 0, 0}));
}

TEST(VirtualTime, PumpingWaitEndsOnceMoreThanTheTimeHasPassed) {
  VirtualTimeThreads time;
  time.PumpingWait(0);
  time.PumpingWait(-5);
  EXPECT_EQ(time.TickCount(), 0);
  time.PumpingWait(1200);
  EXPECT_EQ(time.TickCount(), 1201);
}

}  // namespace
