// Runs a piece of work on the Qt application's (UI) thread and hands back its
// result, whichever thread asks. Qt objects tied to the UI thread (windows,
// tray icons, the X display) are only touched through this.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform::qt {

// Whether the calling thread is the application's (UI) thread.
inline bool IsUiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

// Runs `f` at once when called on the application's thread; otherwise queues
// it to that thread and waits for it to finish. When there is no application
// or it is shutting down, `f` does not run and a default-constructed result
// comes back. The caller must hold nothing the UI thread may wait for (a
// lock the UI thread takes too, a thread it joins), or both stop.
template <class F>
auto OnUiThread(F&& f) -> std::invoke_result_t<std::decay_t<F>&> {
  using Result = std::invoke_result_t<std::decay_t<F>&>;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QCoreApplication::closingDown()) return Result();
  if (IsUiThread()) return f();

  auto done = std::make_shared<std::promise<Result>>();
  std::future<Result> result = done->get_future();
  auto job = [done, work = std::decay_t<F>(std::forward<F>(f))]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        work();
        done->set_value();
      } else {
        done->set_value(work());
      }
    } catch (...) {
      done->set_exception(std::current_exception());
    }
  };
  if (!QMetaObject::invokeMethod(app, std::move(job), Qt::QueuedConnection)) return Result();
  try {
    return result.get();
  } catch (const std::future_error&) {
    // The application went away before the queued work could run.
    return Result();
  }
}

// For releasing UI objects in a destructor: like OnUiThread, but on the UI
// thread `f` runs even while the application is closing down.
template <class F>
void ReleaseOnUiThread(F&& f) {
  if (IsUiThread()) {
    f();
  } else {
    OnUiThread(std::forward<F>(f));
  }
}

}  // namespace platform::qt
