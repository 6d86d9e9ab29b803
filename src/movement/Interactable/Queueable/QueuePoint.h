#pragma once
// QueuePoint: one spot of a queue. A visitor sent here walks to the spot and turns to its facing;
// Reached fires when it stands there. ToFree lets the visitor go (stopping any walk) and frees the spot.

#include "movement/Interactable/Common/FacingSpot.h"

namespace Game::Interactable::Queueable {

using Visitor = Visitors::Common::Visitor;

class QueuePoint : public Common::FacingSpot {
public:
    Vorn::Sink<>& Reached() { return _reached; }

    virtual bool TryAddVisitor(Visitor& visitor) { return WalkHere(visitor); }
    virtual bool TryLoadVisitor(Visitor& visitor);
    // The visitor that stood or walked here, or nullptr when the spot was free.
    virtual Visitor* ToFree() { return Release(); }

protected:
    void FireReached() { _reached.Invoke(); }
    void OnFaced(Visitor&) override { FireReached(); }

private:
    Vorn::Event<> _reached;
};

} // namespace Game::Interactable::Queueable
