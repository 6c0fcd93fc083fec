#include "platform/qt/qt_input_frames.h"

#include <QEvent>
#include <chrono>
#include <thread>

#include "platform/qt/on_ui_thread.h"

namespace platform::qt {
namespace {

// Counts the renders of the object it watches. Not its child: the web
// engine owns and tears down its input widget, and a foreign child there
// upsets that; the watch owns the counter instead.
class FrameCounter : public QObject {
 public:
  FrameCounter(QObject* watched, std::atomic<uint64_t>* frames) : frames_(frames) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Timer) ++*frames_;
    return false;
  }

 private:
  std::atomic<uint64_t>* frames_;  // owned by the same watch
};

}  // namespace

std::shared_ptr<InputFrames::Watch> InputFrames::WatchOf(WindowHandle root) {
  std::lock_guard lock(mu_);
  std::shared_ptr<Watch>& w = watches_[root];
  if (!w) w = std::make_shared<Watch>();
  return w;
}

void InputFrames::Posted(WindowHandle root) { ++WatchOf(root)->pending; }

void InputFrames::Delivered(WindowHandle root, QObject* receiver) {
  const std::shared_ptr<Watch> w = WatchOf(root);
  if (receiver && w->receiver != receiver) {
    // A web view's input widget changes on navigation: watch the new one.
    if (w->receiver && w->counter) w->receiver->removeEventFilter(w->counter.get());
    w->receiver = receiver;
    if (!w->counter) w->counter = std::make_unique<FrameCounter>(receiver, &w->frames);
    else receiver->installEventFilter(w->counter.get());
  }
  w->at_input = w->frames.load();
  w->unseen = true;
  --w->pending;
}

double InputFrames::WaitForFrame(WindowHandle root, int bound_ms) {
  if (IsUiThread()) return 0;
  const std::shared_ptr<Watch> w = WatchOf(root);
  if (w->pending <= 0 && !w->unseen) return 0;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + std::chrono::milliseconds(bound_ms);
  bool framed = false;
  while (Clock::now() < end) {
    if (w->pending <= 0 && w->frames >= w->at_input + kFramesAfterInput) {
      framed = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  w->unseen = false;
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::lock_guard lock(mu_);
  ++totals_.waits;
  totals_.bounded += !framed;
  totals_.ms += ms;
  return ms;
}

InputFrames::Totals InputFrames::Waited() const {
  std::lock_guard lock(mu_);
  return totals_;
}

}  // namespace platform::qt
