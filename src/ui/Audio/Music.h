#pragma once
// Music: the background music, looped without a gap on two sources.
//
// Supports: Play (starts the active source, resuming from the remembered position, or stops both when
// the music is off), Restart, and each frame: resuming after an interruption, swapping sources at the
// loop point (the old one plays its tail under the restart) and stopping a finished inactive source.
// The loop point is kept above 0 and a little below the clip's length (logged when the designers' value
// is out of that range), so the loop never stutters at the end nor swaps every frame.
// Does not support: cross-fades, several tracks.

#include "engine/core/Behaviour.h"

namespace Engine {
class AudioSource;
}

namespace Game::Sounds {

class Music final : public Engine::Behaviour {
public:
    // Both sources hold the same clip.
    void SetSources(Engine::AudioSource* first, Engine::AudioSource* second);
    void SetEndingTime(double seconds) { _endingTime = seconds; }
    // The loop point in use (seconds).
    double EndingTime() const;

    bool IsPlay() const { return _isPlay; }
    void SetIsPlay(bool play) { _isPlay = play; }
    bool IsPlaying() const;
    void Play();
    void Restart();

    Engine::AudioSource* ActiveSource() const { return _activeSource; }
    Engine::AudioSource* InactiveSource() const { return _inactiveSource; }

    // How far below the clip's end the loop point stays at least (seconds).
    static constexpr double EndMargin = 0.1;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::AudioSource* _firstSource = nullptr;
    Engine::AudioSource* _secondSource = nullptr;
    Engine::AudioSource* _activeSource = nullptr;
    Engine::AudioSource* _inactiveSource = nullptr;
    double _endingTime = 0.0; // seconds: the loop point, the designers' value
    bool _isPlay = false;
    double _activeSourceTime = 0.0; // seconds: the active source's last known position
    mutable bool _endingLogged = false;
};

// Starts the music when created unless it is playing already.
class MusicLauncher final : public Engine::Behaviour {
protected:
    void Start() override;
};

} // namespace Game::Sounds
