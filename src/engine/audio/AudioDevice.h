#pragma once
// AudioDevice: where sounds are played. The window backend installs SDL_mixer; without it (headless
// runs, tests, a machine with no sound) the recording backend plays nothing and notes what would play.
//
// Supports: loading clips by resource path (cached by path), starting a clip at an offset on a fresh
// voice, stopping a voice, the list of what was started (the recording backend's journal).
// Does not support: volume per voice, 3D sound, more than one device.

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual std::string Name() const = 0;
    // Samples of the WAV file at this path; empty when the backend keeps none. False when unreadable.
    virtual bool LoadSamples(const std::string& filePath, AudioClip& clip) = 0;
    // Starts the clip offset seconds in; returns a voice id (>= 0), or -1 when it cannot play.
    virtual int Play(const AudioClip& clip, double offsetSeconds) = 0;
    virtual void Stop(int voice) = 0;
    // Once a frame on the main thread (a backend still opening takes its device over here).
    virtual void Update() {}
};

struct PlayedSound {
    std::string Clip;
    double Offset = 0.0; // seconds into the clip
    double At = 0.0;     // Time::RealtimeSinceStartup when it started
};

class AudioDevice {
public:
    // nullptr goes back to the recording backend.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    static IAudioBackend& Backend();

    // Null (logged once per path) when the file is missing or unreadable.
    static std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
    static int Play(const AudioClip& clip, double offsetSeconds = 0.0);
    static void Stop(int voice);

    // The clips started since the last ClearPlayed (the latest few hundred), with any backend.
    static const std::vector<PlayedSound>& Played();
    static void ClearPlayed();

    // The length of a PCM WAV file from its header; negative when it is not one.
    static double WavLength(const std::string& filePath);
};

} // namespace Engine
