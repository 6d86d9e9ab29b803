/*
 * Tracks visitors walking to a spot, using appointment records borrowed from one pool that all
 * groups share. Add takes a record and listens to it; a kept, abandoned or withdrawn appointment
 * goes back through Release, which also lowers the count.
 */
#include "movement/Interactable/Gathering/VisitorAppointmentGroup.h"

#include "movement/Interactable/Gathering/VisitorAppointment.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace Game::Interactable::Gathering {

namespace {
// Owns every record ever made; the free list is first in, first out.
struct Reserve {
    // Held by pointer, so a record keeps its address when the vector grows.
    std::vector<std::unique_ptr<VisitorAppointment>> All;
    std::deque<VisitorAppointment*> Free;
};
Reserve& SharedReserve() {
    static Reserve reserve;
    return reserve;
}
} // namespace

std::size_t VisitorAppointmentGroup::ReserveCount() {
    return SharedReserve().Free.size();
}
std::size_t VisitorAppointmentGroup::RecordsMade() {
    return SharedReserve().All.size();
}

VisitorAppointmentGroup::~VisitorAppointmentGroup() {
    // Open visitors walk on and no VisitorLeft is raised; the records stay alive in the pool.
    auto appointments = std::move(_visitorAppointments);
    for (VisitorAppointment* appointment : appointments) {
        appointment->Cancel(false);
        appointment->Clear();
        SharedReserve().Free.push_back(appointment);
    }
}

void VisitorAppointmentGroup::Add(Visitor& visitor, Engine::Vector3 point) {
    Reserve& reserve = SharedReserve();
    VisitorAppointment* appointment = nullptr;
    if (reserve.Free.empty()) {
        reserve.All.push_back(std::make_unique<VisitorAppointment>());
        appointment = reserve.All.back().get();
    } else {
        appointment = reserve.Free.front();
        // Off the free list before Set, whose Move may end another appointment and push that
        // record onto the same list.
        reserve.Free.pop_front();
    }
    appointment->Set(visitor, point);
    appointment->Completed().Subscribe(this, &VisitorAppointmentGroup::OnCompleted);
    appointment->Abandoned().Subscribe(this, &VisitorAppointmentGroup::OnAbandoned);
    _visitorAppointments.push_back(appointment);
    ++_visitorCount;
}

void VisitorAppointmentGroup::Release(VisitorAppointment& appointment) {
    std::erase(_visitorAppointments, &appointment);
    appointment.Clear();
    SharedReserve().Free.push_back(&appointment);
    --_visitorCount;
}

void VisitorAppointmentGroup::OnCompleted(VisitorAppointment& appointment) {
    // Read before Release, because Clear resets the record's visitor to null.
    Visitor* visitor = appointment.CurrentVisitor();
    Release(appointment);
    if (visitor != nullptr) {
        // Raised last, so handlers find the visitor already gone from the list and the count.
        _visitorLeft.Invoke(*visitor);
    }
}

void VisitorAppointmentGroup::OnAbandoned(VisitorAppointment& appointment) {
    Release(appointment);
}

bool VisitorAppointmentGroup::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (_visitorAppointments.empty()) {
        return false;
    }
    VisitorAppointment& last = *_visitorAppointments.back();
    visitor = last.CurrentVisitor();
    // Must precede Release: once Clear has run, the record no longer knows which visitor to stop.
    last.Cancel(true);
    Release(last);
    return visitor != nullptr;
}

} // namespace Game::Interactable::Gathering
