#pragma once
// The room window's list of units: item 0 is the room itself, then its service places, then its
// content pieces. The cards are pooled: Init makes as many as the largest room needs, a room that
// needs more makes the missing ones once, and later openings make none.
//
// Supports: Set (shows a room, selects item 0), Select (moves the selection), Disable (the window
// closed), Selected (the unit picked), Loaded / IsLoaded (one frame after the list is shown).
// Does not support: scrolling (the cards wrap into rows).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "ui/Core/UiElement.h"

#include <vector>

namespace Engine {
class Runtime;
}
namespace Game::Core::World::Rooms {
class RoomState;
class RoomStateCollection;
} // namespace Game::Core::World::Rooms
namespace Game::Improved {
class ImprovedState;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}

namespace Game::UI::Windows::Room {

class RoomContentItem;

class RoomContentDisplay final : public UiElement {
public:
    static constexpr float Gap = 12; // layout units between cards
    static constexpr int PerRow = 8; // cards in one row

    // The number of cards the largest room needs (its own card, its places and its pieces).
    static int LargestItemCount(Core::World::Rooms::RoomStateCollection& rooms);

    void Init(Engine::Runtime& runtime, Vorn::Common::Currency::ICurrency<double>* money, int count);
    void Set(Core::World::Rooms::RoomState& roomState);
    void Select(Improved::ImprovedState& state);
    void Disable();

    Vorn::Sink<Improved::ImprovedState&>& Selected() { return _selectedEvent; }
    Vorn::Sink<>& Loaded() { return _loaded; }
    bool IsLoaded() const { return _isLoaded; }
    const std::vector<RoomContentItem*>& Items() const { return _items; }
    // Cards shown now.
    int ShownCount() const { return _shown; }

protected:
    void OnEnable() override;

private:
    RoomContentItem& CreateItem();
    void OnItemSelected(Improved::ImprovedState& state);
    void SelectItem(RoomContentItem& item);
    Engine::Routine WaitLoaded();

    Engine::Runtime* _runtime = nullptr;
    Vorn::Common::Currency::ICurrency<double>* _money = nullptr;
    Core::World::Rooms::RoomState* _roomState = nullptr;
    std::vector<RoomContentItem*> _items;
    std::vector<Vorn::ScopedConnection> _itemConnections;
    Vorn::Event<Improved::ImprovedState&> _selectedEvent;
    Vorn::Event<> _loaded;
    bool _isLoaded = false;
    Engine::RoutineId _loading; // the pending one-frame wait before Loaded, or 0
    int _shown = 0;
};

} // namespace Game::UI::Windows::Room
