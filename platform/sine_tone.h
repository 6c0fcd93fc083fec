// Builds the samples of a sine tone: 16-bit signed mono PCM with a short fade
// at each end so the tone starts and stops without a click.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::qt {

// `ms` milliseconds of a `hz` tone at `sample_rate` samples per second. A
// pitch of zero or less, or too high for the rate, gives silence of that length.
std::vector<int16_t> SineTone(int hz, int ms, int sample_rate);

}  // namespace platform::qt
