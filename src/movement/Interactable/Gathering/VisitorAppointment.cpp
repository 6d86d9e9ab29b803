#include "movement/Interactable/Gathering/VisitorAppointment.h"

#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

namespace Game::Interactable::Gathering {

// Move first, then listen: the Move ends (abandons) whatever walk ran before, and that must not reach
// this appointment. Stopped cannot come before the end of the frame, so nothing is missed.
void VisitorAppointment::Set(Visitor& visitor, Engine::Vector3 point) {
    _visitor = &visitor;
    auto& movement = visitor.Movement();
    movement.Move(point);
    _stopped = movement.Stopped().Subscribe([this](Visitor&) { Complete(); });
    // Someone else sent the visitor on without asking this appointment: it lets go silently, so the
    // visitor never counts in two places.
    _abandoned = movement.Abandoned().Subscribe([this](Visitor&) {
        _stopped.Disconnect();
        _abandoned.Disconnect();
        _abandonedEvent.Invoke(*this);
    });
}

void VisitorAppointment::Complete() {
    _stopped.Disconnect();
    _abandoned.Disconnect();
    if (_visitor != nullptr) {
        _visitor->Movement().Stop();
    }
    _completed.Invoke(*this);
}

void VisitorAppointment::Cancel(bool stop) {
    _stopped.Disconnect();
    _abandoned.Disconnect();
    if (stop && _visitor != nullptr) {
        _visitor->Movement().Stop();
    }
}

void VisitorAppointment::Clear() {
    _stopped.Disconnect();
    _abandoned.Disconnect();
    _completed.Clear();
    _abandonedEvent.Clear();
    _visitor = nullptr;
}

} // namespace Game::Interactable::Gathering
