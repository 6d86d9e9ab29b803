/*
 * Keeps a running sum of item levels. The constructor adds each item's current level; after that,
 * subscriptions pass level differences to SetValue, which stores the sum before telling listeners.
 */
#include "world_state/Core/Prestige.h"

#include "world_state/Rooms/RoomStateCollection.h"

#include <memory>

namespace Game::Core::World {

Prestige::Prestige(Rooms::RoomStateCollection& rooms) {
    for (auto& room : rooms) {
        for (auto& place : room.Service()) {
            AddImprovementState(place);
        }
        for (auto& item : room.Content()) {
            AddImprovementState(item);
        }
    }
}

void Prestige::SetValue(int value) {
    _value = value;
    _valueChanged.Invoke(_value);
}

void Prestige::AddImprovementState(Improved::ImprovedState& item) {
    const int level = item.CurrentLevel();
    // An item already at its maximum adds its level below but is not followed.
    if (level < item.MaximumLevel()) {
        auto followed = std::make_unique<Followed>();
        followed->LastLevel = level;
        // The handler keeps this pointer, so each Followed lives on the heap, where growth of the
        // vector does not move it.
        auto* raw = followed.get();
        followed->Connection = item.Level().ValueChanged().Subscribe([this, raw](int newLevel) {
            const int change = newLevel - raw->LastLevel;
            // Updated before SetValue fires, so a listener that changes the level again is
            // measured from the new one. Going from 2 to 5 adds 3.
            raw->LastLevel = newLevel;
            SetValue(_value + change * Multiplier);
        });
        _followed.push_back(std::move(followed));
    }
    SetValue(_value + level * Multiplier);
}

} // namespace Game::Core::World
