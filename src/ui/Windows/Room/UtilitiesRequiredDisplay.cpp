/*
 * Links two resource conditions to two buttons and turns taps on them into events that carry the
 * window. UtilitiesRequiredDisplay::Init gives each panel its button, text and condition and
 * forwards the panel's Selected. SetActive then starts or stops following the conditions. SetParts
 * has to come before Init, which reads the buttons, while the window is read at each tap.
 */
#include "ui/Windows/Room/UtilitiesRequiredDisplay.h"

#include "engine/core/GameObject.h"
#include "prison_world/Conditions/ResourceCostsCondition.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Room/RoomTexts.h"

namespace Game::UI::Windows::Room {

void UtilityServiceRequiredPanel::Init(Widgets::Button* selectButton, const char* textKey,
                                       Conditions::ResourceCostsCondition* condition) {
    _selectButton = selectButton;
    _textKey = textKey;
    _resourceCostsCondition = condition;
    _click.Disconnect();
    if (selectButton != nullptr) {
        _click = selectButton->Clicked().Subscribe([this] { _selected.Invoke(); });
        // Hidden until SetActive(true) has looked at the condition.
        selectButton->GetGameObject().SetActive(false);
    }
}

void UtilityServiceRequiredPanel::SetActive(bool isActive) {
    // Dropping the old subscriptions first keeps a repeated SetActive(true) from running Show
    // twice per change. Turning off only stops the updates and leaves the button's visibility as
    // it was.
    _correct.Disconnect();
    _value.Disconnect();
    if (!isActive || _resourceCostsCondition == nullptr) {
        return;
    }
    _correct = _resourceCostsCondition->CorrectChanged().Subscribe([this](bool) { Show(); });
    // The amount can change while the condition keeps failing, say from 5 to 8, and CorrectChanged
    // alone need not report that.
    _value = _resourceCostsCondition->ValueChanged().Subscribe([this](int) { Show(); });
    Show();
}

void UtilityServiceRequiredPanel::Show() {
    if (_selectButton == nullptr || _resourceCostsCondition == nullptr) {
        return;
    }
    _selectButton->GetGameObject().SetActive(!_resourceCostsCondition->IsCorrect());
    _selectButton->SetText(TrFormat(_textKey, {std::int64_t{_resourceCostsCondition->Value()}}));
}

bool UtilityServiceRequiredPanel::IsShown() const {
    return _selectButton != nullptr && _selectButton->GetGameObject().ActiveSelf();
}

void UtilitiesRequiredDisplay::Init(Conditions::ResourceCostsCondition& energy,
                                    Conditions::ResourceCostsCondition& water) {
    _energyRequiredPanel.Init(_energyButton, Loc("room.needs_energy"), &energy);
    _waterRequiredPanel.Init(_waterButton, Loc("room.needs_water"), &water);
    _energySelected = _energyRequiredPanel.Selected().Subscribe([this] {
        if (_currentWindow != nullptr) {
            _requireEnergySelected.Invoke(*_currentWindow);
        }
    });
    _waterSelected = _waterRequiredPanel.Selected().Subscribe([this] {
        if (_currentWindow != nullptr) {
            _requireWaterSelected.Invoke(*_currentWindow);
        }
    });
}

void UtilitiesRequiredDisplay::SetActive(bool isActive) {
    _energyRequiredPanel.SetActive(isActive);
    _waterRequiredPanel.SetActive(isActive);
}

} // namespace Game::UI::Windows::Room
