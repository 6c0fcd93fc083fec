// The cost of walking the ring: one full lap with every chore unchecked under
// the virtual clock (the drivers, the hand-overs and the log), against the
// bare cost of starting and handing over the same number of threads.
#include <benchmark/benchmark.h>

#include "rig.h"

static void BM_UncheckedLap(benchmark::State& state) {
  for (auto _ : state) {
    testing_rig::Rig rig;
    rig.panel.Click("按钮1");
    rig.time.RunFor(15602);
    benchmark::DoNotOptimize(rig.panel.ItemCount("列表框1"));
  }
}
BENCHMARK(BM_UncheckedLap)->Unit(benchmark::kMillisecond);

// Reference: eleven bare thread hand-overs with one sleep each.
static void BM_BareHandOvers(benchmark::State& state) {
  for (auto _ : state) {
    platform::memory::VirtualTimeThreads time;
    std::function<void(int)> hop = [&](int left) {
      time.Sleep(1600);
      if (left > 0) time.StartThread([&, left] { hop(left - 1); });
    };
    time.StartThread([&] { hop(11); });
    time.RunFor(11 * 1600 + 1600);
  }
}
BENCHMARK(BM_BareHandOvers)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
