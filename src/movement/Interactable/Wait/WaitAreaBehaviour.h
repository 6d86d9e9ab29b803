#pragma once
// WaitAreaBehaviour: what every wait area kind offers (a single area, a group of areas, a queue with
// an area behind it): visitors held until called, first in first out.

#include "engine/core/Behaviour.h"
#include "movement/Delegates/VisitorDelegates.h"

#include <vector>

namespace Game::Interactable::Wait {

using Visitor = Visitors::Common::Visitor;

class WaitAreaBehaviour : public Engine::Behaviour {
public:
    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }

    virtual bool IsFull() const = 0;
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    virtual bool TryLoadVisitor(Visitor& visitor) = 0;
    // The one who waited longest (or was sent first).
    virtual bool TryGetNextVisitor(Visitor*& visitor) = 0;
    virtual bool TryGetVisitor(Visitor*& visitor) = 0;

protected:
    void FireVisitorLeft(Visitor& visitor) { _visitorLeft.Invoke(visitor); }

private:
    Delegates::VisitorLeft _visitorLeft;
};

} // namespace Game::Interactable::Wait
