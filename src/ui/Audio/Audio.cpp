/*
 * Gates and routes all sound requests: music calls go to Music, while one-shot sounds go to a
 * separate source if the sound switch is on. BuildAudio assembles the object and fills the clip
 * list from the configuration. The switches come from GameSettings, either in OnAwake or later
 * through its Loaded event. After that SetActiveMusic and SetActiveSound change them and write the
 * new value back.
 */
#include "ui/Audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "ui/Audio/GameSounds.h"
#include "ui/Audio/Music.h"
#include "ui/Audio/TapOnButton.h"
#include "ui/Settings/AudioActivitySettings.h"
#include "ui/Settings/GameSettings.h"

#include <nlohmann/json.hpp>

namespace Game::Sounds {

using Game::Settings::GameSettings;

// Covers an object destroyed while still waiting without OnDestroy having run; OnDestroy clears
// the flag, so the handler is not removed twice.
Audio::~Audio() {
    if (_waitingForSettings) {
        GameSettings::Loaded().Unsubscribe(this, &Audio::Apply);
    }
}

void Audio::OnAwake() {
    if (GameSettings::IsLoaded() && GameSettings::Instance() != nullptr) {
        Apply(*GameSettings::Instance());
        return;
    }
    // The flag mirrors the subscription: it is true exactly while Apply is registered with Loaded,
    // and the clean-up code relies on that.
    _waitingForSettings = true;
    GameSettings::Loaded().Subscribe(this, &Audio::Apply);
}

void Audio::OnDestroy() {
    if (_waitingForSettings) {
        _waitingForSettings = false;
        GameSettings::Loaded().Unsubscribe(this, &Audio::Apply);
    }
}

// Runs directly from OnAwake or as the Loaded handler. In the second case it unsubscribes first,
// so later loads do not overwrite the switches. It sets only the music switch; starting playback
// is left to Music.
void Audio::Apply(GameSettings& settings) {
    if (_waitingForSettings) {
        _waitingForSettings = false;
        GameSettings::Loaded().Unsubscribe(this, &Audio::Apply);
    }
    _gameSettings = &settings;
    if (_music != nullptr) {
        _music->SetIsPlay(settings.IsMusicOn());
    }
    _isPlaySound = settings.IsSoundOn();
}

void Audio::AddSound(SoundType type, std::shared_ptr<const Engine::AudioClip> clip) {
    _listDataAudioClipTypeSounds.push_back({std::move(clip), type});
}

// Ignores the sound switch, as it only hands out the clip; the PlaySound call that receives it
// does the check. Null when the list has no Click entry.
std::shared_ptr<const Engine::AudioClip> Audio::ClickClip() const {
    for (const DataAudioClipTypeSound& sound : _listDataAudioClipTypeSounds) {
        if (sound.Type == SoundType::Click) {
            return sound.AudioClip;
        }
    }
    return nullptr;
}

void Audio::PlayMusic() {
    if (_music != nullptr) {
        _music->Play();
    }
}

void Audio::RestartMusic() {
    if (_music != nullptr) {
        _music->Restart();
    }
}

void Audio::PlaySound(SoundType type) {
    if (!_isPlaySound) {
        return;
    }
    for (const DataAudioClipTypeSound& sound : _listDataAudioClipTypeSounds) {
        if (sound.Type == type) {
            // The search ends at the first entry of the type, so list order decides between
            // duplicates; a type with no entry is silent.
            PlaySound(sound.AudioClip);
            return;
        }
    }
}

void Audio::PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (_isPlaySound && clip != nullptr && _audioSourceSound != nullptr) {
        _audioSourceSound->PlayOneShot(clip);
    }
}

bool Audio::IsPlayMusic() const {
    return _music != nullptr && _music->IsPlay();
}

bool Audio::IsPlayingMusic() const {
    return _music != nullptr && _music->IsPlaying();
}

// Asking for the current state returns early, so nothing is stored again.
void Audio::SetActiveMusic(bool isActive) {
    if (_music == nullptr || _music->IsPlay() == isActive) {
        return;
    }
    _music->SetIsPlay(isActive);
    if (GameSettings* settings = GameSettings::Instance()) {
        settings->SetMusicOn(isActive);
    }
    Game::Settings::AudioActivitySettings::SetMusic(isActive);
    // Must follow SetIsPlay, because Play reads that switch: it resumes the music when on and
    // stops both sources when off.
    _music->Play();
}

// Only later PlaySound calls are affected; a sound that has already started is not stopped here.
void Audio::SetActiveSound(bool isActive) {
    if (_isPlaySound == isActive) {
        return;
    }
    _isPlaySound = isActive;
    if (GameSettings* settings = GameSettings::Instance()) {
        settings->SetSoundOn(isActive);
    }
    Game::Settings::AudioActivitySettings::SetSound(isActive);
}

Audio& BuildAudio(Engine::GameObject& parent) {
    Engine::Runtime& runtime = parent.GetRuntime();
    Engine::GameObject& object = runtime.CreateObject("Audio", &parent);
    // Three sources: the first two belong to Music, which alternates between them, and the third
    // plays the one-shot sounds, so these do not disturb the music.
    auto& first = object.AddComponent<Engine::AudioSource>();
    auto& second = object.AddComponent<Engine::AudioSource>();
    auto& sounds = object.AddComponent<Engine::AudioSource>();
    auto& music = object.AddComponent<Music>();
    music.SetSources(&first, &second);
    auto& audio = object.AddComponent<Audio>();
    audio.SetMusic(&music);
    audio.SetSoundSource(&sounds);
    object.AddComponent<MusicLauncher>();
    object.AddComponent<TapOnButton>();
    object.AddComponent<GameSounds>();

    const std::optional<std::string> text = Engine::Resources::Load("Audio/AudioConfig");
    // Parsing with exceptions turned off yields a discarded value for bad text, which fails the
    // is_object test below just as a missing file does.
    const nlohmann::json config = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!config.is_object()) {
        Engine::Log::Warning("[Audio] Audio/AudioConfig is missing or not JSON; the game is silent");
        return audio;
    }
    const auto clip = [](const nlohmann::json& path) {
        return path.is_string() ? Engine::AudioDevice::LoadClip(path.get<std::string>()) : nullptr;
    };
    const auto musicClip = clip(config.value("Music", nlohmann::json()));
    first.SetClip(musicClip);
    second.SetClip(musicClip);
    const nlohmann::json ending = config.value("EndingTime", nlohmann::json());
    // A missing or non-numeric value becomes 0, which Music treats as out of range and replaces
    // with a point near the clip's end.
    music.SetEndingTime(ending.is_number() ? ending.get<double>() : 0.0);
    // Added before the Sounds list, so this clip wins over any Click entry in that list.
    if (auto click = clip(config.value("Click", nlohmann::json()))) {
        audio.AddSound(SoundType::Click, std::move(click));
    }
    for (const nlohmann::json& entry : config.value("Sounds", nlohmann::json::array())) {
        const auto type = entry.is_object() && entry.contains("Type") && entry["Type"].is_string()
                              ? SoundTypeFromName(entry["Type"].get<std::string>())
                              : std::nullopt;
        if (!type) {
            Engine::Log::Warning("[Audio] Audio/AudioConfig: a sound without a known Type is skipped");
            continue;
        }
        // A known type implies that the entry is an object, which value() requires; on other JSON
        // types it would throw.
        audio.AddSound(*type, clip(entry.value("Clip", nlohmann::json())));
    }
    return audio;
}

} // namespace Game::Sounds
