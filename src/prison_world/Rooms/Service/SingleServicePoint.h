#pragma once
// SingleServicePoint: one visitor at a time at one interaction point. The service starts when the
// visitor has arrived (the point's VisitorTakenAway) and releases it when the service timer completes;
// the point's own time releases it too unless the point has unlimited time (the shipped points do, so
// only the service timer lets a visitor go).
//
// A timer resumed from the save that completes with nobody at the point only clears the count and the
// busy flag. Taking the visitor out stops the service silently: nothing is paid.

#include "prison_world/Rooms/Service/ServicePoint.h"

namespace Game::Interactable::Common {
class InteractionPoint;
}

namespace Game::GameWorld::Rooms::Service {

class SingleServicePoint final : public ServicePoint {
public:
    // Scene data, before Init.
    void SetInteractionPoint(Interactable::Common::InteractionPoint* point) { _interactionPoint = point; }
    Interactable::Common::InteractionPoint* InteractionPoint() const { return _interactionPoint; }

    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    void Init(ServicePointState& state) override;
    int GetFreePlacesCount() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;

protected:
    void OnDestroy() override;

private:
    bool Accept(Visitor& visitor, bool load);
    void OnArrived(Visitor& visitor);
    void OnServiced();
    void OnPointLeft(Visitor& visitor);
    void Release(Visitor* visitor);

    Interactable::Common::InteractionPoint* _interactionPoint = nullptr;
    Delegates::VisitorLeft _visitorLeft;
    Vorn::ScopedConnection _serviced;
    Vorn::ScopedConnection _arrived;
    Vorn::ScopedConnection _pointLeft;
};

} // namespace Game::GameWorld::Rooms::Service
