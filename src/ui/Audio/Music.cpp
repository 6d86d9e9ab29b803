/*
 * Play and Update both act on the _isPlay switch, and Update does the looping. Each frame it
 * records the active source's position, which is where Play or an interrupted Update resumes. At
 * the loop point the two sources swap roles.
 */
#include "ui/Audio/Music.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "ui/Audio/Audio.h"

#include <algorithm>

namespace Game::Sounds {

void Music::SetSources(Engine::AudioSource* first, Engine::AudioSource* second) {
    _firstSource = first;
    _secondSource = second;
    _activeSource = first;
    _inactiveSource = second;
}

void Music::Awake() {
    _activeSource = _firstSource;
    _inactiveSource = _secondSource;
}

double Music::EndingTime() const {
    const Engine::AudioClip* clip = _activeSource != nullptr ? _activeSource->Clip() : nullptr;
    if (clip == nullptr) {
        return _endingTime;
    }
    // A 60 s clip gets a margin of 0.1 and a latest loop point of 59.9; a 0.2 s clip gets 0.05 and
    // 0.15.
    const double margin = std::min(EndMargin, clip->Length / 4.0);
    const double highest = clip->Length - margin;
    if (_endingTime > 0.0 && _endingTime <= highest) {
        return _endingTime;
    }
    // Update asks for this value every frame, so the flag keeps the warning to one.
    if (!_endingLogged) {
        _endingLogged = true;
        Engine::Log::Warning("[Music] The loop point {} s does not fit the {} s clip; looping at {} s",
                             _endingTime, clip->Length, highest);
    }
    // Keeps the point above 0 even for a clip of zero length.
    return std::max(highest, 1e-3);
}

bool Music::IsPlaying() const {
    return _activeSource != nullptr && _activeSource->IsPlaying();
}

void Music::Play() {
    if (_activeSource == nullptr || _inactiveSource == nullptr) {
        return;
    }
    if (_isPlay) {
        if (!_activeSource->IsPlaying()) {
            _activeSource->SetTime(_activeSourceTime); // turning the music on goes on where it was
            _activeSource->Play();
        }
        return;
    }
    // _activeSourceTime is kept, so switching on again resumes there.
    _activeSource->Stop();
    _inactiveSource->Stop();
}

// Starts nothing itself: with the switch on, the next Update finds the active source stopped and
// plays it from 0.
void Music::Restart() {
    if (_activeSource != nullptr && _inactiveSource != nullptr) {
        _activeSource->Stop();
        _inactiveSource->Stop();
    }
    _activeSourceTime = 0.0;
}

void Music::Update() {
    if (!_isPlay || _activeSource == nullptr || _inactiveSource == nullptr ||
        _activeSource->Clip() == nullptr) {
        return;
    }
    if (!_activeSource->IsPlaying()) { // interrupted: go on from the last known place
        _activeSource->Stop();
        _inactiveSource->Stop();
        _activeSource->SetTime(_activeSourceTime);
        _activeSource->Play();
    }
    _activeSourceTime = _activeSource->Time();
    const double ending = EndingTime();
    if (_activeSourceTime >= ending) {
        std::swap(_activeSource, _inactiveSource);
        _activeSource->SetTime(0.0);
        _activeSource->Play(); // the other source plays its tail underneath
        _activeSourceTime = 0.0;
    } else if (_inactiveSource->Time() < ending) {
        // Below the loop point the inactive source has no tail left to play; at or past it, it is
        // left alone.
        _inactiveSource->Stop();
    }
}

void MusicLauncher::Start() {
    if (Audio* audio = Audio::Instance(); audio != nullptr && !audio->IsPlayingMusic()) {
        audio->PlayMusic();
    }
}

} // namespace Game::Sounds
