/*
 * Shows one unit through text widgets and a button that it points to but does not own. SetParts
 * has to come before Set, which skips a missing widget instead of failing. Set also follows the
 * unit's level, so a purchase refreshes the description and the maximum mark until Disable drops
 * the connection.
 */
#pragma once
// The details of the unit picked in the room window: its name and description, the bonus line, the
// maximum-level mark and the upgrade button.

#include "framework/Events/Event.h"
#include "ui/Windows/Room/ImprovementStateDisplay.h"

namespace Game::UI::Widgets {
class Text;
}

namespace Game::UI::Windows::Room {

class ImprovedUpgradeButton;

class RoomSelectedContentDisplay {
public:
    void SetParts(Widgets::Text* name, Widgets::Text* description, Widgets::Text* maxLevel,
                  ImprovedUpgradeButton* upgradeButton) {
        _name = name;
        _description = description;
        _maxLevel = maxLevel;
        _upgradeButton = upgradeButton;
    }
    ImprovementStateDisplay& StateDisplay() { return _stateDisplay; }
    ImprovedUpgradeButton* UpgradeButton() const { return _upgradeButton; }
    Improved::ImprovedState* Shown() const { return _improvedState; }
    // Worked out by ShowMaxLevel on Set and on each level change; Disable leaves the last result
    // in place.
    bool IsMaxLevel() const { return _isMaxLevel; }
    Widgets::Text* Description() const { return _description; }

    void Set(Improved::ImprovedState& state);
    void Disable();

private:
    void ShowLevel();
    void ShowMaxLevel();

    Widgets::Text* _name = nullptr;
    Widgets::Text* _description = nullptr;
    Widgets::Text* _maxLevel = nullptr;
    ImprovementStateDisplay _stateDisplay;
    ImprovedUpgradeButton* _upgradeButton = nullptr;
    // Null before the first Set and again after Disable.
    Improved::ImprovedState* _improvedState = nullptr;
    bool _isMaxLevel = false;
    Vorn::ScopedConnection _levelChanged;
};

} // namespace Game::UI::Windows::Room
