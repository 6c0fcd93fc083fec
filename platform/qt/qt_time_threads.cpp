// The real clock and threads. Only the thread that owns the QCoreApplication
// has Qt events to dispatch; other threads just wait.
#include "platform/qt/qt_time_threads.h"

#include <QCoreApplication>
#include <QThread>

#include <pthread.h>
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
  // Drop to the idle scheduling class for the yield, then restore the old one.
  int policy = 0;
  sched_param old{};
  const pthread_t self = pthread_self();
  const bool known = pthread_getschedparam(self, &policy, &old) == 0;
  sched_param idle{};
  const bool lowered = known && pthread_setschedparam(self, SCHED_IDLE, &idle) == 0;
  sched_yield();
  if (lowered) pthread_setschedparam(self, policy, &old);
}

void QtTimeThreads::DispatchEvents() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app != nullptr && QThread::currentThread() == app->thread()) {
    QCoreApplication::processEvents();
  }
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
