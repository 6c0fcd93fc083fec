// The real clock and threads. Only the thread that owns the QCoreApplication
// has Qt events to dispatch; other threads just wait.
#include "platform/qt/qt_time_threads.h"

#include "platform/qt/on_ui_thread.h"

#include <QCoreApplication>
#include <QThread>

#include <sched.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <thread>
#include <utility>

namespace platform::qt {

int64_t QtTimeThreads::TickCount() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void QtTimeThreads::Sleep(int64_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalTime QtTimeThreads::Now() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void QtTimeThreads::StartThread(std::function<void()> routine) {
  try {
    std::thread(std::move(routine)).detach();
  } catch (const std::system_error&) {
    // Out of threads: the routine is dropped, as the interface allows.
  }
}

void QtTimeThreads::YieldAtIdlePriority() {
  // Lets every other ready thread run first. The thread keeps its priority:
  // dropped to Linux's idle class, a thread on a busy machine may not run
  // again for hundreds of milliseconds, which would stretch the two halves
  // of a click (or a double click) apart.
  sched_yield();
}

void QtTimeThreads::DispatchEvents() {
  if (IsUiThread()) QCoreApplication::processEvents();
}

void QtTimeThreads::PumpingWait(int64_t ms) {
  if (ms <= 0) return;
  const int64_t start = TickCount();
  while (TickCount() - start <= ms) {
    DispatchEvents();
    DispatchEvents();
    // A short nap keeps the loop from spinning a whole core.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace platform::qt
