// Reads a RIFF/WAVE image: walks its chunks for "fmt " and "data", accepts
// plain PCM (and the extensible header when it announces PCM).
#include "platform/wav_image.h"

#include <cstddef>
#include <cstring>

namespace platform::qt {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool IsTag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// Fills the layout fields of `sound` from a "fmt " chunk body; false when the
// layout is not one we can play.
bool ReadFormat(const uint8_t* body, size_t size, PcmSound& sound) {
  if (size < 16) return false;
  uint16_t tag = ReadU16(body);
  if (tag == kFormatExtensible) {
    // The real format tag is the first two bytes of the sub-format GUID.
    if (size < 40) return false;
    tag = ReadU16(body + 24);
  }
  if (tag != kFormatPcm) return false;
  sound.channels = ReadU16(body + 2);
  uint32_t rate = ReadU32(body + 4);
  sound.bits_per_sample = ReadU16(body + 14);
  if (sound.channels != 1 && sound.channels != 2) return false;
  if (sound.bits_per_sample != 8 && sound.bits_per_sample != 16) return false;
  if (rate == 0 || rate > 768000) return false;
  sound.sample_rate = static_cast<int>(rate);
  return true;
}

}  // namespace

std::optional<PcmSound> ReadWavImage(const std::vector<uint8_t>& wav) {
  const size_t total = wav.size();
  if (total < 12 || !IsTag(wav.data(), "RIFF") || !IsTag(wav.data() + 8, "WAVE")) {
    return std::nullopt;
  }
  PcmSound sound;
  bool have_format = false;
  const uint8_t* data = nullptr;
  size_t data_size = 0;
  size_t at = 12;
  while (at + 8 <= total) {
    const uint8_t* header = wav.data() + at;
    size_t size = ReadU32(header + 4);
    const size_t body_at = at + 8;
    size_t available = total - body_at;
    if (IsTag(header, "fmt ")) {
      if (size > available || !ReadFormat(header + 8, size, sound)) return std::nullopt;
      have_format = true;
    } else if (IsTag(header, "data") && data == nullptr) {
      // A data chunk longer than the image (a truncated file) plays what is there.
      data = header + 8;
      data_size = size < available ? size : available;
    }
    if (size >= available) break;
    at = body_at + size + (size & 1);  // chunks are padded to even lengths
  }
  if (!have_format || data == nullptr) return std::nullopt;
  const size_t frame = static_cast<size_t>(sound.channels) * (sound.bits_per_sample / 8);
  data_size -= data_size % frame;
  if (data_size == 0) return std::nullopt;
  sound.samples.assign(data, data + data_size);
  return sound;
}

}  // namespace platform::qt
