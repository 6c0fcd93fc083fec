#include "host/alarm_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr int kRate = 16000;

void Le32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Le16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// A bell-like note: a fundamental with two soft overtones and a fast attack,
// decaying over `length` seconds.
double Bell(double freq, double t, double length) {
  if (t < 0 || t > length) return 0;
  const double attack = std::min(1.0, t / 0.01);
  const double decay = std::exp(-3.2 * t / length);
  const double w = 2 * std::numbers::pi * freq * t;
  return attack * decay * (0.6 * std::sin(w) + 0.25 * std::sin(2 * w) + 0.12 * std::sin(3.01 * w));
}

std::vector<uint8_t> Render(double seconds, double (*signal)(double t, int channel)) {
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  Le32(wav, 36 + frames * 2);
  for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) wav.push_back(static_cast<uint8_t>(c));
  Le32(wav, 16);
  Le16(wav, 1);  // PCM
  Le16(wav, 2);  // stereo
  Le32(wav, kRate);
  Le32(wav, kRate * 2);
  Le16(wav, 2);
  Le16(wav, 8);
  for (char c : {'d', 'a', 't', 'a'}) wav.push_back(static_cast<uint8_t>(c));
  Le32(wav, frames * 2);
  for (uint32_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    for (int ch = 0; ch < 2; ++ch) {
      const double v = std::clamp(signal(t, ch), -1.0, 1.0);
      wav.push_back(static_cast<uint8_t>(std::lround(128 + 100 * v)));  // 8-bit PCM is unsigned
    }
  }
  return wav;
}

// A two-note door chime (E6, C6), every 1.5 s, the second note a little to the right.
double Chime(double t, int channel) {
  const double p = std::fmod(t, 1.5);
  const double pan = channel == 0 ? 1.0 : 0.8;
  return pan * Bell(1318.5, p, 1.4) + (channel == 0 ? 0.8 : 1.0) * Bell(1046.5, p - 0.35, 1.1);
}

// A rising C-major arpeggio with a held top note, every 2.1 s.
double Tune(double t, int channel) {
  const double p = std::fmod(t, 2.1);
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  double v = 0;
  for (int i = 0; i < 4; ++i) v += Bell(notes[i], p - 0.18 * i, i == 3 ? 1.6 : 0.9);
  return (channel == 0 ? 0.55 : 0.5) * v;
}

}  // namespace

std::vector<uint8_t> AlarmSound(int which) {
  // Made once: an alarm check runs every 17 s and may ring each time.
  static const std::vector<uint8_t> chime = Render(15.1, Chime);
  static const std::vector<uint8_t> tune = Render(16.7, Tune);
  return which == 1 ? chime : tune;
}

}  // namespace host
