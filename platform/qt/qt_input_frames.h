// Frames drawn after posted input. Input posted to a window reaches its
// widget later on the UI thread, and the page it shows draws the answer a
// frame or more after that; a capture taken in between shows the frame from
// before the input, and a search in it answers for a screen that is gone. A
// capture that follows input waits, with a bound, until the widget that took
// the input has rendered kFramesAfterInput frames since.
//
// A web view renders each new frame of its page from a timer of its input
// widget (a QQuickWidget): those timer events are the frames counted. Paint
// events are not, since our own grabs paint the widget too.
#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "platform/windows.h"

namespace platform::qt {

class InputFrames {
 public:
  static constexpr int kBoundMs = 200;
  // Frames the receiver renders after the input before a capture goes on. A
  // page that draws in its input handler shows the answer in the next one; the
  // Flash player takes the input on its own tick of the page's animation
  // frames and draws the answer on that tick or the next, so its picture
  // reaches the view up to two frames later. With two frames, one search in
  // three or so after a click still saw the screen from before it while the
  // machine was busy; with three, none did (about 75 ms a wait).
  static constexpr uint64_t kFramesAfterInput = 3;

  // Any thread: input for the window `root` (a widget's own handle) was posted.
  void Posted(WindowHandle root);
  // UI thread: that input was delivered to `receiver`, whose frames are
  // counted from now on.
  void Delivered(WindowHandle root, QObject* receiver);
  // Any thread but the UI thread (where it returns at once): waits until the
  // input posted to `root` has been delivered and its receiver has rendered a
  // frame since, at most `bound_ms`. Only the first capture after an input
  // waits, so a click that changes nothing costs one bound, not one per
  // capture. The milliseconds waited.
  double WaitForFrame(WindowHandle root, int bound_ms = kBoundMs);

  // Waits so far: how many captures waited, for how long in all, and how many
  // reached the bound.
  struct Totals {
    int64_t waits = 0, bounded = 0;
    double ms = 0;
  };
  Totals Waited() const;

 private:
  struct Watch {
    std::atomic<int> pending{0};         // posted, not yet delivered
    std::atomic<uint64_t> frames{0};     // frames rendered by the receiver
    std::atomic<uint64_t> at_input{0};   // `frames` at the last delivery
    std::atomic<bool> unseen{false};     // input delivered, no capture has waited for its frame yet
    QPointer<QObject> receiver;          // UI thread only
    std::unique_ptr<QObject> counter;    // UI thread only; filters the receiver's events
  };
  std::shared_ptr<Watch> WatchOf(WindowHandle root);

  mutable std::mutex mu_;
  std::map<WindowHandle, std::shared_ptr<Watch>> watches_;
  Totals totals_;
};

}  // namespace platform::qt
