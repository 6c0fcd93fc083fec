// Starts one WAV sound playing on the UI thread: an audio output fed from a
// buffer, both owned by a holder object that deletes itself when done.
#pragma once

#include <QAudioDevice>

#include "platform/wav_image.h"

class QObject;

namespace platform::qt {

// Starts `sound` on `device` under `parent` (which lives on the calling
// thread, normally the UI thread, whose event loop then feeds the output).
// Sounds started this way play side by side; failures are silent.
void StartWavPlayer(QObject* parent, const QAudioDevice& device, const PcmSound& sound);

}  // namespace platform::qt
