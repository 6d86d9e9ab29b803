#pragma once
// The window a tap on a room, block or sector opens until the game's own room and opening windows
// come: its name, whether it is a building site, being built (with the time left) or open, the build
// time and price, and a Build button that pays the price and starts the building.
//
// Supports: rooms, blocks and sectors of the game state; the Build button on only while the money,
// the prestige and (for rooms) the required room allow it, saying why otherwise; a window showing a
// target that opens while it is shown stays open and shows it open.
// Does not support: shortening the building (reward and gem buttons), the room's units.

#include "ui/GameWindows/WindowFrame.h"
#include "ui/Windows/Window.h"

namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::Core::World::Prisonable {
class PrisonBlockState;
class PrisonSectorState;
} // namespace Game::Core::World::Prisonable

namespace Game::UI::GameWindows {

class SiteWindow final : public Windows::Window {
public:
    // The frame's parts and the window's own widgets; called once when the window is built.
    void Build(Engine::Runtime& runtime, const WindowFrame& frame);
    void ShowTarget(Selectable::SelectionTarget kind, int id) override;
    const char* TypeName() const override { return "SiteWindow"; }
    // What Build would do now; empty when it may be done, else why not (for the button).
    std::string BuildRefusal() const;
    void BuildTarget();

protected:
    void Update() override;

private:
    void Refresh();
    bool IsOpenTarget() const;
    bool IsBuilding() const;
    double Price() const;
    int OpenTime() const;
    int RequiredPrestige() const;

    Selectable::SelectionTarget _kind = Selectable::SelectionTarget::Room;
    int _id = 0;
    Core::World::Rooms::RoomState* _room = nullptr;
    Core::World::Prisonable::PrisonBlockState* _block = nullptr;
    Core::World::Prisonable::PrisonSectorState* _sector = nullptr;

    Widgets::Text* _title = nullptr;
    Widgets::Text* _status = nullptr;
    Widgets::Text* _detail = nullptr;
    Widgets::Button* _build = nullptr;
    Widgets::Button* _closeFooter = nullptr;
    class StatusIcon* _icon = nullptr;
    double _refreshIn = 0; // seconds until the texts are written again
};

} // namespace Game::UI::GameWindows
