#pragma once
// The room window: the open room's own improvement, its service places and its content pieces as a
// list of cards; the picked unit's details with the upgrade button (held to repeat); the room's
// metrics and the levels bought; the energy and water shortage panels.
//
// Supports: Open(room) and Open() after ShowTarget (what a tap on the room does), SelectContent /
// SelectUnit (moves the pick after opening), UnitSelected (the camera follows the pick), the list's
// Loaded. Widget ids: "RoomWindow/item/N" (N from 0 in list order), "RoomWindow/upgrade",
// "RoomWindow/close", "RoomWindow/energy_needed", "RoomWindow/water_needed", "RoomWindow/name",
// "RoomWindow/bonus".
// Does not support: rooms that are not open (the opening window shows those).

#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"
#include "ui/Windows/Room/RoomContentTab.h"
#include "ui/Windows/Window.h"

namespace Engine {
class Runtime;
}
namespace Game::Core::World {
class BusinessState;
}
namespace Game::UI::GameWindows {
struct WindowFrame;
}

namespace Game::UI::Windows::Room {

class PressedImprovedUpgradeButton;

class RoomWindow final : public Windows::Window, public Vorn::Initialization::IThreadInitiation {
public:
    static constexpr float Width = 1000, Height = 560; // layout units

    // Builds the body into the frame.
    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
               Core::World::BusinessState& business, Vorn::Common::Currency::ICurrency<double>& money,
               const Improved::Data::ImprovedMetricConfig* metrics);
    // Start-up step: makes the pooled cards for the largest room and runs the tab's Init. A window
    // opened before it ran does it then.
    void Init() override;
    bool IsInitialized() const { return _initialized; }

    void Open(Core::World::Rooms::RoomState& room);
    void Open() override;
    void ShowTarget(Selectable::SelectionTarget kind, int id) override;
    void SelectContent(Improved::ImprovedState& state) { _contentTab.SelectContent(state); }
    Vorn::Sink<Improved::ImprovedState&>* UnitSelected() override;
    void SelectUnit(Improved::ImprovedState& state) override { SelectContent(state); }

    RoomContentTab& ContentTab() { return _contentTab; }
    Core::World::Rooms::RoomState* ShownRoom() const { return _roomState; }
    PressedImprovedUpgradeButton* UpgradeButton() const { return _upgradeButton; }
    const Widgets::Text* TitleDisplay() const { return _nameRoomDisplay; }
    const char* TypeName() const override { return "RoomWindow"; }

protected:
    void OnDisable() override;

private:
    void Fill();

    Engine::Runtime* _runtime = nullptr;
    Vorn::Common::Currency::ICurrency<double>* _money = nullptr;
    bool _initialized = false;
    Core::World::BusinessState* _business = nullptr;
    Core::World::Rooms::RoomState* _roomState = nullptr;
    Widgets::Text* _nameRoomDisplay = nullptr;
    RoomContentTab _contentTab;
    PressedImprovedUpgradeButton* _upgradeButton = nullptr;
    Vorn::ScopedConnection _opening;
};

} // namespace Game::UI::Windows::Room
