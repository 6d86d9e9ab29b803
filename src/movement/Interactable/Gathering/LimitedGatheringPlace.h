#pragma once
// LimitedGatheringPlace: visitors walk to one target spot and are handed on when they arrive, in
// order of arrival. No capacity limit. The circle and square kinds hand them on earlier, as soon as a
// ticker tick finds them in their zone.

#include "engine/core/GameObject.h"
#include "movement/Interactable/Gathering/GatheringPlace.h"
#include "movement/Interactable/Gathering/VisitorAppointmentGroup.h"

namespace Game::Interactable::Gathering {

class LimitedGatheringPlace : public GatheringPlace {
public:
    void SetTargetPoint(const Engine::GameObject* targetPoint) { _targetPoint = targetPoint; }
    const Engine::GameObject* TargetPoint() const { return _targetPoint; }

    int VisitorCount() const override { return _visitorAppointmentGroup.VisitorCount(); }
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    std::vector<Visitor*> GetVisitors() override;
    std::vector<Visitor*> Visitors() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Vector3 TargetPosition() const;
    // The zone test of the circle and square kinds; the plain kind has no zone.
    virtual bool IsInside(Engine::Vector3) const { return false; }
    // Completes every appointment whose visitor stands in the zone (each hands its visitor on). A
    // handler may take visitors out or send new ones; each round looks afresh, and no more rounds run
    // than there were appointments, so a visitor sent straight back is not handed on twice in a tick.
    void CompleteInside();

    VisitorAppointmentGroup _visitorAppointmentGroup;

private:
    void OnGroupLeft(Visitor& visitor);
    const Engine::GameObject* _targetPoint = nullptr;
    bool _listening = false;
};

} // namespace Game::Interactable::Gathering
