// Builds sine-tone samples at a moderate volume, with linear fades of a few
// milliseconds at both ends.
#include "platform/sine_tone.h"

#include <algorithm>
#include <cmath>

namespace platform::qt {
namespace {

constexpr double kAmplitude = 0.45 * 32767.0;
constexpr int kFadeMs = 5;
constexpr double kTwoPi = 6.283185307179586;

}  // namespace

std::vector<int16_t> SineTone(int hz, int ms, int sample_rate) {
  if (ms <= 0 || sample_rate <= 0) return {};
  const int64_t count = static_cast<int64_t>(sample_rate) * ms / 1000;
  std::vector<int16_t> samples(static_cast<size_t>(count), 0);
  if (hz <= 0 || hz >= sample_rate / 2) return samples;
  const int64_t fade =
      std::max<int64_t>(1, std::min<int64_t>(count / 2, int64_t{sample_rate} * kFadeMs / 1000));
  const double step = kTwoPi * hz / sample_rate;
  for (int64_t i = 0; i < count; ++i) {
    double gain = 1.0;
    if (i < fade) gain = static_cast<double>(i) / fade;
    if (count - 1 - i < fade) gain = std::min(gain, static_cast<double>(count - 1 - i) / fade);
    samples[static_cast<size_t>(i)] =
        static_cast<int16_t>(std::lround(kAmplitude * gain * std::sin(step * static_cast<double>(i))));
  }
  return samples;
}

}  // namespace platform::qt
