// Sound through Qt Multimedia. Tones are played by a private thread while the
// caller waits; WAV images are parsed by the caller and started on the UI
// thread, where Qt feeds them to the output without blocking anyone.
#include "platform/qt/qt_sound.h"

#include <QMediaDevices>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/qt/on_ui_thread.h"
#include "platform/qt/tone_writer.h"
#include "platform/wav_image.h"
#include "platform/qt/wav_player.h"

namespace platform::qt {
namespace {

// How long a caller of Beep waits beyond the tone before giving up on it.
constexpr int kBeepSlackMs = 3000;

QAudioDevice CurrentDefaultOutput() {
  if (QMediaDevices::audioOutputs().isEmpty()) return QAudioDevice();
  return QMediaDevices::defaultAudioOutput();
}

}  // namespace

QtSound::QtSound() {
  // The device list and its watcher are set up on the UI thread, so the audio
  // backend starts there and the watcher's signals arrive there.
  players_ = OnUiThread([this]() -> QObject* {
    auto* root = new QObject;
    auto* devices = new QMediaDevices(root);
    QObject::connect(devices, &QMediaDevices::audioOutputsChanged, root, [this] {
      QAudioDevice now = CurrentDefaultOutput();
      std::lock_guard<std::mutex> lock(output_mutex_);
      output_ = now;
    });
    QAudioDevice now = CurrentDefaultOutput();
    std::lock_guard<std::mutex> lock(output_mutex_);
    output_ = now;
    return root;
  });

  tone_thread_ = std::make_unique<QThread>();
  tone_context_ = new QObject;
  tone_context_->moveToThread(tone_thread_.get());
  tone_thread_->start();
}

QtSound::~QtSound() {
  tone_thread_->quit();
  tone_thread_->wait();
  delete tone_context_;  // its thread has ended, so nothing else uses it

  if (players_ == nullptr) return;
  if (QThread::currentThread() == players_->thread()) {
    delete players_;
  } else {
    QObject* root = players_;
    OnUiThread([root] { delete root; });
  }
}

QAudioDevice QtSound::Output() {
  std::lock_guard<std::mutex> lock(output_mutex_);
  return output_;
}

void QtSound::Beep(int hz, int ms) {
  if (ms <= 0) return;
  QAudioDevice device = Output();
  if (device.isNull()) return;

  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  bool posted = QMetaObject::invokeMethod(
      tone_context_,
      [done, device, hz, ms] {
        PlayToneBlocking(device, hz, ms);
        done->set_value();
      },
      Qt::QueuedConnection);
  if (!posted) return;
  // A broken promise (the thread stopped first) simply ends the wait.
  finished.wait_for(std::chrono::milliseconds(int64_t{ms} + kBeepSlackMs));
}

void QtSound::PlayWav(std::vector<uint8_t> wav) {
  if (players_ == nullptr) return;
  std::optional<PcmSound> sound = ReadWavImage(wav);
  if (!sound) return;
  QAudioDevice device = Output();
  if (device.isNull()) return;
  // Queued to the players' root, which lives on the application's thread; if
  // the root is gone by then, Qt drops the call.
  QObject* root = players_;
  QMetaObject::invokeMethod(
      root, [root, device, sound = std::move(*sound)] { StartWavPlayer(root, device, sound); },
      Qt::QueuedConnection);
}

}  // namespace platform::qt
