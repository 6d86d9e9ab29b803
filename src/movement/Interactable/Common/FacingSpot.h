#pragma once
// FacingSpot: one spot for one visitor at a time. A visitor sent here walks to the spot and turns to
// its facing; then the kind of spot takes over (OnFaced). Release lets the visitor go (stopping any
// walk or turn) and frees the spot. Busy fires only on a change. The base of gathering spots and
// queue spots.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Common {

class FacingSpot : public Engine::Behaviour {
public:
    using Visitor = Visitors::Common::Visitor;

    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    bool IsBusy() const { return _isBusy; }
    Visitor* CurrentVisitor() const { return _visitor; }

protected:
    // Takes the visitor and starts its walk here; false while the spot is busy.
    bool WalkHere(Visitor& visitor);
    // The visitor that stood or walked here, or nullptr when the spot was free.
    Visitor* Release();
    // The visitor stands at the spot, facing its way.
    virtual void OnFaced(Visitor& visitor) = 0;
    void SetIsBusy(bool isBusy);
    void OnDestroy() override;

    Visitor* _visitor = nullptr;

private:
    void OnStopped(Visitor& visitor);
    void OnTurned(Visitor& visitor);

    Vorn::Event<bool> _busyChanged;
    bool _isBusy = false;
    Vorn::ScopedConnection _stopped;
    Vorn::ScopedConnection _turned;
};

} // namespace Game::Interactable::Common
