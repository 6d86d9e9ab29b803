#pragma once
// The settings window: music, sounds and character animations switched on and off, and the button
// that opens the language window (showing the language in use).
//
// Supports: UiScaleSettingsDisplay (smaller and larger buttons stepping the interface size through
// GameSettings::UiScaleSteps, applied at once, the size shown in per cent; each end turns its button
// off), the app's version in the footer (VersionApplication), AudioSettingsDisplay (the music and sound
// switches take the current states when created and, while shown, switch the audio, which stores them in the
// settings), AnimationsSettingsDisplay (the button flips the animation setting, clearing its automatic flag;
// the switch follows the value while shown), the language button; the button that opens the window from the
// screen's right edge. Does not support: the frame-rate setting (saved, not offered), volume sliders.

#include "framework/Events/Event.h"
#include "ui/Core/Canvas.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

namespace Vorn::Switches {
class ClickerSwitch;
class Switch;
} // namespace Vorn::Switches
namespace Vorn::Common::Values {
class BoolValue;
}
namespace Game::Sounds {
class Audio;
}

namespace Game::UI::Widgets {
class Text;
}

namespace Game::UI::Windows::Settings {

class LanguageWindow;

class AudioSettingsDisplay final : public Engine::Behaviour {
public:
    void Setup(Vorn::Switches::ClickerSwitch* musicSwitch, Vorn::Switches::ClickerSwitch* soundSwitch) {
        _musicSwitch = musicSwitch;
        _soundSwitch = soundSwitch;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vorn::Switches::ClickerSwitch* _musicSwitch = nullptr;
    Vorn::Switches::ClickerSwitch* _soundSwitch = nullptr;
    Game::Sounds::Audio* _audio = nullptr;
    Vorn::ScopedConnection _music;
    Vorn::ScopedConnection _sound;
};

class UiScaleSettingsDisplay final : public Engine::Behaviour {
public:
    void Setup(Widgets::Button* smaller, Widgets::Button* larger, Widgets::Text* value) {
        _smaller = smaller;
        _larger = larger;
        _value = value;
    }
    // The step below or above a factor (the factor itself at the ends).
    static float StepDown(float factor);
    static float StepUp(float factor);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(float factor);

    Widgets::Button* _smaller = nullptr;
    Widgets::Button* _larger = nullptr;
    Widgets::Text* _value = nullptr;
    Vorn::ScopedConnection _smallerClick;
    Vorn::ScopedConnection _largerClick;
    Vorn::ScopedConnection _changed;
};

class AnimationsSettingsDisplay final : public Engine::Behaviour {
public:
    void Setup(Vorn::Switches::Switch* toggle, Widgets::Button* changeButton);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vorn::Switches::Switch* _switch = nullptr;
    Widgets::Button* _changeButton = nullptr;
    Vorn::Common::Values::BoolValue* _value = nullptr;
    Vorn::ScopedConnection _click;
    Vorn::ScopedConnection _changed;
};

class SettingsWindow final : public Windows::Window {
public:
    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
               LanguageWindow* languageWindow);
    const char* TypeName() const override { return "SettingsWindow"; }
    Widgets::Button* SelectLanguageButton() const { return _selectLanguageButton; }

private:
    LanguageWindow* _languageWindow = nullptr;
    Widgets::Button* _selectLanguageButton = nullptr;
    Vorn::ScopedConnection _openLanguage;
};

// The round settings button at the screen's right edge.
class SettingsButton final : public Canvas {
public:
    void Build(Engine::Runtime& runtime, SettingsWindow* window);
    Widgets::Button* Button() const { return _button; }

private:
    Widgets::Button* _button = nullptr;
    Vorn::ScopedConnection _open;
};

struct SettingsUi {
    SettingsButton* Button = nullptr;
    SettingsWindow* Settings = nullptr;
    LanguageWindow* Language = nullptr;
};

// Builds the settings button, the settings window and the language window into the current scene.
SettingsUi BuildSettingsUi(Engine::Runtime& runtime);

} // namespace Game::UI::Windows::Settings
