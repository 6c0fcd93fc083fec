// One chore step on a web view of the game surface's size (1000 x 600), piece
// by piece, timed from a worker thread (as a chore runs) while the UI thread
// runs its event loop: the hop to the UI thread, the geometry, the view
// drawing itself (also timed on the UI thread alone), the copy into pixels,
// the search, and the whole FindGlyph. Wall time is what a chore waits; on a
// busy machine the UI thread's share of the processors decides it.
// Run it under tests/xvfb/run.sh for the X11 platform; alone it runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEngineView>
#include <thread>

#include "platform/memory/block_fonts.h"
#include "platform/qt/on_ui_thread.h"
#include "platform/qt/qt_capture.h"
#include "platform/qt/qt_windows.h"
#include "capture/capture_search.h"
#include "recognition/glyph_search.h"
#include "recognition/read_pixels.h"
#include "recognition/text_template.h"
#include "shell/process_memory.h"

namespace {

using namespace recognition;
using capture::FindGlyph;
using capture::WindowCapture;

struct Rig {
  platform::qt::QtWindows windows;
  platform::qt::QtCapture platform{windows};
  WindowCapture capture{platform};
  platform::WindowHandle view = 0;
  GlyphTemplate label;
};
Rig* rig = nullptr;

// A canvas page with the label's points drawn in green near the bottom right,
// so a bottom-up search finds it at once and a search for a missing one
// scans everything.
QString Page(const GlyphTemplate& label) {
  QString points;
  for (size_t i = 2; i < label.elements.size(); ++i)
    if (label.elements[i][2]) points += QString("[%1,%2],").arg(800 + label.elements[i][0]).arg(500 + label.elements[i][1]);
  return QString(
             "<body style='margin:0;overflow:hidden'><canvas id=c width=1000 height=600></canvas><script>"
             "const g=document.getElementById('c').getContext('2d');"
             "const grad=g.createLinearGradient(0,0,1000,0);grad.addColorStop(0,'#123');grad.addColorStop(1,'#fa5');"
             "g.fillStyle=grad;g.fillRect(0,0,1000,600);g.fillStyle='rgb(68,255,85)';"
             "for(const [x,y] of [%1]) g.fillRect(x-1,y-1,1,1);</script></body>")
      .arg(points);
}

void BM_UiThreadHop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::qt::OnUiThread([] { return 1; }));
}
BENCHMARK(BM_UiThreadHop)->Unit(benchmark::kMillisecond);

void BM_Geometry(benchmark::State& state) {
  for (auto _ : state)
    if (!rig->platform.Geometry(rig->view)) state.SkipWithError("no geometry");
}
BENCHMARK(BM_Geometry)->Unit(benchmark::kMillisecond);

void BM_SelfDraw(benchmark::State& state) {
  for (auto _ : state)
    if (!rig->platform.SelfDraw(rig->view)) state.SkipWithError("no drawing");
}
BENCHMARK(BM_SelfDraw)->Unit(benchmark::kMillisecond);

// The view's grab alone (the engine's drawing), and the whole self-drawing
// (grab, frame, copy into a captured image), both timed on the UI thread.
void BM_GrabOnUiThread(benchmark::State& state) {
  QWidget* widget = rig->windows.WidgetOf(rig->view);
  for (auto _ : state)
    state.SetIterationTime(platform::qt::OnUiThread([&] {
      QElapsedTimer t;
      t.start();
      const QImage image = widget->grab().toImage();
      benchmark::DoNotOptimize(image.constBits());
      return t.nsecsElapsed() / 1e9;
    }));
}
BENCHMARK(BM_GrabOnUiThread)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SelfDrawOnUiThread(benchmark::State& state) {
  for (auto _ : state)
    state.SetIterationTime(platform::qt::OnUiThread([&] {
      QElapsedTimer t;
      t.start();
      benchmark::DoNotOptimize(rig->platform.SelfDraw(rig->view));
      return t.nsecsElapsed() / 1e9;
    }));
}
BENCHMARK(BM_SelfDrawOnUiThread)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadPixels(benchmark::State& state) {
  const std::optional<platform::CapturedImage> image = rig->platform.SelfDraw(rig->view);
  if (!image) return state.SkipWithError("no drawing");
  PixelBuffer pixels;
  for (auto _ : state) ReadPixels(*image, &pixels);
}
BENCHMARK(BM_ReadPixels)->Unit(benchmark::kMillisecond);

void BM_CapturePixels(benchmark::State& state) {
  for (auto _ : state) {
    CaptureRegion region{1, 1, 1000, 600};
    if (!rig->capture.CapturePixels(rig->view, region)) state.SkipWithError("no capture");
  }
}
BENCHMARK(BM_CapturePixels)->Unit(benchmark::kMillisecond);

void Search(benchmark::State& state, bool with_capture, int32_t colour) {
  CaptureRegion whole{1, 1, 1000, 600};
  const std::optional<PixelBuffer> pixels = rig->capture.CapturePixels(rig->view, whole);
  if (!pixels) return state.SkipWithError("no capture");
  for (auto _ : state) {
    ResultPoint at;
    CaptureRegion region{1, 1, 1000, 600};
    const bool found = with_capture ? FindGlyph(rig->capture, rig->view, rig->label, colour, region, kBottomUp, &at)
                                    : FindGlyphInPixels(*pixels, rig->label, colour, {}, kBottomUp, &at);
    if (!found) state.SkipWithError("not found");
  }
}
void BM_FindGlyphInPixelsAnyColour(benchmark::State& st) { Search(st, false, -1); }
void BM_FindGlyphAnyColour(benchmark::State& st) { Search(st, true, -1); }
BENCHMARK(BM_FindGlyphInPixelsAnyColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindGlyphAnyColour)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  shell::KeepFreedMemory();  // as the program keeps its captures' memory
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Rig r;
  rig = &r;
  platform::memory::BlockFonts fonts;
  RenderTextTemplate(fonts, &r.label, "竞技冷却", "Blocks", -12);
  QWebEngineView view;
  view.resize(1000, 600);
  view.setHtml(Page(r.label));
  view.show();
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  r.view = r.windows.Register(&view);
  std::thread worker([&] {
    benchmark::RunSpecifiedBenchmarks();
    QMetaObject::invokeMethod(&app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
  });
  app.exec();
  worker.join();
  return 0;
}
