// Starts one WAV sound: the sink pulls from a QBuffer; the holder owning both
// is deleted when the sink reports a failure, or once the sound and the
// output's buffer have had time to play out.
#include "platform/qt/wav_player.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstdint>

namespace platform::qt {
namespace {

constexpr qint64 kMarginMs = 300;  // slack for the output to start and drain

}  // namespace

void StartWavPlayer(QObject* parent, const QAudioDevice& device, const PcmSound& sound) {
  if (parent == nullptr || device.isNull() || sound.samples.empty()) return;

  QAudioFormat format;
  format.setSampleRate(sound.sample_rate);
  format.setChannelCount(sound.channels);
  format.setSampleFormat(sound.bits_per_sample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);

  auto* holder = new QObject(parent);
  auto* sink = new QAudioSink(device, format, holder);
  // The buffer is the sink's child: the sink's destructor still reads it, and
  // a child outlives its parent's destructor body.
  auto* buffer = new QBuffer(sink);
  buffer->setData(QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                             static_cast<qsizetype>(sound.samples.size())));
  buffer->open(QIODevice::ReadOnly);

  QObject::connect(sink, &QAudioSink::stateChanged, holder, [holder, sink](QAudio::State state) {
    if (state == QAudio::StoppedState && sink->error() != QAudio::NoError) holder->deleteLater();
  });
  sink->start(buffer);
  if (sink->state() == QAudio::StoppedState || sink->error() == QAudio::OpenError ||
      sink->error() == QAudio::FatalError) {
    holder->deleteLater();
    return;
  }

  const qint64 play_us = format.durationForBytes(buffer->size()) +
                         format.durationForBytes(sink->bufferSize());
  const qint64 lifetime_ms = play_us / 1000 + kMarginMs;
  QTimer::singleShot(static_cast<int>(std::min<qint64>(lifetime_ms, INT32_MAX)), holder,
                     [holder] { holder->deleteLater(); });
}

}  // namespace platform::qt
