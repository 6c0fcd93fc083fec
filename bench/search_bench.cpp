// The searches on a 1366 x 768 frame against plain passes over the same frame
// (a memcpy and a count of the label's colour), and, where OpenCV is
// installed, against cv::matchTemplate (TM_SQDIFF) on the same frame and label.
// The frame holds a 12-px label near the end of the bottom-up scan (near the
// top right) and 2,000 stray pixels of the label's colour. At the end the
// run prints each result per memcpy pass of the same run (CPU time, medians
// when repeated), which is what to compare on a busy machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include <unistd.h>

#include "assets/embedded_pictures.h"
#include "platform/memory/block_fonts.h"
#include "recognition/candidate_filter.h"
#include "recognition/glyph_search.h"
#include "recognition/image_search.h"
#include "recognition/text_template.h"
#ifdef HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace recognition;

constexpr int32_t kW = 1366, kH = 768;
constexpr uint32_t kGround = 0x283848, kGreen = 0x40F850;  // RGB(68, 255, 85) as masked pixels

struct Scene {
  PixelBuffer frame{kW, kH, std::vector<uint32_t>(size_t(kW) * kH, kGround)};
  GlyphTemplate label;
  ImageTemplate picture;
  int32_t label_x = 1200, label_y = 30;

  Scene() {
    platform::memory::BlockFonts fonts;
    RenderTextTemplate(fonts, &label, "竞技冷却", "Blocks", -12);
    // Draw the label's points into the frame: glyph points green.
    for (size_t i = 2; i < label.elements.size(); ++i)
      if (label.elements[i][2]) Put(label_x + label.elements[i][0], label_y + label.elements[i][1], kGreen);
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) Put(int32_t(random() % (kW - 40)) + 1, int32_t(random() % (kH - 40)) + 40, kGreen);
    const assets::EmbeddedFile* bmp = assets::FindPicture("CloseButton");
    BuildImageTemplate(&picture, {bmp->data, bmp->size}, Rgb(0, 255, 0));
    for (int32_t r = 0; r < picture.picture.height; ++r)
      for (int32_t c = 0; c < picture.picture.width; ++c)
        if (picture.picture.At(r, c) != picture.key) Put(1100 + c + 1, 20 + r + 1, picture.picture.At(r, c));
  }
  void Put(int32_t x1, int32_t y1, uint32_t v) { frame.pixels[size_t(y1 - 1) * kW + x1 - 1] = v; }
  PixelBuffer Without() const {
    PixelBuffer f = frame;
    for (int32_t y = 0; y < 80; ++y)
      for (int32_t x = 1050; x < kW; ++x) f.pixels[size_t(y) * kW + x] = kGround;
    return f;
  }
};

const Scene& TheScene() {
  static const Scene scene;
  return scene;
}

void BM_MemcpyPass(benchmark::State& state) {
  const Scene& s = TheScene();
  std::vector<uint32_t> copy(s.frame.pixels.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), s.frame.pixels.data(), copy.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyPass)->Unit(benchmark::kMicrosecond);

