#pragma once
// Patrol: guards that walk a loop forever: each starts at its own point of the way and, each time it
// reaches the end, starts again from the way's first point.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::Visitors::Common {
class Visitor;
}
namespace Game::Ways {
class Way;
}

namespace Game::GameWorld::Prisonable {

class Patrol final : public Engine::Behaviour {
public:
    struct PatrolData {
        Visitors::Common::Visitor* Visitor = nullptr;
        int StartPoint = 0; // index on the way
    };
    // Scene data, before creation.
    void Setup(Ways::Way* advancedWay, std::vector<PatrolData> visitorsData) {
        _advancedWay = advancedWay;
        _visitorsData = std::move(visitorsData);
    }
    const std::vector<PatrolData>& Guards() const { return _visitorsData; }

protected:
    void Start() override;
    void OnDestroy() override { _wayLeft.Disconnect(); }

private:
    void OnLeft(Visitors::Common::Visitor& visitor);

    Ways::Way* _advancedWay = nullptr;
    std::vector<PatrolData> _visitorsData;
    Vorn::ScopedConnection _wayLeft;
};

} // namespace Game::GameWorld::Prisonable
