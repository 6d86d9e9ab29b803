/*
 * Connects the unit list, the selected unit's panel, the utility conditions and the upgrade
 * operation of one tab. Init builds the conditions and the operation and must come before Set,
 * which shows a room. The list then reports its selected unit to ContentDisplayOnSelected, which
 * stores it and refreshes everything that depends on it. Energy and water changes repeat that
 * check through Reevaluate until Disable.
 */
#include "ui/Windows/Room/RoomContentTab.h"

#include "prison_world/Conditions/ResourceCostsCondition.h"
#include "ui/Windows/Room/ImprovedUpgradeButton.h"
#include "ui/Windows/Room/RoomContentDisplay.h"
#include "world_state/Operations/ImprovementUpgrade.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/UtilityService.h"

namespace Game::UI::Windows::Room {

RoomContentTab::RoomContentTab() = default;
// The handlers capture this, so they are cut before any member is destroyed.
RoomContentTab::~RoomContentTab() {
    _displaySelected.Disconnect();
    _energyChanged.Disconnect();
    _waterChanged.Disconnect();
}

void RoomContentTab::Init(Vorn::Common::Currency::ICurrency<double>& money,
                          Core::World::Utilities::UtilityService& energy,
                          Core::World::Utilities::UtilityService& water) {
    _energy = &energy;
    _water = &water;
    _energyCostsCondition = std::make_unique<Conditions::ImprovedEnergyCostsCondition>(energy);
    _waterCostsCondition = std::make_unique<Conditions::ImprovedWaterCostsCondition>(water);
    _requiredDisplay.Init(*_energyCostsCondition, *_waterCostsCondition);
    _upgrade = std::make_unique<Operations::ImprovementUpgrade>(money, &energy, &water);
    if (ImprovedUpgradeButton* button = _selectedContentDisplay.UpgradeButton()) {
        // The button keeps a plain pointer to the operation, which this tab owns, so a new
        // operation has to be handed over each time Init makes one.
        button->Init(_upgrade.get(), &money);
    }
    if (_contentDisplay != nullptr) {
        _displaySelected = _contentDisplay->Selected().Subscribe(
            [this](Improved::ImprovedState& state) { ContentDisplayOnSelected(state); });
    }
}

void RoomContentTab::Set(Core::World::Rooms::RoomState& room) {
    _metrictsDisplay.Set(room);
    // Init sets energy and water together, so testing one covers both.
    if (_energy != nullptr) {
        _energyChanged = _energy->Changed().Subscribe([this](int, double) { Reevaluate(); });
        _waterChanged = _water->Changed().Subscribe([this](int, double) { Reevaluate(); });
    }
    if (_contentDisplay != nullptr) {
        // Selects a card before it returns, so the selected unit is already known when the next
        // line runs.
        _contentDisplay->Set(room);
    }
    _requiredDisplay.SetActive(true);
}

void RoomContentTab::SelectContent(Improved::ImprovedState& state) {
    if (_contentDisplay != nullptr) {
        _contentDisplay->Select(state);
    }
}

void RoomContentTab::ContentDisplayOnSelected(Improved::ImprovedState& state) {
    // Stored first, because Reevaluate reads it.
    _selected = &state;
    Reevaluate();
    _selectedContentDisplay.Set(state);
}

void RoomContentTab::Reevaluate() {
    if (_energyCostsCondition == nullptr || _selected == nullptr) {
        return;
    }
    _energyCostsCondition->Set(_selected);
    _waterCostsCondition->Set(_selected);
    if (ImprovedUpgradeButton* button = _selectedContentDisplay.UpgradeButton()) {
        // The button follows money, price and level by itself but not energy or water, so it has
        // to be told here.
        button->Check();
    }
}

void RoomContentTab::Disable() {
    // Cut first, so that no utility change can start a check while the parts below are being
    // closed. The list's selection handler stays, since Init made it and Set does not renew it.
    _energyChanged.Disconnect();
    _waterChanged.Disconnect();
    _selectedContentDisplay.Disable();
    _metrictsDisplay.Disable();
    if (_contentDisplay != nullptr) {
        _contentDisplay->Disable();
    }
    _requiredDisplay.SetActive(false);
    _selected = nullptr;
    if (_energyCostsCondition != nullptr) {
        // Releases the conditions from the unit of the closed room.
        _energyCostsCondition->Set(nullptr);
        _waterCostsCondition->Set(nullptr);
    }
}

} // namespace Game::UI::Windows::Room
