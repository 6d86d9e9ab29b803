#pragma once
// GameSettings: the player's settings (music, sounds, character animations, language, frame rate),
// saved with the game.
//
// Supports: Init from the saved record (a record never initialized gives the defaults: 60 FPS, music
// and sounds on, automatic language in the device's language, animations on and automatic), then
// IsLoaded and the static Loaded event; GetData for the save (IsInitialized always true).
// Does not support: applying FPS to the frame rate (kept and saved only), saving by itself (the game
// save writes it).

#include "framework/Events/Event.h"
#include "framework/Update/SingletonBehaviour.h"
#include "saving/Records/SettingsRecords.h"
#include "ui/Settings/SettingsBoolValue.h"

#include <cstdint>

namespace Game::Settings {

class GameSettings final : public Vorn::Update::SingletonBehaviour<GameSettings> {
public:
    GameSettings();
    ~GameSettings() override;

    static Vorn::Sink<GameSettings&>& Loaded();
    // Init has run on the live settings object.
    static bool IsLoaded();

    void Init(const Data::GameSettingsData& data);
    Data::GameSettingsData GetData() const;

    std::int32_t FPS() const { return _fps; }
    void SetFPS(std::int32_t fps) { _fps = fps; }
    bool IsMusicOn() const { return _isMusicOn; }
    void SetMusicOn(bool on) { _isMusicOn = on; }
    bool IsSoundOn() const { return _isSoundOn; }
    void SetSoundOn(bool on) { _isSoundOn = on; }
    SettingsBoolValue& Animations() { return _animations; }
    const SettingsBoolValue& Animations() const { return _animations; }
    bool IsAutoLanguage() const { return _isAutoLanguage; }
    void SetAutoLanguage(bool on) { _isAutoLanguage = on; }
    // A language number as the device languages number them (English 10, Russian 30, ...).
    std::int32_t Language() const { return _language; }
    void SetLanguage(std::int32_t language) { _language = language; }

    static constexpr std::int32_t DefaultFPS = 60;

private:
    std::int32_t _fps = DefaultFPS;
    bool _isMusicOn = true;
    bool _isSoundOn = true;
    SettingsBoolValue _animations;
    bool _isAutoLanguage = true;
    std::int32_t _language = 10;
    bool _isLoaded = false;
};

// Initializes the settings with an empty record when created, for scenes without a save.
class DefaultGameSettings final : public Engine::Behaviour {
protected:
    void Awake() override;
};

} // namespace Game::Settings
