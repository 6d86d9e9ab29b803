#pragma once
// VisitorAppointment: one visitor on its way to a gathering spot. It completes when the visitor
// arrives, or earlier when its gathering place finds the visitor in its zone.
//
// Records are recycled through one free list shared by every appointment group (see
// VisitorAppointmentGroup). A record handed back keeps no listener of any kind: neither its own
// subscription to the visitor's walk nor its former group's, so a reused record reports only to its
// new owner.

#include "engine/core/Vector3.h"
#include "framework/Events/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Gathering {

using Visitor = Visitors::Common::Visitor;

class VisitorAppointment {
public:
    Vorn::Sink<VisitorAppointment&>& Completed() { return _completed; }
    Vorn::Sink<VisitorAppointment&>& Abandoned() { return _abandonedEvent; }
    Visitor* CurrentVisitor() const { return _visitor; }

    // Sends the visitor to the spot and waits for its arrival.
    void Set(Visitor& visitor, Engine::Vector3 point);
    // Stops the visitor where it is and reports the appointment as kept.
    void Complete();
    // Forgets the visitor without a report; the walk goes on (or stops, when stop is set).
    void Cancel(bool stop);
    // Drops every listener; used when the record goes back to the free list.
    void Clear();

    std::size_t CompletedListenerCount() const { return _completed.SubscriberCount(); }

private:
    Vorn::Event<VisitorAppointment&> _completed;
    Vorn::Event<VisitorAppointment&> _abandonedEvent;
    Visitor* _visitor = nullptr;
    Vorn::ScopedConnection _stopped;
    Vorn::ScopedConnection _abandoned;
};

} // namespace Game::Interactable::Gathering
