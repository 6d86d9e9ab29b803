#pragma once
// A loaded sound: its name, its length and the backend's samples.
//
// Supports: clips loaded by resource path ("Audio/Click" reads content/Audio/Click.wav) through the
// audio device; the length is read from the WAV header, so a headless run knows it without decoding.
// Does not support: streaming, formats other than PCM WAV.

#include <memory>
#include <string>

namespace Engine {

struct AudioClip {
    std::string Name;
    double Length = 0.0;                  // seconds
    std::shared_ptr<void> BackendSamples; // what the backend plays; empty for the recording backend
};

} // namespace Engine
