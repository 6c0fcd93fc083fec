// What the player's view of a run costs each search: recording the search and
// keeping its capture in the history, and one line of the saved log, against
// one label search on the same 1000 x 600 capture.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>

#include "platform/memory/block_fonts.h"
#include "platform/memory/virtual_time.h"
#include "recognition/glyph_search.h"
#include "recognition/text_template.h"
#include "shell/log_file.h"
#include "screen/search_history.h"
#include "temp_dir.h"

namespace {

recognition::PixelBuffer NoiseFrame() {
  recognition::PixelBuffer frame{1000, 600, std::vector<uint32_t>(1000 * 600)};
  std::mt19937 random(7);
  for (uint32_t& p : frame.pixels) p = random() & 0x00FFFFFF;
  return frame;
}

// The search a chore makes: an any-colour label over the whole capture, not found.
void BM_LabelSearch(benchmark::State& state) {
  const recognition::PixelBuffer frame = NoiseFrame();
  recognition::GlyphTemplate glyph;
  platform::memory::BlockFonts fonts;
  recognition::RenderTextTemplate(fonts, &glyph, "竞技冷却", "Blocks", -12);
  for (auto _ : state) {
    recognition::ResultPoint at;
    benchmark::DoNotOptimize(recognition::FindGlyphInPixels(frame, glyph, -1, {}, 1, &at));
  }
}
BENCHMARK(BM_LabelSearch)->Unit(benchmark::kMicrosecond);

// Keeping the capture (moved, not copied) and the record of one search.
void BM_RecordSearch(benchmark::State& state) {
  platform::memory::VirtualTimeThreads time;
  screen::SearchHistory history(time);
  std::vector<recognition::PixelBuffer> frames(screen::SearchHistory::kCaptures + 1, NoiseFrame());
  size_t next = 0;
  for (auto _ : state) {
    // The capture a search made: a fresh buffer each time, as a capture gives it.
    state.PauseTiming();
    recognition::PixelBuffer pixels = frames[next];
    state.ResumeTiming();
    screen::SearchRecord record;
    record.kind = "label";
    record.name = "竞技冷却";
    record.region = {1, 1, 1000, 600};
    record.capture_id = history.AddCapture(0, 0, std::move(pixels));
    history.Add(std::move(record));
    next = (next + 1) % frames.size();
  }
}
BENCHMARK(BM_RecordSearch)->Unit(benchmark::kMicrosecond);

// One activity line into the saved log (written through to the file).
void BM_SavedLogLine(benchmark::State& state) {
  testing_rig::TempDir dir;
  platform::memory::VirtualTimeThreads time;
  shell::LogFile log(dir.path.string(), time);
  for (auto _ : state) log.Write(shell::LogFile::Kind::Activity, "        启动竞技");
}
BENCHMARK(BM_SavedLogLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
