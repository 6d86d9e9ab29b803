#pragma once
// Prestige: the sum of the levels of every service place and content item of every room (the
// rooms' own improvements and bonus items do not count). It follows each real change of a level,
// new minus old, so a level set to its own value adds nothing and an upgrade by k adds k.

#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <vector>

namespace Game::Improved {
class ImprovedState;
}
namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core::World {

class Prestige final : public Vorn::Common::Values::IValue<int> {
public:
    explicit Prestige(Rooms::RoomStateCollection& rooms);
    Prestige(const Prestige&) = delete;
    Prestige& operator=(const Prestige&) = delete;

    Vorn::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    void SetValue(int value); // fires every time
    void AddImprovementState(Improved::ImprovedState& item);

private:
    struct Followed {
        int LastLevel = 0;
        Vorn::ScopedConnection Connection;
    };

    static constexpr int Multiplier = 1;
    Vorn::Event<int> _valueChanged;
    int _value = 0;
    std::vector<std::unique_ptr<Followed>> _followed;
};

} // namespace Game::Core::World