void BM_AnchorColourCount(benchmark::State& state) {
  const Scene& s = TheScene();
  for (auto _ : state) {
    size_t n = 0;
    for (uint32_t v : s.frame.pixels) n += v == kGreen;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_AnchorColourCount)->Unit(benchmark::kMicrosecond);

void GlyphSearch(benchmark::State& state, bool present, int32_t colour, int order = kBottomUp) {
  const Scene& s = TheScene();
  const PixelBuffer frame = present ? s.frame : s.Without();
  ResultPoint at;
  for (auto _ : state) {
    const bool found = FindGlyphInPixels(frame, s.label, colour, {}, order, &at);
    if (found != present) state.SkipWithError("unexpected result");
    benchmark::DoNotOptimize(at);
  }
}
void BM_FindGlyphFixedColourFound(benchmark::State& st) { GlyphSearch(st, true, Rgb(68, 255, 85)); }
void BM_FindGlyphFixedColourNotFound(benchmark::State& st) { GlyphSearch(st, false, Rgb(68, 255, 85)); }
void BM_FindGlyphAnyColourFound(benchmark::State& st) { GlyphSearch(st, true, -1); }
void BM_FindGlyphAnyColourNotFound(benchmark::State& st) { GlyphSearch(st, false, -1); }
// Columns from the right: every row is filtered before the answer is known.
void BM_FindGlyphAnyColourFoundRightLeft(benchmark::State& st) { GlyphSearch(st, true, -1, kRightLeft); }
BENCHMARK(BM_FindGlyphFixedColourFound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindGlyphFixedColourNotFound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindGlyphAnyColourFound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindGlyphAnyColourNotFound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindGlyphAnyColourFoundRightLeft)->Unit(benchmark::kMicrosecond);

// Colour -1 with each narrower vector code the processor runs, for comparison.
void AnyColourWithCode(benchmark::State& st, FilterCode code) {
  UseFilterCode(code);
  GlyphSearch(st, false, -1);
  UseFilterCode(BestFilterCode());
}

void ImageSearch(benchmark::State& state, bool present) {
  const Scene& s = TheScene();
  const PixelBuffer frame = present ? s.frame : s.Without();
  ResultPoint at;
  for (auto _ : state) {
    const bool found = FindImageInPixels(frame, s.picture, {1, 1, kW, kH}, kBottomUp, &at);
    if (found != present) state.SkipWithError("unexpected result");
    benchmark::DoNotOptimize(at);
  }
}
void BM_FindImageFound(benchmark::State& st) { ImageSearch(st, true); }
void BM_FindImageNotFound(benchmark::State& st) { ImageSearch(st, false); }
BENCHMARK(BM_FindImageFound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindImageNotFound)->Unit(benchmark::kMicrosecond);

#ifdef HAVE_OPENCV
// The same question put to OpenCV: squared differences of the label's box
// over every position of the frame.
void BM_OpenCvMatchTemplate(benchmark::State& state) {
  const Scene& s = TheScene();
  cv::Mat frame(kH, kW, CV_8UC3);
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x) {
      const uint32_t v = s.frame.pixels[size_t(y) * kW + x];
      frame.at<cv::Vec3b>(y, x) = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16)};
    }
  const int32_t w = s.label.elements[1][0], h = s.label.elements[1][1];
  cv::Mat templ = frame(cv::Rect(s.label_x, s.label_y, w, h)).clone();
  cv::Mat result;
  cv::setNumThreads(1);  // the searches run on one thread too
  for (auto _ : state) {
    cv::matchTemplate(frame, templ, result, cv::TM_SQDIFF);
    benchmark::DoNotOptimize(result.data);
  }
}
BENCHMARK(BM_OpenCvMatchTemplate)->Unit(benchmark::kMicrosecond);
#endif

// The console table, then every result per memcpy pass.
class PerPassReporter : public benchmark::ConsoleReporter {
 public:
  PerPassReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") cpu_[name] = run.GetAdjustedCPUTime(), medians_[name] = true;
      } else if (!medians_[name]) {
        cpu_[name] = run.GetAdjustedCPUTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto pass = cpu_.find("BM_MemcpyPass");
    if (pass == cpu_.end() || pass->second <= 0) return;
    std::printf("\nCPU time per memcpy pass over the frame (%s vector code):\n", FilterCodeName(BestFilterCode()));
    for (const auto& [name, cpu] : cpu_) std::printf("  %-42s %10.2f\n", name.c_str(), cpu / pass->second);
  }

 private:
  std::map<std::string, double> cpu_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  for (FilterCode code : {FilterCode::kPortable, FilterCode::kSse2})
    if (int(code) < int(BestFilterCode()))
      benchmark::RegisterBenchmark((std::string("BM_FindGlyphAnyColourNotFound/") + FilterCodeName(code)).c_str(),
                                   AnyColourWithCode, code)
          ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PerPassReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
