// Sound output: a tone of a given pitch and WAV images held in memory.
// A machine without a sound device plays nothing and reports nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Sound {
 public:
  virtual ~Sound() = default;

  // Plays a sine tone of `hz` for `ms` milliseconds and returns when it has
  // finished (the calling thread waits, as the old PC-speaker beep did).
  // Without a sound device the tone is skipped and the call returns at once.
  virtual void Beep(int hz, int ms) = 0;

  // Starts playing a complete RIFF/WAVE image and returns at once. A new call
  // does not stop sounds already playing. Unreadable images are ignored.
  virtual void PlayWav(std::vector<uint8_t> wav) = 0;
};

}  // namespace platform
