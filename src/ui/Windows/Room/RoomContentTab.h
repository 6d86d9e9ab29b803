#pragma once
// The body of the room window: the list, the details of the picked unit with its upgrade button,
// the metrics and the shortage panels (the energy and water conditions), and the upgrade operation
// the button calls.
//
// Supports: Init (once: the conditions over the building's energy and water), Set (a room), SelectContent,
// Disable (the window closed). While a room is shown the conditions are evaluated again whenever the
// building's energy or water change, so the button and the panels never show a stale shortage.

#include "framework/Events/Event.h"
#include "ui/Windows/Room/RoomMetricsDisplay.h"
#include "ui/Windows/Room/RoomSelectedContentDisplay.h"
#include "ui/Windows/Room/UtilitiesRequiredDisplay.h"

#include <memory>

namespace Game::Conditions {
class ImprovedEnergyCostsCondition;
class ImprovedWaterCostsCondition;
} // namespace Game::Conditions
namespace Game::Core::World::Utilities {
class UtilityService;
}
namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::Operations {
class ImprovementUpgrade;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}

namespace Game::UI::Windows::Room {

class RoomContentDisplay;

class RoomContentTab {
public:
    RoomContentTab();
    ~RoomContentTab();

    void SetContentDisplay(RoomContentDisplay* display) { _contentDisplay = display; }
    RoomContentDisplay* ContentDisplay() const { return _contentDisplay; }
    RoomSelectedContentDisplay& SelectedContentDisplay() { return _selectedContentDisplay; }
    RoomMetricsDisplay& MetricsDisplay() { return _metrictsDisplay; }
    UtilitiesRequiredDisplay& RequiredDisplay() { return _requiredDisplay; }

    void Init(Vorn::Common::Currency::ICurrency<double>& money,
              Core::World::Utilities::UtilityService& energy, Core::World::Utilities::UtilityService& water);
    void Set(Core::World::Rooms::RoomState& room);
    void SelectContent(Improved::ImprovedState& state);
    void Disable();

private:
    void ContentDisplayOnSelected(Improved::ImprovedState& state);
    void Reevaluate();

    UtilitiesRequiredDisplay _requiredDisplay;
    RoomMetricsDisplay _metrictsDisplay;
    RoomSelectedContentDisplay _selectedContentDisplay;
    RoomContentDisplay* _contentDisplay = nullptr;
    std::unique_ptr<Conditions::ImprovedEnergyCostsCondition> _energyCostsCondition;
    std::unique_ptr<Conditions::ImprovedWaterCostsCondition> _waterCostsCondition;
    std::unique_ptr<Operations::ImprovementUpgrade> _upgrade;
    Core::World::Utilities::UtilityService* _energy = nullptr;
    Core::World::Utilities::UtilityService* _water = nullptr;
    Improved::ImprovedState* _selected = nullptr;
    Vorn::ScopedConnection _displaySelected, _energyChanged, _waterChanged;
};

} // namespace Game::UI::Windows::Room
