#pragma once
// The SDL_mixer audio backend: clips as mixer chunks, each voice one mixer channel.
//
// Supports: opening the default audio device (44.1 kHz stereo), loading WAV files, playing a chunk from
// an offset (a view into its samples, no copy), stopping a channel, 16 channels at once (the oldest
// is taken over when all are busy).
// Does not support: the mixer's music stream (the game's music loops on two channels instead),
// volume, effects.

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace Engine {

// The backend, or null with a note on why when no audio device can be opened. Logs nothing, so it
// may run on a worker thread while the main thread uses SDL's video (the window is open by then).
std::unique_ptr<IAudioBackend> OpenSdlAudioBackend(std::string& note);

} // namespace Engine
