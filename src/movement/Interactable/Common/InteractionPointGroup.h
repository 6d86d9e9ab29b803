#pragma once
// InteractionPointGroup: points used as one pool (the beds of a cell, the waiting spots of a wait
// room): a visitor sent here takes a random free point; loading at start takes the first free one.

#include "engine/core/Behaviour.h"
#include "movement/Interactable/Common/FixedInteractTime.h"
#include "movement/Interactable/Common/InteractionPoint.h"

#include <vector>

namespace Game::Interactable {

class InteractionPointGroup final : public Engine::Behaviour {
public:
    void SetPoints(std::vector<Common::InteractionPoint*> points) { _points = std::move(points); }
    const std::vector<Common::InteractionPoint*>& Points() const { return _points; }
    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }

    // Every point gets a fixed time of 10 seconds; their departures are re-fired as the group's.
    void Init();
    bool TryAddVisitor(Common::Visitor& visitor);
    bool TryLoadVisitor(Common::Visitor& visitor);
    bool TryGetVisitor(Common::Visitor*& visitor);

protected:
    void OnDestroy() override;

private:
    void OnPointLeft(Common::Visitor& visitor) { _visitorLeft.Invoke(visitor); }

    std::vector<Common::InteractionPoint*> _points;
    Delegates::VisitorLeft _visitorLeft;
    Common::FixedInteractTime _time{10.0};
    bool _initialized = false;
};

} // namespace Game::Interactable
