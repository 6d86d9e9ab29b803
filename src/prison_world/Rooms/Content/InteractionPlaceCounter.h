#pragma once
// InteractionPlaceCounter: how many visitors a room's furniture takes, the sum of the place counts of
// the bought pieces; recomputed (and fired) whenever a piece opens.

#include "framework/Values/IValue.h"

#include <vector>

namespace Game::GameWorld::Rooms::Content {

class RoomContentEntitie;

class InteractionPlaceCounter final : public Vorn::Common::Values::IValue<int> {
public:
    explicit InteractionPlaceCounter(std::vector<RoomContentEntitie*> collection);
    ~InteractionPlaceCounter() override;
    InteractionPlaceCounter(const InteractionPlaceCounter&) = delete;
    InteractionPlaceCounter& operator=(const InteractionPlaceCounter&) = delete;

    Vorn::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }

private:
    void Recompute(bool = false);

    std::vector<RoomContentEntitie*> _collection;
    Vorn::Event<int> _valueChanged;
    int _value = 0;
};

} // namespace Game::GameWorld::Rooms::Content
