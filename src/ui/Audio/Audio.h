#pragma once
// Audio: the music and the one-shot sounds, both obeying the player's settings.
//
// Supports: taking the music and sound switches from the settings when they are loaded (at once when
// they already are); SetActiveMusic / SetActiveSound (stored in the settings and in the older
// preference store); PlaySound by type (the first listed clip of the type) or by clip, nothing while
// sounds are off; PlayMusic, RestartMusic; the designers' audio list read from "Audio/AudioConfig".
// Does not support: volume levels, several music tracks.

#include "engine/audio/AudioClip.h"
#include "framework/Update/SingletonBehaviour.h"
#include "ui/Audio/SoundType.h"

#include <memory>
#include <vector>

namespace Engine {
class AudioSource;
}
namespace Game::Settings {
class GameSettings;
}

namespace Game::Sounds {

class Music;

struct DataAudioClipTypeSound {
    std::shared_ptr<const Engine::AudioClip> AudioClip;
    SoundType Type = SoundType::Click;
};

class Audio final : public Vorn::Update::SingletonBehaviour<Audio> {
public:
    ~Audio() override;

    void SetMusic(Music* music) { _music = music; }
    void SetSoundSource(Engine::AudioSource* source) { _audioSourceSound = source; }
    void AddSound(SoundType type, std::shared_ptr<const Engine::AudioClip> clip);
    // The click the buttons make (the first Click entry of the list).
    std::shared_ptr<const Engine::AudioClip> ClickClip() const;

    void PlayMusic();
    void RestartMusic();
    void PlaySound(SoundType type);
    void PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip);
    void SetActiveMusic(bool isActive);
    void SetActiveSound(bool isActive);
    bool IsPlayMusic() const;
    bool IsPlaySound() const { return _isPlaySound; }
    bool IsPlayingMusic() const;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Apply(Game::Settings::GameSettings& settings);

    Music* _music = nullptr;
    Engine::AudioSource* _audioSourceSound = nullptr;
    std::vector<DataAudioClipTypeSound> _listDataAudioClipTypeSounds;
    bool _isPlaySound = true;
    Game::Settings::GameSettings* _gameSettings = nullptr;
    bool _waitingForSettings = false;
};

// Builds the game's audio object from the designers' list "Audio/AudioConfig" (music clip, loop point,
// click, sound list), under the given parent. A missing or broken list leaves the game silent (logged).
Audio& BuildAudio(Engine::GameObject& parent);

} // namespace Game::Sounds
