#pragma once
// InteractionPoint: one spot for one visitor, which walks there, uses it and leaves (beds, benches,
// counters, standing spots). The kinds are in Inspection/, Rest/ and Wait/.
//
// Open and busy fire only on a change. Busy is set when the visitor is sent (reserved), before it
// arrives. VisitorTakenAway marks the start of the use; VisitorLeft hands the visitor on.

#include "engine/core/Behaviour.h"
#include "framework/Collections/Occupied.h"
#include "framework/Values/IValue.h"
#include "movement/Visitors/IVisitorAdditive.h"

namespace Game::Interactable::Common {

using Visitor = Visitors::Common::Visitor;
using InteractTimeValue = Vorn::Common::Values::IValue<double>; // seconds

class InteractionPoint : public Engine::Behaviour,
                         public Visitors::IVisitorAdditive,
                         public Vorn::Common::Occupied::IOccupied {
public:
    Vorn::Sink<bool>& OpenChanged() override { return _openChanged; }
    Vorn::Sink<bool>& BusyChanged() override { return _busyChanged; }
    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    bool IsOpen() const override { return _isOpen; }
    bool IsBusy() const override { return _isBusy; }
    void SetIsOpen(bool isOpen);
    Visitor* CurrentVisitor() const { return _visitor; }

    // The time value stays the caller's and must outlive the point.
    virtual void Init(const InteractTimeValue& interactTime) = 0;

protected:
    void SetIsBusy(bool isBusy);
    // Clears the visitor, frees the point, then hands the former visitor on.
    void OnVisitorLeft();
    void OnVisitorTakenAway();

    Visitor* _visitor = nullptr;

private:
    Vorn::Event<bool> _openChanged;
    Vorn::Event<bool> _busyChanged;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    bool _isOpen = false;
    bool _isBusy = false;
};

} // namespace Game::Interactable::Common
