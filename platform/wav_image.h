// Reads a RIFF/WAVE image held in memory: the PCM layout (rate, channels,
// 8 or 16 bits) and its sample bytes, ready to hand to an audio output.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::qt {

struct PcmSound {
  int sample_rate = 0;
  int channels = 0;         // 1 or 2
  int bits_per_sample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
  std::vector<uint8_t> samples;  // whole frames only
};

// The sound in `wav`, or nothing when the image is not uncompressed PCM of a
// supported layout, is cut short before its data, or holds no whole frame.
std::optional<PcmSound> ReadWavImage(const std::vector<uint8_t>& wav);

}  // namespace platform::qt
