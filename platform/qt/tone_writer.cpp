// Plays a tone in push mode: a short output buffer is kept topped up by a
// write loop, and a little silence follows the tone so the whole tone leaves
// the buffer before the output is closed.
#include "platform/qt/tone_writer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/sine_tone.h"

namespace platform::qt {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kBufferMs = 50;         // output latency we ask for
constexpr int kGiveUpAfterMs = 1000;  // extra time allowed for a stalled output

}  // namespace

void PlayToneBlocking(const QAudioDevice& device, int hz, int ms) {
  using Clock = std::chrono::steady_clock;
  if (ms <= 0 || device.isNull()) return;

  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);

  std::vector<int16_t> samples = SineTone(hz, ms, kSampleRate);
  samples.resize(samples.size() + kSampleRate * kBufferMs / 1000, 0);  // silent tail
  const char* bytes = reinterpret_cast<const char*>(samples.data());
  const qint64 total = static_cast<qint64>(samples.size() * sizeof(int16_t));

  QAudioSink sink(device, format);
  sink.setBufferSize(format.bytesForDuration(qint64{kBufferMs} * 1000));
  QIODevice* out = sink.start();
  if (out == nullptr || sink.error() != QAudio::NoError) return;

  const auto start = Clock::now();
  const auto give_up = start + std::chrono::milliseconds(int64_t{ms} + kGiveUpAfterMs);
  qint64 written = 0;
  while (written < total && Clock::now() < give_up) {
    const qint64 room = std::min<qint64>(sink.bytesFree(), total - written);
    qint64 n = room > 0 ? out->write(bytes + written, room) : 0;
    if (n < 0 || sink.error() == QAudio::FatalError || sink.error() == QAudio::IOError) break;
    written += n;
    if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The caller waits the tone's full length even if the output took it fast.
  std::this_thread::sleep_until(start + std::chrono::milliseconds(ms));
  sink.stop();
}

}  // namespace platform::qt
