#pragma once
// GameSettings: the player's settings (music, sounds, character animations, language, frame rate),
// saved with the game.
//
// Supports: Init from the saved record (a record never initialized gives the defaults: 60 FPS, music
// and sounds on, automatic language in the device's language, animations on and automatic, the
// normal interface size), then IsLoaded and the static Loaded event; GetData for the save
// (IsInitialized always true); the interface size (UiScale), applied at once to the interface and
// kept within 0.75..1.5 (a saved value out of that range is logged and brought into it); the place
// the player left the camera in (zoom and ground point), handed to the camera at the next start.
// Does not support: applying FPS to the frame rate (kept and saved only), saving by itself (the game
// save writes it).

#include "camera_input/CameraControl/CameraStartPosition.h"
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
    // The player's factor on the interface's size (the window's height sets the rest); applied live.
    float UiScale() const { return _uiScale; }
    void SetUiScale(float factor);
    Vorn::Sink<float>& UiScaleChanged() { return _uiScaleChanged; }
    // The sizes the settings window offers, smallest first.
    static constexpr float UiScaleSteps[] = {0.75f, 0.9f, 1.0f, 1.1f, 1.25f, 1.5f};

    static constexpr std::int32_t DefaultFPS = 60;
    static constexpr float MinUiScale = 0.75f, MaxUiScale = 1.5f;

private:
    void LoadUiScale(double saved);
    void LoadCamera(const Data::GameSettingsData& data);

    std::int32_t _fps = DefaultFPS;
    bool _isMusicOn = true;
    bool _isSoundOn = true;
    SettingsBoolValue _animations;
    bool _isAutoLanguage = true;
    std::int32_t _language = 10;
    float _uiScale = 1.0f;
    std::optional<CameraControl::CameraPlace> _camera; // as loaded
    Vorn::Event<float> _uiScaleChanged;
    bool _isLoaded = false;
};

// Initializes the settings with an empty record when created, for scenes without a save.
class DefaultGameSettings final : public Engine::Behaviour {
protected:
    void Awake() override;
};

} // namespace Game::Settings
