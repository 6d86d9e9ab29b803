/*
 * Plays clips through AudioDevice while working out the play position from the clock instead of
 * asking the backend. Play notes the start place and time, Time adds what has elapsed since, and
 * Refresh, run by IsPlaying and Time, notices the end only when someone asks. The position
 * therefore advances even when the backend returned no voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

AudioSource::~AudioSource() {
    AudioDevice::Stop(_voice);
    for (int voice : _oneShots) {
        AudioDevice::Stop(voice);
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Refresh() const {
    if (_playing && _clip != nullptr &&
        _startPosition + (Engine::Time::RealtimeSinceStartup() - _startedAt) >= _clip->Length) {
        _playing = false;
        const_cast<AudioSource*>(this)->_position = 0.0;
    }
}

void AudioSource::Play() {
    if (_clip == nullptr) {
        return;
    }
    // Read before the start fields are overwritten: a playing source carries on from its current
    // time on a new voice, a stopped one starts at _position. At the very end of the clip nothing
    // starts and _voice becomes -1.
    const double from = IsPlaying() ? Time() : _position;
    AudioDevice::Stop(_voice);
    _startPosition = std::clamp(from, 0.0, _clip->Length);
    _startedAt = Engine::Time::RealtimeSinceStartup();
    _playing = _startPosition < _clip->Length;
    _voice = _playing ? AudioDevice::Play(*_clip, _startPosition) : -1;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
    if (clip == nullptr) {
        return;
    }
    if (const int voice = AudioDevice::Play(*clip, 0.0); voice >= 0) {
        if (_oneShots.size() >= 8) {
            _oneShots.erase(_oneShots.begin()); // long finished; only the latest are stopped with the source
        }
        _oneShots.push_back(voice);
    }
}

void AudioSource::Stop() {
    AudioDevice::Stop(_voice);
    _voice = -1;
    _playing = false;
    _position = 0.0;
}

bool AudioSource::IsPlaying() const {
    Refresh();
    return _playing;
}

double AudioSource::Time() const {
    Refresh();
    if (!_playing) {
        return _position;
    }
    return _startPosition + (Engine::Time::RealtimeSinceStartup() - _startedAt);
}

void AudioSource::SetTime(double seconds) {
    const double length = _clip != nullptr ? _clip->Length : 0.0;
    seconds = std::clamp(seconds, 0.0, length);
    if (IsPlaying()) {
        _position = seconds;
        // Makes Play take the new _position; otherwise it would read the running time and ignore
        // the seek.
        _playing = false;
        Play(); // restart the voice at the new place
    } else {
        _position = seconds;
    }
}

} // namespace Engine
