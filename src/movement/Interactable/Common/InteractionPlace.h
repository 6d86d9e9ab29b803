#pragma once
// InteractionPlace: a set of points offered as one unit (a bench with several seats, a row of
// showers), opened and closed as a whole. PlaceCount is what the place counts for in room capacity.

#include "engine/core/Behaviour.h"
#include "framework/Collections/Occupied.h"
#include "movement/Interactable/Common/InteractionPoint.h"

namespace Game::Interactable::Common {

class InteractionPlace : public Engine::Behaviour,
                         public Visitors::IVisitorAdditive,
                         public Vorn::Common::Occupied::IOccupied {
public:
    int PlaceCount() const { return _placeCount; }
    void SetPlaceCount(int placeCount) { _placeCount = placeCount; }

    Vorn::Sink<bool>& OpenChanged() override { return _openChanged; }
    Vorn::Sink<bool>& BusyChanged() override { return _busyChanged; }
    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    bool IsOpen() const override { return _isOpen; }
    bool IsBusy() const override { return _isBusy; }
    virtual void SetIsOpen(bool isOpen);

    // The time value stays the caller's and must outlive the place.
    virtual void Init(const InteractTimeValue& interactionTime) = 0;

protected:
    void SetIsBusy(bool isBusy);
    void OnVisitorLeft(Visitor& visitor) { _visitorLeft.Invoke(visitor); }
    void OnVisitorTakenAway(Visitor& visitor) { _visitorTakenAway.Invoke(visitor); }

private:
    int _placeCount = 1;
    Vorn::Event<bool> _openChanged;
    Vorn::Event<bool> _busyChanged;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    bool _isOpen = false;
    bool _isBusy = false;
};

} // namespace Game::Interactable::Common
