/*
 * Holds the player's settings between a load and a save: Init copies a saved record, or the
 * defaults, into the fields, and GetData builds a record back from them. The interface size and
 * the camera place are also handed on to UiScale and CameraStartPosition, which the destructor
 * puts back to neutral. A file-level pointer marks the object Init ran on; IsLoaded reads it, and
 * it is set before the Loaded event fires. DefaultGameSettings runs Init with an empty record only
 * when no object is marked yet.
 */
#include "ui/Settings/GameSettings.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/log/Log.h"
#include "ui/Style/Theme.h"

#include <algorithm>
#include <cmath>

namespace Game::Settings {
namespace {

// A function-local static is built on first use, so subscribing works before any settings object
// exists, and the subscriptions outlive each of them.
Vorn::Event<GameSettings&>& LoadedEvent() {
    static Vorn::Event<GameSettings&> event;
    return event;
}

GameSettings* g_loaded = nullptr; // the settings object Init ran on, while it lives

} // namespace

GameSettings::GameSettings() = default;

GameSettings::~GameSettings() {
    // An object that Init never ran on, or that a later one replaced, must not reset the values
    // the live one applied.
    if (g_loaded == this) {
        g_loaded = nullptr;
        Game::UI::Style::UiScale::SetSetting(1.0f); // the next settings object starts from the normal size
        CameraControl::CameraStartPosition::Remember(std::nullopt); // and from the scene's camera place
    }
}

Vorn::Sink<GameSettings&>& GameSettings::Loaded() {
    return LoadedEvent();
}

bool GameSettings::IsLoaded() {
    return g_loaded != nullptr;
}

void GameSettings::Init(const Data::GameSettingsData& data) {
    if (data.IsInitialized) {
        _fps = data.FPS;
        _isMusicOn = data.IsMusicOn;
        _isSoundOn = data.IsSoundOn;
        _isAutoLanguage = data.IsAutoLanguage;
        _language = data.Langauge;
    } else {
        _fps = DefaultFPS;
        _isMusicOn = true;
        _isSoundOn = true;
        _isAutoLanguage = true;
        _language = static_cast<std::int32_t>(Engine::AppInfo::DeviceLanguage());
    }
    _animations.Load(data.CharacterAnimations);
    // A size of 0 means none was saved, and LoadUiScale turns it into 1.0.
    LoadUiScale(data.IsInitialized ? data.UiScale : 0.0);
    LoadCamera(data);
    _isLoaded = true;
    // Marked before the event, so a listener that asks IsLoaded gets true and reads filled fields.
    g_loaded = this;
    LoadedEvent().Invoke(*this);
}

Data::GameSettingsData GameSettings::GetData() const {
    Data::GameSettingsData data;
    data.IsInitialized = true;
    data.FPS = _fps;
    data.IsMusicOn = _isMusicOn;
    data.IsSoundOn = _isSoundOn;
    data.CharacterAnimations = _animations.GetData();
    data.IsAutoLanguage = _isAutoLanguage;
    data.Langauge = _language;
    data.UiScale = _uiScale;
    // The live camera's place, or the one loaded while no scene has a camera.
    const std::optional<CameraControl::CameraPlace> live = CameraControl::CameraStartPosition::CurrentPlace();
    const std::optional<CameraControl::CameraPlace> place = live ? live : _camera;
    // With neither place, the record's camera fields keep their defaults.
    if (place) {
        data.CameraX = place->X;
        data.CameraZ = place->Z;
        data.CameraSize = place->Size;
    }
    return data;
}

void GameSettings::LoadCamera(const Data::GameSettingsData& data) {
    _camera.reset();
    // A size of 0 means no place was saved and is passed over silently; a negative or non-finite
    // one is logged.
    if (data.IsInitialized && data.CameraSize != 0) {
        if (std::isfinite(data.CameraX) && std::isfinite(data.CameraZ) && std::isfinite(data.CameraSize) &&
            data.CameraSize > 0) {
            _camera =
                CameraControl::CameraPlace{float(data.CameraX), float(data.CameraZ), float(data.CameraSize)};
        } else {
            Engine::Log::Warning("[Settings] The saved camera place ({}, {}, size {}) is not usable; the "
                                 "camera starts at the scene's place",
                                 data.CameraX, data.CameraZ, data.CameraSize);
        }
    }
    // Also called with an empty place, which replaces one remembered from an earlier load.
    CameraControl::CameraStartPosition::Remember(_camera);
}

void GameSettings::LoadUiScale(double saved) {
    float factor = 1.0f;
    if (saved != 0.0) {
        // Tested before the clamp, because std::clamp would let a NaN through.
        if (!std::isfinite(saved)) {
            Engine::Log::Warning(
                "[Settings] The saved interface size is not a number; the normal size is used");
        } else {
            factor = float(std::clamp(saved, double(MinUiScale), double(MaxUiScale)));
            // The tolerance forgives float rounding: a saved 1.1 differs from its float by about
            // 0.00000002 and is not logged, while 2.0 becomes 1.5 and is.
            if (double(factor) != saved && std::abs(double(factor) - saved) > 1e-6) {
                Engine::Log::Warning("[Settings] The saved interface size {} is out of range; {} is used",
                                     saved, factor);
            }
        }
    }
    _uiScale = factor;
    Game::UI::Style::UiScale::SetSetting(factor);
}

void GameSettings::SetUiScale(float factor) {
    if (!std::isfinite(factor)) {
        return;
    }
    factor = std::clamp(factor, MinUiScale, MaxUiScale);
    // Compared after clamping, so asking for 2.0 when the size is already 1.5 changes nothing and
    // fires nothing.
    if (factor == _uiScale) {
        return;
    }
    _uiScale = factor;
    Game::UI::Style::UiScale::SetSetting(factor);
    _uiScaleChanged.Invoke(factor);
}

void DefaultGameSettings::Awake() {
    if (GameSettings* settings = GameSettings::Instance(); settings != nullptr && !GameSettings::IsLoaded()) {
        settings->Init(Data::GameSettingsData{});
    }
}

} // namespace Game::Settings
