#pragma once
// IQueue: a line of visitors served from its head (a queue or a group of queues).

#include "movement/Delegates/VisitorDelegates.h"

namespace Game::Interactable::Queueable {

using Visitor = Visitors::Common::Visitor;

class IQueue {
public:
    virtual ~IQueue() = default;
    // The head visitor stands at the head spot.
    virtual Vorn::Sink<>& Reached() = 0;
    // A visitor let go from the head by ToFree.
    virtual Delegates::VisitorSink& VisitorLeft() = 0;
    virtual Vorn::Sink<int>& VisitorCountValueChanged() = 0;
    virtual int VisitorCount() const = 0;
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    virtual bool TryLoadVisitor(Visitor& visitor) = 0;
    // Takes the head visitor and moves the line up; no VisitorLeft.
    virtual bool TryGetNextVisitor(Visitor*& visitor) = 0;
    // Takes the last visitor in the line (to empty a queue from the back).
    virtual bool TryGetVisitor(Visitor*& visitor) = 0;
    // The last spot is free.
    virtual bool IsFree() const = 0;
    // Lets the head visitor go through VisitorLeft and moves the line up; false when the head was empty.
    virtual bool ToFree() = 0;
    virtual int GetFreePointCount() const = 0;
};

} // namespace Game::Interactable::Queueable
