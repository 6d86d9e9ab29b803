/*
 * Sends visitors to one target through a group of appointments and reports departures and count
 * changes. The group's departures are passed on while the place is enabled; CompleteInside ends
 * the appointments of visitors that the derived class's IsInside accepts.
 */
#include "movement/Interactable/Gathering/LimitedGatheringPlace.h"

#include "movement/Interactable/Gathering/VisitorAppointment.h"
#include "movement/Visitors/Visitor.h"

namespace Game::Interactable::Gathering {

// Falls back to the place's own position when no target point is set.
Engine::Vector3 LimitedGatheringPlace::TargetPosition() const {
    return _targetPoint != nullptr ? _targetPoint->Position() : GetGameObject().Position();
}

void LimitedGatheringPlace::OnEnable() {
    // The flag keeps a repeated enable from subscribing twice, which would fire each departure
    // twice.
    if (!_listening) {
        _visitorAppointmentGroup.VisitorLeft().Subscribe(this, &LimitedGatheringPlace::OnGroupLeft);
        _listening = true;
    }
}

void LimitedGatheringPlace::OnDisable() {
    if (_listening) {
        _visitorAppointmentGroup.VisitorLeft().Unsubscribe(this, &LimitedGatheringPlace::OnGroupLeft);
        _listening = false;
    }
}

void LimitedGatheringPlace::OnGroupLeft(Visitor& visitor) {
    FireVisitorLeft(visitor);
    FireCountChanged();
}

bool LimitedGatheringPlace::TryAddVisitor(Visitor& visitor) {
    _visitorAppointmentGroup.Add(visitor, TargetPosition());
    FireCountChanged();
    return true;
}

bool LimitedGatheringPlace::TryGetVisitor(Visitor*& visitor) {
    if (!_visitorAppointmentGroup.TryGetVisitor(visitor)) {
        return false;
    }
    FireCountChanged();
    return true;
}

std::vector<Visitor*> LimitedGatheringPlace::GetVisitors() {
    std::vector<Visitor*> visitors;
    // An empty group returns early without a count event; otherwise one event follows the whole
    // batch, so taking out three visitors fires it once here, not three times.
    if (_visitorAppointmentGroup.VisitorCount() == 0) {
        return visitors;
    }
    Visitor* visitor = nullptr;
    while (_visitorAppointmentGroup.TryGetVisitor(visitor)) {
        visitors.push_back(visitor);
    }
    FireCountChanged();
    return visitors;
}

void LimitedGatheringPlace::CompleteInside() {
    // The count taken at the start caps the completions: with 3 visitors at most 3 are completed,
    // even if listeners add more meanwhile.
    const int rounds = _visitorAppointmentGroup.VisitorCount();
    for (int round = 0; round < rounds; ++round) {
        VisitorAppointment* found = nullptr;
        for (VisitorAppointment* appointment : _visitorAppointmentGroup.Appointments()) {
            Visitor* visitor = appointment->CurrentVisitor();
            if (visitor != nullptr && IsInside(visitor->GetGameObject().Position())) {
                found = appointment;
                // Leaves the loop before completing, since Complete may change the list being
                // walked; the next round searches from the start again.
                break;
            }
        }
        if (found == nullptr) {
            return;
        }
        found->Complete();
    }
}

std::vector<Visitor*> LimitedGatheringPlace::Visitors() const {
    std::vector<Visitor*> visitors;
    for (const VisitorAppointment* appointment : _visitorAppointmentGroup.Appointments()) {
        visitors.push_back(appointment->CurrentVisitor());
    }
    return visitors;
}

} // namespace Game::Interactable::Gathering
