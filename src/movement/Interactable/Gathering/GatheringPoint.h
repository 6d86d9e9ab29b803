#pragma once
// GatheringPoint: one spot for one visitor; it walks there, turns to the spot's facing and is handed
// on (VisitorLeft), which frees the spot. The entry spot of rest points and rest queue spots.

#include "movement/Delegates/VisitorDelegates.h"
#include "movement/Interactable/Common/FacingSpot.h"

namespace Game::Interactable::Gathering {

using Visitor = Visitors::Common::Visitor;

class GatheringPoint final : public Common::FacingSpot {
public:
    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() { return _visitorTakenAway; }

    bool TryAddVisitor(Visitor& visitor) { return WalkHere(visitor); }
    bool TryGetVisitor(Visitor*& visitor);

protected:
    void OnFaced(Visitor& visitor) override;

private:
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway; // never fired
};

} // namespace Game::Interactable::Gathering
