#pragma once
// VisitorAppointmentGroup: the visitors on their way to one gathering spot, in order of arrival.
// A kept appointment hands its visitor on (VisitorLeft); TryGetVisitor takes the last one out
// silently. Records come from one free list shared by every group, which only grows to the largest
// number of appointments open at once.

#include "engine/core/Vector3.h"
#include "movement/Delegates/VisitorDelegates.h"

#include <cstddef>
#include <vector>

namespace Game::Interactable::Gathering {

class VisitorAppointment;
using Visitor = Visitors::Common::Visitor;

class VisitorAppointmentGroup {
public:
    VisitorAppointmentGroup() = default;
    ~VisitorAppointmentGroup(); // gives its open appointments back to the free list
    VisitorAppointmentGroup(const VisitorAppointmentGroup&) = delete;
    VisitorAppointmentGroup& operator=(const VisitorAppointmentGroup&) = delete;

    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }
    int VisitorCount() const { return _visitorCount; }

    void Add(Visitor& visitor, Engine::Vector3 point);
    bool TryGetVisitor(Visitor*& visitor);
    VisitorAppointment& GetByIndex(int index) {
        return *_visitorAppointments[static_cast<std::size_t>(index)];
    }
    const std::vector<VisitorAppointment*>& Appointments() const { return _visitorAppointments; }

    // The shared free list (diagnostics and tests).
    static std::size_t ReserveCount();
    static std::size_t RecordsMade();

private:
    void OnCompleted(VisitorAppointment& appointment);
    void OnAbandoned(VisitorAppointment& appointment);
    void Release(VisitorAppointment& appointment);

    Delegates::VisitorLeft _visitorLeft;
    int _visitorCount = 0;
    std::vector<VisitorAppointment*> _visitorAppointments;
};

} // namespace Game::Interactable::Gathering
