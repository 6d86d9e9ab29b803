#pragma once
// Save record of the player's settings. Plain value structs; JSON form in saving/Json/SaveJson.h.

#include <cstdint>

namespace Game::Settings::Data {

struct SettingsBoolValueData {
    bool IsInitialized = false;
    bool IsAuto = false;
    bool Value = false;

    friend bool operator==(const SettingsBoolValueData&, const SettingsBoolValueData&) = default;
};

struct GameSettingsData {
    bool IsInitialized = false; // false: the other values are ignored and the defaults used
    std::int32_t FPS = 0;       // target frame rate
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    SettingsBoolValueData CharacterAnimations;
    bool IsAutoLanguage = false;
    std::int32_t Langauge = 0; // the saved key is spelled this way; files depend on it
    // The player's factor on the interface's size (0: never chosen, the normal size). Files written
    // before it existed read as 0; older builds skip it.
    double UiScale = 0;
    // Where the player left the camera: its ground point and zoom (CameraSize 0: never saved, the
    // scene's start place). Older files read as 0.
    double CameraX = 0;
    double CameraZ = 0;
    double CameraSize = 0;

    friend bool operator==(const GameSettingsData&, const GameSettingsData&) = default;
};

} // namespace Game::Settings::Data
