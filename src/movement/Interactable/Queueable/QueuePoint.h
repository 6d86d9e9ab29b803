#pragma once
// QueuePoint: one spot of a queue. A visitor sent here walks to the spot and turns to its facing;
// Reached fires when it stands there. ToFree lets the visitor go (stopping any walk) and frees the spot.

#include "engine/core/Behaviour.h"
#include "movement/Delegates/VisitorDelegates.h"

namespace Game::Interactable::Queueable {

using Visitor = Visitors::Common::Visitor;

class QueuePoint : public Engine::Behaviour {
public:
    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    Vorn::Sink<>& Reached() { return _reached; }
    bool IsBusy() const { return _isBusy; }
    Visitor* CurrentVisitor() const { return _visitor; }

    virtual bool TryAddVisitor(Visitor& visitor);
    virtual bool TryLoadVisitor(Visitor& visitor);
    // The visitor that stood or walked here, or nullptr when the spot was free.
    virtual Visitor* ToFree();

protected:
    void SetIsBusy(bool isBusy);
    void FireReached() { _reached.Invoke(); }
    void OnDestroy() override;

    Visitor* _visitor = nullptr;

private:
    void OnStopped(Visitor& visitor);
    void OnTurned(Visitor& visitor);

    Vorn::Event<bool> _busyChanged;
    Vorn::Event<> _reached;
    bool _isBusy = false;
    Vorn::ScopedConnection _stopped;
    Vorn::ScopedConnection _turned;
};

} // namespace Game::Interactable::Queueable
