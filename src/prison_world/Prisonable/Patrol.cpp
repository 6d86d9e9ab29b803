/*
 * Puts the listed guards on one way at their own points and adds a guard again as soon as the way
 * reports that it left. Start does nothing without a way; it subscribes before adding guards, so
 * even an early leaver is heard.
 */
#include "prison_world/Prisonable/Patrol.h"

#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"
#include "movement/Ways/Way.h"

namespace Game::GameWorld::Prisonable {

void Patrol::Start() {
    if (_advancedWay == nullptr) {
        return;
    }
    _wayLeft = _advancedWay->VisitorLeft().Subscribe([this](Visitors::Common::Visitor& v) { OnLeft(v); });
    for (const PatrolData& data : _visitorsData) {
        if (data.Visitor == nullptr) {
            continue;
        }
        const Engine::GameObject& start = _advancedWay->GetPoint(data.StartPoint);
        data.Visitor->Movement().SetPosition(start, true);
        _advancedWay->AddVisitor(*data.Visitor, &start);
    }
}

void Patrol::OnLeft(Visitors::Common::Visitor& visitor) {
    // Visitors outside this list are ignored.
    for (const PatrolData& data : _visitorsData) {
        if (data.Visitor == &visitor) {
            _advancedWay->AddVisitor(visitor, nullptr);
            return;
        }
    }
}

} // namespace Game::GameWorld::Prisonable
