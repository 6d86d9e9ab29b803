#include "ui/Settings/GameSettings.h"

#include "engine/appinfo/AppInfo.h"

namespace Game::Settings {
namespace {

Vorn::Event<GameSettings&>& LoadedEvent() {
    static Vorn::Event<GameSettings&> event;
    return event;
}

GameSettings* g_loaded = nullptr; // the settings object Init ran on, while it lives

} // namespace

GameSettings::GameSettings() = default;

GameSettings::~GameSettings() {
    if (g_loaded == this) {
        g_loaded = nullptr;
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
    _isLoaded = true;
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
    return data;
}

void DefaultGameSettings::Awake() {
    if (GameSettings* settings = GameSettings::Instance(); settings != nullptr && !GameSettings::IsLoaded()) {
        settings->Init(Data::GameSettingsData{});
    }
}

} // namespace Game::Settings
