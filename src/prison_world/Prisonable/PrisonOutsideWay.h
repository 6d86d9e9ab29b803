#pragma once
// PrisonOutsideWay: where released prisoners leave: they walk to the outside point, then along the
// outside way, and are given back to the pool at its end.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "movement/Delegates/VisitorDelegates.h"

namespace Game::Interactable::Gathering {
class GatheringPlace;
}
namespace Game::Ways {
class Way;
}

namespace Game::GameWorld::Prisonable {

class PrisonOutsideWay final : public Engine::Behaviour {
public:
    // Scene data, before creation.
    void Setup(Interactable::Gathering::GatheringPlace* outsidePoint, Ways::Way* outsideWay) {
        _outsidePoint = outsidePoint;
        _outsideWay = outsideWay;
    }
    Interactable::Gathering::GatheringPlace* OutsidePoint() const { return _outsidePoint; }
    // Sends a released prisoner out.
    void Release(Visitors::Common::Visitor& visitor);

protected:
    void Awake() override;
    void OnDestroy() override {
        _pointLeft.Disconnect();
        _wayLeft.Disconnect();
    }

private:
    Interactable::Gathering::GatheringPlace* _outsidePoint = nullptr;
    Ways::Way* _outsideWay = nullptr;
    Vorn::ScopedConnection _pointLeft;
    Vorn::ScopedConnection _wayLeft;
};

} // namespace Game::GameWorld::Prisonable
