// Helpers of the screen tests: letting the UI run while waiting, running other
// X clients (xdotool, xmessage), the Flash test movies, and what a test does
// when something it needs is missing.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <functional>
#include <initializer_list>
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

// A figure a screen test took on the way (how long a lap took, ...), printed
// as "measure: ..." only when CHENFAN_MEASURE is set: bench/screen_figures.sh
// collects them; a test run prints none.
template <class... Args>
void Measure(const char* format, Args... args) {
  if (!qEnvironmentVariableIsSet("CHENFAN_MEASURE")) return;
  std::printf("measure: ");
  std::printf(format, args...);
  std::printf("\n");
}

// Under continuous integration (CI=true) nothing a test needs may be missing.
inline bool UnderCi() { return qgetenv("CI") == "true"; }

// The first of `programs` that is not on the PATH, or "" when all are.
inline std::string MissingProgram(std::initializer_list<const char*> programs) {
  for (const char* program : programs) {
    if (QStandardPaths::findExecutable(QString::fromUtf8(program)).isEmpty()) return program;
  }
  return {};
}

#ifndef CHENFAN_MOVIES_DIR
#define CHENFAN_MOVIES_DIR "movies"
#endif

// Where the Flash test movie `name` lies: build/movies/, compiled by the build
// from tests/movies/ (target test_movies).
inline QString MoviePath(const QString& name) { return QStringLiteral(CHENFAN_MOVIES_DIR "/") + name; }

// Copies the test movie `name` to `to`; the failure names the file.
inline testing::AssertionResult CopyMovie(const QString& name, const QString& to) {
  const QString from = MoviePath(name);
  if (!QFileInfo::exists(from)) return testing::AssertionFailure() << "the test movie " << from.toStdString() << " is missing";
  if (!QFile::copy(from, to)) {
    return testing::AssertionFailure() << "could not copy " << from.toStdString() << " to " << to.toStdString();
  }
  return testing::AssertionSuccess();
}

}  // namespace screen_test

// Ends the test when `ready` is false and says why (`why` streams into the
// message): outside CI it is skipped, under CI it fails, so a missing Ruffle,
// test movie or X client never lets a CI run pass untested.
#define SCREEN_TEST_NEEDS(ready, why)                                              \
  do {                                                                             \
    if (!(ready)) {                                                                \
      if (::screen_test::UnderCi()) {                                              \
        FAIL() << why << " (required under CI)";                                   \
      } else {                                                                     \
        GTEST_SKIP() << why;                                                       \
      }                                                                            \
    }                                                                              \
  } while (false)

// The X clients a test runs.
#define SCREEN_TEST_NEEDS_PROGRAMS(...)                                                             \
  do {                                                                                              \
    const std::string screen_test_missing = ::screen_test::MissingProgram({__VA_ARGS__});           \
    SCREEN_TEST_NEEDS(screen_test_missing.empty(), screen_test_missing << " is not installed");     \
  } while (false)

// A Flash test movie of build/movies/ (not built when haxe was missing).
#define SCREEN_TEST_NEEDS_MOVIE(name)                                                            \
  SCREEN_TEST_NEEDS(QFileInfo::exists(::screen_test::MoviePath(name)),                           \
                    "the test movie " << ::screen_test::MoviePath(name).toStdString()            \
                                      << " is missing (haxe builds it: scripts/setup.sh installs haxe)")

// The Ruffle web player, which plays the Flash test movies (needs host/ruffle_server.h).
#define SCREEN_TEST_NEEDS_RUFFLE()                  \
  SCREEN_TEST_NEEDS(!host::RufflePackageDir().isEmpty(), \
                    "the Ruffle web player is not installed (scripts/setup.sh fetches it with npm)")
