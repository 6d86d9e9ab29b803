#pragma once
// WaitPlace: spots where visitors stand until taken out; a visitor sent here takes a random free spot.
// Busy when no spot is free.

#include "engine/core/Behaviour.h"
#include "framework/Collections/OccupiedGroupArray.h"
#include "movement/Interactable/Common/FixedInteractTime.h"
#include "movement/Interactable/Wait/WaitPoint.h"

#include <vector>

namespace Game::Interactable::Wait {

using Visitor = Visitors::Common::Visitor;

class WaitPlace final : public Engine::Behaviour {
public:
    void SetPoints(std::vector<WaitPoint*> points);
    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() { return _visitorTakenAway; }
    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    bool IsBusy() const { return _isBusy; }

    bool TryAddVisitor(Visitor& visitor);
    bool TryLoadVisitor(Visitor& visitor);
    bool TryGetVisitor(Visitor*& visitor);
    // Takes out the visitor of each spot in order.
    std::vector<Visitor*> GetVisitors();

protected:
    void OnDestroy() override;

private:
    void Disconnect();
    void OnPointLeft(Visitor& visitor) { _visitorLeft.Invoke(visitor); }
    void OnPointBusy(bool);

    std::vector<WaitPoint*> _points;
    Vorn::Common::Occupied::OccupiedGroupArray<WaitPoint> _occupiedGroupArray;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway; // never fired
    Vorn::Event<bool> _busyChanged;
    bool _isBusy = false;
    Common::FixedInteractTime _time{0.0};
};

} // namespace Game::Interactable::Wait
