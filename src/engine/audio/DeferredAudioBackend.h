#pragma once
// DeferredAudioBackend: stands in for an audio backend that a worker thread is still opening.
// Opening a sound device can take a tenth of a second and more (longest where no sound card
// answers), so the window's first frame never waits for it.
//
// Supports: the opener run on a worker thread (it touches nothing but the device; what it has to say
// comes back as a note, logged on the main thread); every call on the main thread; Update (once a
// frame) or Settle (waits) taking the opened backend over as soon as the worker is done; clips loaded before
// that get their samples then; sounds started before that start then at the place they have reached by then
// (one already over is dropped), and a Stop before or after reaches them; no device (the opener
// gives null): silent from then on. Voices started before the takeover have ids from
// FirstEarlyVoice on; after it the backend's own ids pass through (they stay below that).
// Does not support: reopening, cancelling an opener that hangs (the destructor waits for it).

#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class DeferredAudioBackend final : public IAudioBackend {
public:
    // Opens the real backend, or gives null with a note on why there is none.
    using Opener = std::function<std::unique_ptr<IAudioBackend>(std::string& note)>;
    static constexpr int FirstEarlyVoice = 1 << 30;

    explicit DeferredAudioBackend(Opener open);
    ~DeferredAudioBackend() override;
    DeferredAudioBackend(const DeferredAudioBackend&) = delete;
    DeferredAudioBackend& operator=(const DeferredAudioBackend&) = delete;

    // True once the worker is done and its backend (or its absence) taken over.
    bool Settled() const { return _settled; }
    // Waits for the worker and takes its backend over now (for a caller that needs the device).
    void Settle();

    std::string Name() const override;
    bool LoadSamples(const std::string& filePath, AudioClip& clip) override;
    int Play(const AudioClip& clip, double offsetSeconds) override;
    void Stop(int voice) override;
    void Update() override;

private:
    // What a clip carries as its samples: the real backend's, once there are some.
    struct Samples {
        std::string Path;
        std::shared_ptr<void> Real;
    };
    struct EarlySound {
        std::shared_ptr<Samples> Of;
        AudioClip Clip; // name and length
        double Offset = 0.0;
        double RequestedAt = 0.0; // Time::RealtimeSinceStartup
    };

    void TakeOver();
    bool LoadReal(Samples& samples);

    std::thread _worker;
    std::atomic<bool> _workerDone{false};
    std::unique_ptr<IAudioBackend> _opened; // the worker's result, read once _workerDone
    std::string _note;

    bool _settled = false;
    std::unique_ptr<IAudioBackend> _backend; // after the takeover; null: no device
    std::vector<std::weak_ptr<Samples>> _unloaded;
    std::map<int, EarlySound> _early; // voice -> sound asked for before the takeover
    std::map<int, int> _earlyVoices;  // voice -> the backend's voice it became
    int _nextEarlyVoice = FirstEarlyVoice;
};

} // namespace Engine
