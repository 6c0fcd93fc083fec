// Sound for tests: records every tone and WAV instead of playing it.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "platform/sound.h"
#include "platform/time_threads.h"

namespace platform::memory {

class RecordingSound : public Sound {
 public:
  // With `time`, a beep takes its duration on that clock, as a real one does.
  explicit RecordingSound(TimeThreads* time = nullptr) : time_(time) {}

  void Beep(int hz, int ms) override {
    {
      std::lock_guard lock(mu_);
      beeps_.emplace_back(hz, ms);
    }
    if (time_) time_->Sleep(ms);
  }
  void PlayWav(std::vector<uint8_t> wav) override {
    std::lock_guard lock(mu_);
    wavs_.push_back(std::move(wav));
  }

  std::vector<std::pair<int, int>> Beeps() {
    std::lock_guard lock(mu_);
    return beeps_;
  }
  size_t WavCount() {
    std::lock_guard lock(mu_);
    return wavs_.size();
  }

 private:
  TimeThreads* time_;
  std::mutex mu_;
  std::vector<std::pair<int, int>> beeps_;
  std::vector<std::vector<uint8_t>> wavs_;
};

}  // namespace platform::memory
