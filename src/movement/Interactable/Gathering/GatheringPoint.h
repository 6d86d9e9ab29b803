#pragma once
// GatheringPoint: one spot for one visitor; it walks there, turns to the spot's facing and is handed
// on (VisitorLeft), which frees the spot. The entry spot of rest points and rest queue spots.

#include "engine/core/Behaviour.h"
#include "movement/Delegates/VisitorDelegates.h"

namespace Game::Interactable::Gathering {

using Visitor = Visitors::Common::Visitor;

class GatheringPoint final : public Engine::Behaviour {
public:
    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() { return _visitorTakenAway; }
    bool IsBusy() const { return _isBusy; }
    Visitor* CurrentVisitor() const { return _visitor; }

    bool TryAddVisitor(Visitor& visitor);
    bool TryGetVisitor(Visitor*& visitor);

protected:
    void OnDestroy() override;

private:
    void SetIsBusy(bool isBusy);
    void OnStopped(Visitor& visitor);
    void OnTurned(Visitor& visitor);

    Vorn::Event<bool> _busyChanged;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway; // never fired
    bool _isBusy = false;
    Visitor* _visitor = nullptr;
    Vorn::ScopedConnection _stopped;
    Vorn::ScopedConnection _turned;
};

} // namespace Game::Interactable::Gathering
