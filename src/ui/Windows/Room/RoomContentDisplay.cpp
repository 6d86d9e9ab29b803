/*
 * Lays out a room's units on a pool of cards and keeps exactly one shown card selected. Set fills
 * the cards and selects one, which fires that card's Selected; OnItemSelected clears the other
 * toggles and passes the unit on to outside listeners. A click on a card enters the same path at
 * OnItemSelected. Init must run before Set, because a card made later needs the runtime and the
 * money stored there. Disable returns the cards to the pool without destroying them.
 */
#include "ui/Windows/Room/RoomContentDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Room/RoomContentItem.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"

#include <algorithm>

namespace Game::UI::Windows::Room {

int RoomContentDisplay::LargestItemCount(Core::World::Rooms::RoomStateCollection& rooms) {
    int largest = 0;
    for (auto& room : rooms) {
        // The 1 is the room's own card: 4 service places and 6 content pieces need 11. With no
        // rooms the result is 0.
        const int count = 1 + int(room.Service().Count()) + int(room.Content().Count());
        largest = std::max(largest, count);
    }
    return largest;
}

void RoomContentDisplay::Init(Engine::Runtime& runtime, Vorn::Common::Currency::ICurrency<double>* money,
                              int count) {
    _runtime = &runtime;
    _money = money;
    // Adds just the missing cards, so a repeated Init keeps the existing ones, with the money they
    // were given when made.
    while (int(_items.size()) < count) {
        CreateItem().GetGameObject().SetActive(false);
    }
}

RoomContentItem& RoomContentDisplay::CreateItem() {
    const int index = int(_items.size());
    Engine::Runtime::BuildScope scope(*_runtime);
    auto& item = _runtime->CreateObject("Item " + std::to_string(index), &GetGameObject())
                     .AddComponent<RoomContentItem>();
    item.Build(*_runtime, index);
    item.Init(_money);
    // Index 10 falls in column 2 of row 1, so with 104-unit cards and gaps of 12 it sits at x 232,
    // y 116.
    item.SetRect((index % PerRow) * (RoomContentItem::Width + Gap),
                 (index / PerRow) * (RoomContentItem::Height + Gap), RoomContentItem::Width,
                 RoomContentItem::Height);
    // Connected once per card and kept when the card is given another unit, so Set must not
    // subscribe again.
    _itemConnections.emplace_back(
        item.Selected().Subscribe([this](Improved::ImprovedState& state) { OnItemSelected(state); }));
    _items.push_back(&item);
    return item;
}

void RoomContentDisplay::Set(Core::World::Rooms::RoomState& roomState) {
    _roomState = &roomState;
    std::vector<std::pair<Improved::ImprovedState*, bool>> units;
    units.emplace_back(&roomState.Improvement(), true);
    for (auto& place : roomState.Service()) {
        units.emplace_back(&place, false);
    }
    for (auto& piece : roomState.Content()) {
        units.emplace_back(&piece, false);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A new card is appended at the end of the pool, so its index equals i and the card order
        // stays the unit order.
        RoomContentItem& item = i < _items.size() ? *_items[i] : CreateItem();
        item.Set(units[i].first, units[i].second);
        item.Enable();
    }
    // Cards left over from a larger room go; each card shown is one of this room's.
    for (std::size_t i = units.size(); i < _items.size(); ++i) {
        _items[i]->SetToggle(false);
        _items[i]->Disable();
    }
    // Stored before the selection below, because OnItemSelected looks at this many cards. It is at
    // least 1, as the room's own improvement is always a unit, so a front card exists.
    _shown = int(units.size());
    // The window opens on the first unit the player can act on (below its maximum), not on a
    // renovation at its maximum; the first card when every unit is at its maximum.
    RoomContentItem* open = _items.front();
    for (int i = 0; i < _shown; ++i) {
        Improved::ImprovedState* unit = _items[std::size_t(i)]->GetImprovedState();
        if (unit != nullptr && !unit->Level().IsMax()) {
            open = _items[std::size_t(i)];
            break;
        }
    }
    SelectItem(*open);
}

void RoomContentDisplay::SelectItem(RoomContentItem& item) {
    for (RoomContentItem* other : _items) {
        if (other != &item && other->Toggle()) {
            other->SetToggle(false);
        }
    }
    // The refire matters for a reused card whose toggle is still on: without it no Selected would
    // announce its new unit.
    item.SetToggle(true, true);
}

// Units are compared by address; one that is not shown leaves the selection as it was.
void RoomContentDisplay::Select(Improved::ImprovedState& state) {
    for (int i = 0; i < _shown; ++i) {
        if (_items[i]->GetImprovedState() == &state) {
            SelectItem(*_items[i]);
            return;
        }
    }
}

void RoomContentDisplay::OnItemSelected(Improved::ImprovedState& state) {
    // A card clicked: the others' toggles go off (the group is exclusive).
    for (int i = 0; i < _shown; ++i) {
        if (_items[i]->GetImprovedState() != &state && _items[i]->Toggle()) {
            _items[i]->SetToggle(false);
        }
    }
    // Sent after the toggles are settled, so a listener finds a single card on.
    _selectedEvent.Invoke(state);
}

void RoomContentDisplay::OnEnable() {
    // Enabling again without a Disable in between starts no second wait, and Loaded does not fire
    // again.
    if (!_isLoaded) {
        _loading = StartRoutine(WaitLoaded());
    }
}

Engine::Routine RoomContentDisplay::WaitLoaded() {
    co_await Engine::NextFrame{};
    // The handle and the flag are updated before the event, so a listener sees IsLoaded as true
    // and may call Disable without stopping the routine it is running in.
    _loading = {};
    _isLoaded = true;
    _loaded.Invoke();
}

void RoomContentDisplay::Disable() {
    // A list closed within its first frame must not report Loaded afterwards.
    if (_loading) {
        StopRoutine(_loading);
        _loading = {};
    }
    for (RoomContentItem* item : _items) {
        if (item->GetGameObject().ActiveSelf()) {
            item->SetToggle(false);
            item->Disable();
        }
    }
    _isLoaded = false;
    _shown = 0;
}

} // namespace Game::UI::Windows::Room
