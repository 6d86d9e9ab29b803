/*
 * Presents several queues as one, with a visitor count of its own. Adding goes to the queue picked
 * by TryGetFreePoint; serving advances an index to the next queue and falls back to the others in
 * list order. A visitor let go by ToFree is counted out in OnMemberLeft, while the two Get
 * methods, which raise no VisitorLeft, lower the count themselves.
 */
#include "movement/Interactable/Queueable/QueueGroup.h"

#include "movement/Interactable/Queueable/Queue.h"

namespace Game::Interactable::Queueable {

void QueueGroup::SetQueues(std::vector<Queue*> queues) {
    // Works on the old list, so it must run before the list is replaced, or the former queues
    // would keep reporting here.
    Disconnect();
    _queues = std::move(queues);
    for (Queue* queue : _queues) {
        queue->Reached().Subscribe(this, &QueueGroup::OnMemberReached);
        queue->VisitorLeft().Subscribe(this, &QueueGroup::OnMemberLeft);
    }
}

void QueueGroup::Disconnect() {
    for (Queue* queue : _queues) {
        queue->Reached().Unsubscribe(this, &QueueGroup::OnMemberReached);
        queue->VisitorLeft().Unsubscribe(this, &QueueGroup::OnMemberLeft);
    }
}

// The member queues belong to the same room and go in the same destruction.
void QueueGroup::OnDestroy() {
    Disconnect();
    _queues.clear();
}

void QueueGroup::OnMemberLeft(Visitor& visitor) {
    SetVisitorCount(VisitorCount() - 1);
    FireVisitorLeft(visitor);
}

// The shortest queue with room; among equal counts the earliest. The search starts from the first
// queue that has room, so a full first queue never makes the group refuse a visitor it has room for.
Queue* QueueGroup::TryGetFreePoint() const {
    Queue* candidate = nullptr;
    for (Queue* queue : _queues) {
        // If the first queue is full with 3 and the others have room with 2 each, the second is
        // chosen: 2 < 2 is false, so the third does not displace it.
        if (queue->IsFree() && (candidate == nullptr || queue->VisitorCount() < candidate->VisitorCount())) {
            candidate = queue;
        }
    }
    return candidate;
}

bool QueueGroup::TryAddVisitor(Visitor& visitor) {
    Queue* queue = TryGetFreePoint();
    if (queue == nullptr || !queue->TryAddVisitor(visitor)) {
        return false;
    }
    SetVisitorCount(VisitorCount() + 1);
    return true;
}

bool QueueGroup::TryLoadVisitor(Visitor& visitor) {
    Queue* queue = TryGetFreePoint();
    if (queue == nullptr || !queue->TryLoadVisitor(visitor)) {
        return false;
    }
    SetVisitorCount(VisitorCount() + 1);
    return true;
}

// Runs before serving, so with three queues and the index at 0 the turns go 1, 2, 0.
void QueueGroup::AdvanceFreeIndex() {
    ++_freeIndex;
    if (_freeIndex >= static_cast<int>(_queues.size())) {
        _freeIndex = 0;
    }
}

bool QueueGroup::TryGetNextVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (_queues.empty()) {
        return false;
    }
    AdvanceFreeIndex();
    bool found = _queues[static_cast<std::size_t>(_freeIndex)]->TryGetNextVisitor(visitor);
    // An empty queue does not waste the turn: the others are asked from the first on, and the
    // index stays where it was.
    for (std::size_t i = 0; !found && i < _queues.size(); ++i) {
        found = _queues[i]->TryGetNextVisitor(visitor);
    }
    if (found) {
        SetVisitorCount(VisitorCount() - 1);
    }
    return found;
}

bool QueueGroup::ToFree() {
    if (_queues.empty()) {
        return false;
    }
    AdvanceFreeIndex();
    if (_queues[static_cast<std::size_t>(_freeIndex)]->ToFree()) {
        // The count is not touched here: the member's VisitorLeft reaches OnMemberLeft, and
        // lowering it again would count the visitor out twice.
        return true;
    }
    for (Queue* queue : _queues) {
        if (queue->ToFree()) {
            return true;
        }
    }
    return false;
}

bool QueueGroup::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    // Empties the earliest queue from its tail before turning to the next.
    for (Queue* queue : _queues) {
        if (queue->TryGetVisitor(visitor)) {
            SetVisitorCount(VisitorCount() - 1);
            return true;
        }
    }
    return false;
}

bool QueueGroup::IsFree() const {
    for (Queue* queue : _queues) {
        if (queue->IsFree()) {
            return true;
        }
    }
    return false;
}

int QueueGroup::GetFreePointCount() const {
    int count = 0;
    for (Queue* queue : _queues) {
        count += queue->GetFreePointCount();
    }
    return count;
}

} // namespace Game::Interactable::Queueable
