/*
 * Puts a queue in front of a wait area: arrivals try the queue first and fall back to the area.
 * Setup must have supplied both before any other call.
 */
#include "movement/Interactable/Wait/QueueWaitArea.h"

namespace Game::Interactable::Wait {

bool QueueWaitArea::IsFull() const {
    if (_queue->IsFree()) {
        return false;
    }
    return _waitArea->IsFull();
}

bool QueueWaitArea::TryAddVisitor(Visitor& visitor) {
    return _queue->TryAddVisitor(visitor) || _waitArea->TryAddVisitor(visitor);
}

bool QueueWaitArea::TryLoadVisitor(Visitor& visitor) {
    return _queue->TryLoadVisitor(visitor) || _waitArea->TryLoadVisitor(visitor);
}

bool QueueWaitArea::TryGetNextVisitor(Visitor*& visitor) {
    if (_queue->TryGetNextVisitor(visitor)) {
        Visitor* waiting = nullptr;
        // With 3 in a queue of 3 and 2 in the area, one call leaves 3 and 1.
        if (_queue->IsFree() && _waitArea->TryGetNextVisitor(waiting)) {
            _queue->TryAddVisitor(*waiting);
        }
        return true;
    }
    return _waitArea->TryGetNextVisitor(visitor);
}

bool QueueWaitArea::TryGetVisitor(Visitor*& visitor) {
    // The area is asked first here, so the queue loses its head only when the area has nobody to
    // give.
    return _waitArea->TryGetVisitor(visitor) || _queue->TryGetNextVisitor(visitor);
}

} // namespace Game::Interactable::Wait
