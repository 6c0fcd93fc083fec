// The two alarm sounds, made by the program itself: PCM WAV images, 2
// channels, 16000 samples per second, 8 bits; a chime of about 15.1 s and a
// rising tune of about 16.7 s.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

// Alarm 1 or 2 as a complete RIFF/WAVE image.
std::vector<uint8_t> AlarmSound(int which);

}  // namespace host
