#pragma once
// The opening window of a closed room: what the shared opening window shows, plus the room that must
// be open first (its panel leads there). Bought here, the room's window follows when this one has
// closed (the room's selectable does that on Closed).

#include "ui/Windows/Opening/BuildRoomRequiredDisplay.h"
#include "ui/Windows/Opening/OpeningWindow.h"

namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::UI::Windows::Opening {

class RoomOpeningWindow final : public OpeningWindow {
public:
    RoomOpeningWindow();
    ~RoomOpeningWindow() override;

    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
               Core::World::BusinessState& business, Vorn::Common::Currency::ICurrency<double>& money,
               Vorn::Common::Currency::ICurrency<int>& gems);
    void Open(Core::World::Rooms::RoomState& room);
    void Open() override;
    void ShowTarget(Selectable::SelectionTarget kind, int id) override;
    BuildRoomRequiredDisplay& RoomRequiredDisplay() { return _roomRequiredDisplay; }
    Core::World::Rooms::RoomState* ShownRoom() const { return _roomState; }
    const char* TypeName() const override { return "RoomOpeningWindow"; }

protected:
    bool TargetIsOpen() const override;
    Operations::OperationAnswer QueryTarget() const override;
    Operations::OperationAnswer BuildTarget() override;
    void AddConditions(Vorn::Purchased::ConditionDoubleBuyButton& buy) override;
    std::string ExtraRefusal() const override;
    void OnDisable() override;

private:
    void Fill();

    Core::World::Rooms::RoomState* _roomState = nullptr;
    std::unique_ptr<Conditions::OpenRoomCondition> _openRoomCondition;
    BuildRoomRequiredDisplay _roomRequiredDisplay;
    Vorn::ScopedConnection _opening, _openChanged;
};

} // namespace Game::UI::Windows::Opening
