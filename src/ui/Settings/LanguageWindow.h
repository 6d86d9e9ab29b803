#pragma once
// The language window: "System language" and the ten languages, each named in its own language.
//
// Supports: the items' switches showing the choice (the system item while the language follows the
// device, else the item of the language shown); picking the system item turns automatic mode on and
// loads the device's language at once; picking a language turns it off and loads that one (the choice
// is stored in the settings, also when it is the language already shown).
// Does not support: languages other than the ten the game ships.

#include "framework/Events/Event.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

#include <vector>

namespace Vorn::Switches {
class ButtonSwitch;
}
namespace Game::Settings {
class GameSettings;
}
namespace Game::UI {
class Localization;
}

namespace Game::UI::Windows::Settings {

// A switch with a button; the button's selected look follows the switch.
class LanguageItem final : public Engine::Behaviour {
public:
    void Setup(int language, Vorn::Switches::ButtonSwitch* selectButton);
    int Language() const { return _language; }
    Vorn::Switches::ButtonSwitch* SelectButton() const { return _selectButton; }
    Vorn::Sink<int>& Selected() { return _selected; }

private:
    int _language = 0;
    Vorn::Switches::ButtonSwitch* _selectButton = nullptr;
    Vorn::Event<int> _selected;
    Vorn::ScopedConnection _click;
    Vorn::ScopedConnection _look;
};

class SystemLanguageItem final : public Engine::Behaviour {
public:
    void Setup(Vorn::Switches::ButtonSwitch* selectButton);
    Vorn::Switches::ButtonSwitch* SelectButton() const { return _selectButton; }
    Vorn::Sink<>& Selected() { return _selected; }

private:
    Vorn::Switches::ButtonSwitch* _selectButton = nullptr;
    Vorn::Event<> _selected;
    Vorn::ScopedConnection _click;
    Vorn::ScopedConnection _look;
};

class LanguageWindow final : public Windows::Window {
public:
    // The items and their buttons, in the frame's body; called once when the window is built.
    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame);
    const char* TypeName() const override { return "LanguageWindow"; }

    void Refresh();
    SystemLanguageItem* SystemItem() const { return _systemLanguageItem; }
    const std::vector<LanguageItem*>& Items() const { return _languageItems; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSystemSelected();
    void OnLanguageSelected(int language);

    SystemLanguageItem* _systemLanguageItem = nullptr;
    std::vector<LanguageItem*> _languageItems;
    std::vector<Vorn::ScopedConnection> _selections;
};

} // namespace Game::UI::Windows::Settings
