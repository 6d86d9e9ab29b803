#pragma once
// The energy and water shortage panels of a window: each shows while its condition fails, with the
// amount the next level needs, and a tap on it asks to go to the room that makes that utility
// (RequireEnergySelected / RequireWaterSelected with the window it sits in).

#include "framework/Events/Event.h"

namespace Game::Conditions {
class ResourceCostsCondition;
}
namespace Game::UI::Widgets {
class Button;
}
namespace Game::UI::Windows {
class Window;
}

namespace Game::UI::Windows::Room {

// One panel: a button whose text names the missing amount; Selected on a tap.
class UtilityServiceRequiredPanel {
public:
    void Init(Widgets::Button* selectButton, const char* textKey,
              Conditions::ResourceCostsCondition* condition);
    void SetActive(bool isActive);
    Vorn::Sink<>& Selected() { return _selected; }
    bool IsShown() const;

private:
    void Show();

    Widgets::Button* _selectButton = nullptr;
    const char* _textKey = "";
    Conditions::ResourceCostsCondition* _resourceCostsCondition = nullptr;
    Vorn::Event<> _selected;
    Vorn::ScopedConnection _click, _correct, _value;
};

class UtilitiesRequiredDisplay {
public:
    void SetParts(Window* currentWindow, Widgets::Button* energyPanel, Widgets::Button* waterPanel) {
        _currentWindow = currentWindow;
        _energyButton = energyPanel;
        _waterButton = waterPanel;
    }
    void Init(Conditions::ResourceCostsCondition& energy, Conditions::ResourceCostsCondition& water);
    void SetActive(bool isActive);
    Vorn::Sink<Window&>& RequireEnergySelected() { return _requireEnergySelected; }
    Vorn::Sink<Window&>& RequireWaterSelected() { return _requireWaterSelected; }
    UtilityServiceRequiredPanel& EnergyPanel() { return _energyRequiredPanel; }
    UtilityServiceRequiredPanel& WaterPanel() { return _waterRequiredPanel; }

private:
    Window* _currentWindow = nullptr;
    Widgets::Button* _energyButton = nullptr;
    Widgets::Button* _waterButton = nullptr;
    UtilityServiceRequiredPanel _energyRequiredPanel;
    UtilityServiceRequiredPanel _waterRequiredPanel;
    Vorn::Event<Window&> _requireEnergySelected;
    Vorn::Event<Window&> _requireWaterSelected;
    Vorn::ScopedConnection _energySelected, _waterSelected;
};

} // namespace Game::UI::Windows::Room
