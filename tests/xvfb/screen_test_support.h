// Helpers of the screen tests: letting the UI run while waiting, and running
// other X clients (xdotool, xmessage).
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace screen_test {

// Lets the UI run until `done` holds or `ms` pass; whether it held.
inline bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Lets the UI run for `ms`.
inline void Pause(int ms) { WaitFor([] { return false; }, ms); }

// Runs `work` on a worker thread, as a chore step would, while the UI runs;
// returns when it has finished.
inline void OnWorker(const std::function<void()>& work) {
  std::atomic<bool> done{false};
  std::thread t([&] {
    work();
    done = true;
  });
  WaitFor([&] { return done.load(); }, 20000);
  t.join();
}

// Runs a program to its end and returns what it printed, trimmed.
inline std::string Exec(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(10000);
  return p.readAllStandardOutput().trimmed().toStdString();
}

}  // namespace screen_test
