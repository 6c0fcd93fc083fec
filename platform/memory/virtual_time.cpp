#include "platform/memory/virtual_time.h"

#include <algorithm>
#include <thread>

namespace platform::memory {
namespace {

thread_local int64_t tls_id = 0;  // threads not started here act as the controller


}  // namespace

VirtualTimeThreads::VirtualTimeThreads(LocalTime start) : start_(start) {}

VirtualTimeThreads::~VirtualTimeThreads() { Shutdown(); }

void VirtualTimeThreads::Shutdown() {
  std::unique_lock lock(mu_);
  shutdown_ = true;
  cv_.notify_all();
  cv_.wait(lock, [&] { return live_ == 0; });
}

VirtualTimeThreads::Id VirtualTimeThreads::CurrentId() const { return tls_id; }

int64_t VirtualTimeThreads::TickCount() {
  std::lock_guard lock(mu_);
  return now_ms_;
}

LocalTime VirtualTimeThreads::Now() {
  std::lock_guard lock(mu_);
  return AddMilliseconds(start_, now_ms_);
}

void VirtualTimeThreads::PassOnLocked() {
  if (!ready_.empty()) {
    running_ = ready_.front();
    ready_.pop_front();
  } else if (!sleepers_.empty()) {
    auto first = sleepers_.begin();
    now_ms_ = first->first.first;
    running_ = first->second;
    sleepers_.erase(first);
  } else {
    running_ = kNobody;
  }
  cv_.notify_all();
}

void VirtualTimeThreads::Sleep(int64_t ms) {
  if (ms <= 0) return;
  const Id me = CurrentId();
  std::unique_lock lock(mu_);
  if (shutdown_) {
    if (me == kController) return;
    throw Unwind{};
  }
  sleepers_.emplace(std::make_pair(now_ms_ + ms, sleep_seq_++), me);
  PassOnLocked();
  cv_.wait(lock, [&] { return running_ == me || shutdown_; });
  if (shutdown_ && me != kController) throw Unwind{};
}

void VirtualTimeThreads::PumpingWait(int64_t ms) {
  // The real wait ends once more than `ms` have passed on a millisecond clock.
  if (ms > 0) Sleep(ms + 1);
}

void VirtualTimeThreads::StartThread(std::function<void()> routine) {
  Id id;
  {
    std::lock_guard lock(mu_);
    if (shutdown_) return;
    id = next_id_++;
    peak_live_ = std::max(peak_live_, ++live_);
    ++started_;
    ready_.push_back(id);
  }
  std::thread([this, id, routine = std::move(routine)]() mutable { Run(id, std::move(routine)); })
      .detach();
}

void VirtualTimeThreads::Run(Id id, std::function<void()> routine) {
  tls_id = id;
  bool go;
  {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return running_ == id || shutdown_; });
    go = !shutdown_;
  }
  if (go) {
    try {
      routine();
    } catch (const Unwind&) {
    }
  }
  routine = nullptr;  // destroy captured state before the owner may go away
  std::lock_guard lock(mu_);
  --live_;
  if (running_ == id) PassOnLocked();
  cv_.notify_all();
}

bool VirtualTimeThreads::RunUntil(const std::function<bool()>& done, int64_t limit_ms,
                                  int64_t step_ms) {
  for (int64_t waited = 0; waited < limit_ms; waited += step_ms) {
    if (done()) return true;
    RunFor(step_ms);
  }
  return done();
}

int VirtualTimeThreads::LiveThreads() {
  std::lock_guard lock(mu_);
  return live_;
}

int VirtualTimeThreads::StartedThreads() {
  std::lock_guard lock(mu_);
  return started_;
}

int VirtualTimeThreads::PeakLiveThreads() {
  std::lock_guard lock(mu_);
  return peak_live_;
}

}  // namespace platform::memory
