// Plays a sine tone to an audio device and returns once it has been heard:
// the samples are pushed into a small output buffer as room frees up.
#pragma once

#include <QAudioDevice>

namespace platform::qt {

// Blocks the calling thread for about `ms` milliseconds while the tone plays.
// Returns at once when the output cannot be opened. The calling thread should
// be a QThread (the audio backend starts timers on it).
void PlayToneBlocking(const QAudioDevice& device, int hz, int ms);

}  // namespace platform::qt
