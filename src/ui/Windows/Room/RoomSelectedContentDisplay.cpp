#include "ui/Windows/Room/RoomSelectedContentDisplay.h"

#include "engine/core/GameObject.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Room/ImprovedUpgradeButton.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Improved/ImprovedState.h"

namespace Game::UI::Windows::Room {

void RoomSelectedContentDisplay::Set(Improved::ImprovedState& state) {
    _levelChanged.Disconnect();
    _improvedState = &state;
    if (_name != nullptr) {
        _name->SetText(Tr(state.Config().Name));
    }
    _stateDisplay.Set(state);
    if (_upgradeButton != nullptr) {
        _upgradeButton->Set(&state);
    }
    // A purchase changes what the details say: the maximum mark, and a unit just bought no longer
    // asks to be bought.
    _levelChanged = state.Level().ValueChanged().Subscribe([this](int) { ShowLevel(); });
    ShowLevel();
}

void RoomSelectedContentDisplay::ShowLevel() {
    if (_description != nullptr && _improvedState != nullptr) {
        // A unit not bought yet tells what buying it does, when the designers wrote that.
        const auto& config = _improvedState->Config();
        const std::string& key = _improvedState->CurrentLevel() == 0 && !config.CloseDescription.empty()
                                     ? config.CloseDescription
                                     : config.Description;
        _description->SetText(Tr(key));
    }
    ShowMaxLevel();
}

void RoomSelectedContentDisplay::ShowMaxLevel() {
    _isMaxLevel = _improvedState != nullptr && _improvedState->Level().IsMax();
    if (_maxLevel != nullptr) {
        _maxLevel->GetGameObject().SetActive(_isMaxLevel);
    }
}

void RoomSelectedContentDisplay::Disable() {
    _levelChanged.Disconnect();
    _stateDisplay.Disable();
    _improvedState = nullptr;
}

} // namespace Game::UI::Windows::Room
