#pragma once
// ServicePoint: one spot of a service place where one visitor (SingleServicePoint) or the head of a
// queue (QueueServicePoint) is served. The timing and the payment live in the point's state: the
// scene side moves the visitor there, starts the service when it has arrived and hands it on when the
// service timer completes.
//
// Supports: the id of its point state, the busy flag (event on a change), the visitor count mirrored
// into the point state, the point's service timer for the timer display and the tap that speeds it up
// (an idle timer stands in until the point is bound), Initialized once the state is bound.
// Does not support: a second Init.

#include "framework/Events/Event.h"
#include "framework/Timers/ITemporary.h"
#include "framework/Timers/ProgressTimer.h"
#include "movement/Visitors/IVisitorAdditive.h"

#include <vector>

namespace Game::Core::World::Rooms::Service {
class ServicePointState;
}

namespace Game::GameWorld::Rooms::Service {

using Visitor = Visitors::Common::Visitor;
using ServicePointState = Core::World::Rooms::Service::ServicePointState;

class ServicePoint : public Vorn::Time::Timer::TemporaryBehaviour, public Visitors::IVisitorAdditive {
public:
    void SetId(int id) { _id = id; }
    int Id() const { return _id; }

    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    Vorn::Sink<>& VisitorCountValueChanged() { return _visitorCountChanged; }
    Vorn::Sink<>& Initialized() { return _initialized; }
    bool IsBusy() const { return _isBusy; }
    int VisitorCount() const { return _visitorCount; }
    ServicePointState* State() const { return _state; }

    // The point state's service timer; an idle one while the point is not bound.
    Vorn::Time::Timer::ITimer& Timer() override;
    // A visitor never reported by a point (the point's VisitorTakenAway is never fired).
    Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }

    virtual void Init(ServicePointState& state) = 0;
    virtual int GetFreePlacesCount() const = 0;

protected:
    void SetIsBusy(bool isBusy);
    // Also writes the point state's count, then fires VisitorCountValueChanged.
    void SetVisitorCount(int count);
    void BindState(ServicePointState& state) { _state = &state; }
    // Each kind ends its Init with this, so the timer display binds to the state's timer.
    void FireInitialized() { _initialized.Invoke(); }

    ServicePointState* _state = nullptr;

private:
    int _id = 0;
    bool _isBusy = false;
    int _visitorCount = 0;
    Vorn::Event<bool> _busyChanged;
    Vorn::Event<> _visitorCountChanged;
    Vorn::Event<> _initialized;
    Delegates::VisitorTakenAway _visitorTakenAway;
    Vorn::Time::Timer::ProgressTimer _idleTimer;
};

} // namespace Game::GameWorld::Rooms::Service
