/*
 * Lets the game load, start and stop sounds while a worker thread opens the real backend. Until
 * the takeover, clips get a shared Samples holder with only a path, and sounds are queued under
 * early voice ids. TakeOver joins the worker, fills the holders, starts the queued sounds that are
 * still due and maps their ids; later calls go straight to the backend.
 */
#include "engine/audio/DeferredAudioBackend.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <system_error>

namespace Engine {

DeferredAudioBackend::DeferredAudioBackend(Opener open) {
    try {
        _worker = std::thread([this, open = std::move(open)] {
            _opened = open(_note);
            // The release store pairs with the acquire load in Update: once the flag reads true,
            // _opened and _note are completely written and the worker no longer touches them.
            _workerDone.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        _opened = open(_note); // no thread to be had: open it here
        _workerDone.store(true, std::memory_order_release);
    }
}

DeferredAudioBackend::~DeferredAudioBackend() {
    if (_worker.joinable()) {
        _worker.join();
    }
}

std::string DeferredAudioBackend::Name() const {
    if (!_settled) {
        return "the audio device being opened";
    }
    return _backend ? _backend->Name() : "no audio device";
}

void DeferredAudioBackend::Update() {
    if (!_settled && _workerDone.load(std::memory_order_acquire)) {
        TakeOver();
    }
}

void DeferredAudioBackend::Settle() {
    if (!_settled) {
        TakeOver();
    }
}

void DeferredAudioBackend::TakeOver() {
    if (_worker.joinable()) {
        _worker.join();
    }
    _settled = true;
    _backend = std::move(_opened);
    if (!_note.empty()) {
        Log::Info("[Audio] {}", _note);
    }
    if (!_backend) {
        _unloaded.clear();
        _early.clear();
        return;
    }
    // Runs before the queued sounds, which need Real filled in. The weak pointers let clips that
    // nobody holds any more drop out without being loaded.
    for (const std::weak_ptr<Samples>& weak : _unloaded) {
        if (const std::shared_ptr<Samples> samples = weak.lock()) {
            LoadReal(*samples);
        }
    }
    _unloaded.clear();
    const double now = Time::RealtimeSinceStartup();
    for (auto& [voice, sound] : _early) {
        // A sound asked for at 10.0 s with offset 0.5 and taken over at 10.25 s starts 0.75 s into
        // the clip.
        const double offset = sound.Offset + (now - sound.RequestedAt);
        if (sound.Of->Real == nullptr || offset >= sound.Clip.Length) {
            continue; // silent, or over already
        }
        sound.Clip.BackendSamples = sound.Of->Real;
        if (const int real = _backend->Play(sound.Clip, offset); real >= 0) {
            _earlyVoices[voice] = real;
        }
    }
    _early.clear();
}

bool DeferredAudioBackend::LoadReal(Samples& samples) {
    // A scratch clip receives the backend's samples; storing them in the shared holder reaches
    // each clip that already carries it.
    AudioClip loaded;
    if (!_backend->LoadSamples(samples.Path, loaded)) {
        Log::Warning("[Audio] {} could not be loaded by {}; it stays silent", samples.Path, _backend->Name());
        return false;
    }
    samples.Real = std::move(loaded.BackendSamples);
    return true;
}

bool DeferredAudioBackend::LoadSamples(const std::string& filePath, AudioClip& clip) {
    Update();
    auto samples = std::make_shared<Samples>();
    samples->Path = filePath;
    if (!_settled) {
        _unloaded.push_back(samples);
    } else if (!_backend || !LoadReal(*samples)) {
        return _backend == nullptr; // no device: every clip is as silent as it would be anyway
    }
    clip.BackendSamples = std::move(samples);
    return true;
}

int DeferredAudioBackend::Play(const AudioClip& clip, double offsetSeconds) {
    Update();
    auto samples = std::static_pointer_cast<Samples>(clip.BackendSamples);
    if (samples == nullptr) {
        return -1;
    }
    if (!_settled) {
        const int voice = _nextEarlyVoice++;
        _early[voice] = {
            samples, {clip.Name, clip.Length, nullptr}, offsetSeconds, Time::RealtimeSinceStartup()};
        return voice;
    }
    if (!_backend || samples->Real == nullptr) {
        return -1;
    }
    // The backend expects its own samples, not the Samples holder, so it is given a copy of the
    // clip with the inner pointer.
    AudioClip real{clip.Name, clip.Length, samples->Real};
    return _backend->Play(real, offsetSeconds);
}

void DeferredAudioBackend::Stop(int voice) {
    Update();
    // Update may just have turned a queued sound into a real voice, so both maps are checked. An
    // entry in _earlyVoices exists only if there is a backend.
    if (voice >= FirstEarlyVoice) {
        _early.erase(voice);
        if (const auto it = _earlyVoices.find(voice); it != _earlyVoices.end()) {
            _backend->Stop(it->second);
            _earlyVoices.erase(it);
        }
        return;
    }
    if (_backend) {
        _backend->Stop(voice);
    }
}

} // namespace Engine
