// A whole FindGlyph on a real 1366 x 768 window of the program: the window
// draws itself off screen, the pixels are read and searched.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWebEngineView>

#include "platform/memory/block_fonts.h"
#include "platform/qt/qt_capture.h"
#include "platform/qt/qt_windows.h"
#include "capture/capture_search.h"
#include "recognition/text_template.h"
#include "shell/process_memory.h"

namespace {

void BM_FindGlyphWithCapture(benchmark::State& state) {
  recognition::GlyphTemplate label;
  platform::memory::BlockFonts fonts;
  recognition::RenderTextTemplate(fonts, &label, "竞技冷却", "Blocks", -12);
  QImage surface(1366, 768, QImage::Format_RGB32);
  surface.fill(QColor(40, 56, 72));
  for (size_t i = 2; i < label.elements.size(); ++i)
    if (label.elements[i][2]) surface.setPixel(1200 + label.elements[i][0], 30 + label.elements[i][1], qRgb(68, 255, 85));
  QLabel window;
  window.setPixmap(QPixmap::fromImage(surface));
  window.resize(1366, 768);
  window.move(-2000, -2000);
  window.show();
  QCoreApplication::processEvents();
  platform::qt::QtWindows windows;
  platform::qt::QtCapture platform(windows);
  capture::WindowCapture capture(platform);
  const platform::WindowHandle handle = windows.Register(&window);
  for (auto _ : state) {
    recognition::CaptureRegion region{1, 1, 1366, 768};
    recognition::ResultPoint at;
    if (!capture::FindGlyph(capture, handle, label, recognition::Rgb(68, 255, 85), region, 2, &at))
      state.SkipWithError("not found");
  }
}
BENCHMARK(BM_FindGlyphWithCapture)->Unit(benchmark::kMillisecond);

// The capture of a 1000 x 600 game surface inside a web view (the page's
// drawing cut to the surface's box), read into pixels.
void BM_CaptureWebSurface1000x600(benchmark::State& state) {
  QWebEngineView view;
  view.resize(1024, 700);
  view.setHtml("<body style='margin:0;background:linear-gradient(90deg,#123,#fa5)'></body>");
  view.show();
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  platform::qt::QtWindows windows;
  platform::qt::QtCapture platform(windows);
  capture::WindowCapture capture(platform);
  const platform::WindowHandle surface = windows.SetSurfaces(&view, {{"movie", {QRectF(12, 50, 1000, 600), 1.0}}}, "MacromediaFlashPlayerActiveX")[0];
  for (auto _ : state) {
    recognition::CaptureRegion region{1, 1, 1000, 600};
    auto pixels = capture.CapturePixels(surface, region);
    if (!pixels || pixels->width != 1000) state.SkipWithError("no capture");
  }
}
BENCHMARK(BM_CaptureWebSurface1000x600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  shell::KeepFreedMemory();  // as the program keeps its captures' memory
  // Under bench/../tests/xvfb/run.sh it uses that X server; alone, no screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
