// Sound through Qt Multimedia: tones for Beep and in-memory WAV images, played
// on the default audio output. Without an output device nothing is played.
#pragma once

#include <QAudioDevice>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound.h"

class QObject;
class QThread;

namespace platform::qt {

// Construct and destroy it on the UI thread, after the QApplication exists;
// Beep and PlayWav may then be called from any thread.
class QtSound : public Sound {
 public:
  QtSound();
  ~QtSound() override;
  QtSound(const QtSound&) = delete;
  QtSound& operator=(const QtSound&) = delete;

  void Beep(int hz, int ms) override;
  void PlayWav(std::vector<uint8_t> wav) override;

 private:
  // The current default output; a null device when there is none.
  QAudioDevice Output();

  // Tones are written by a thread of their own that has a Qt event loop, so a
  // beep works the same from the UI thread and from plain worker threads.
  std::unique_ptr<QThread> tone_thread_;
  QObject* tone_context_ = nullptr;  // lives on tone_thread_

  // Lives on the UI thread: parent of the WAV players and the device watcher.
  QObject* players_ = nullptr;

  std::mutex output_mutex_;
  QAudioDevice output_;
};

}  // namespace platform::qt
