#pragma once
// GatheringPlace: where visitors walk to a spot or into a zone and are then handed on (VisitorLeft):
// room entrances, the gathering spot of a service group, the exit of released prisoners. A gathering
// place never refuses a visitor.

#include "engine/core/Behaviour.h"
#include "movement/Delegates/VisitorDelegates.h"

#include <vector>

namespace Game::Interactable::Gathering {

using Visitor = Visitors::Common::Visitor;

class GatheringPlace : public Engine::Behaviour {
public:
    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() { return _visitorTakenAway; }
    Vorn::Sink<int>& VisitorCountValueChanged() { return _visitorCountChanged; }

    virtual int VisitorCount() const = 0;
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    virtual bool TryGetVisitor(Visitor*& visitor) = 0;
    // Takes every visitor out (the last arrived first) and gives them.
    virtual std::vector<Visitor*> GetVisitors() = 0;
    // The visitors on their way here, in order of arrival (the debug overlay shows them).
    virtual std::vector<Visitor*> Visitors() const = 0;

protected:
    void FireVisitorLeft(Visitor& visitor) { _visitorLeft.Invoke(visitor); }
    void FireCountChanged() { _visitorCountChanged.Invoke(VisitorCount()); }

private:
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway; // never fired
    Vorn::Event<int> _visitorCountChanged;
};

} // namespace Game::Interactable::Gathering
