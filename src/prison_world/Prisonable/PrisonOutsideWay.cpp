/*
 * Chains two optional stages by events: a visitor leaving the outside point goes on to the outside
 * way, and one leaving that way is destroyed. A missing stage is skipped, so with neither present
 * the visitor is destroyed at once. Setup must come before Awake, which subscribes only to stages
 * already set.
 */
#include "prison_world/Prisonable/PrisonOutsideWay.h"

#include "movement/Interactable/Gathering/GatheringPlace.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Ways/Way.h"

namespace Game::GameWorld::Prisonable {

void PrisonOutsideWay::Awake() {
    if (_outsidePoint != nullptr) {
        _pointLeft = _outsidePoint->VisitorLeft().Subscribe([this](Visitors::Common::Visitor& v) {
            if (_outsideWay != nullptr) {
                _outsideWay->AddVisitor(v, nullptr);
            } else {
                v.Destroy();
            }
        });
    }
    if (_outsideWay != nullptr) {
        _wayLeft = _outsideWay->VisitorLeft().Subscribe([](Visitors::Common::Visitor& v) { v.Destroy(); });
    }
}

void PrisonOutsideWay::Release(Visitors::Common::Visitor& visitor) {
    if (_outsidePoint != nullptr) {
        _outsidePoint->TryAddVisitor(visitor);
    } else if (_outsideWay != nullptr) {
        _outsideWay->AddVisitor(visitor, nullptr);
    } else {
        visitor.Destroy();
    }
}

} // namespace Game::GameWorld::Prisonable
