/*
 * Keeps visitors packed towards the head of a row of spots. Joining fills the first free spot, and
 * both ways of serving the head go through MoveUp, which shifts the rest forward. Each visitor
 * gained or lost changes the count by one, and GetFreePointCount relies on that.
 */
#include "movement/Interactable/Queueable/Queue.h"

namespace Game::Interactable::Queueable {

void Queue::SetPoints(std::vector<QueuePoint*> points) {
    // The old head is let go first, or its arrivals would still be reported as this queue's.
    if (_headQueuePoint != nullptr) {
        _headQueuePoint->Reached().Unsubscribe(this, &Queue::OnHeadReached);
    }
    _points = std::move(points);
    _headQueuePoint = _points.empty() ? nullptr : _points.front();
    if (_headQueuePoint != nullptr) {
        _headQueuePoint->Reached().Subscribe(this, &Queue::OnHeadReached);
    }
}

// The spots are children of the queue's room and go in the same destruction.
void Queue::OnDestroy() {
    if (_headQueuePoint != nullptr) {
        _headQueuePoint->Reached().Unsubscribe(this, &Queue::OnHeadReached);
        _headQueuePoint = nullptr;
    }
}

bool Queue::TryAddVisitor(Visitor& visitor) {
    for (QueuePoint* point : _points) {
        if (!point->IsBusy()) {
            if (point->TryAddVisitor(visitor)) {
                SetVisitorCount(VisitorCount() + 1);
                return true;
            }
            // No later spot is tried after a refusal, as that would leave a hole in the line.
            return false;
        }
    }
    return false;
}

bool Queue::TryLoadVisitor(Visitor& visitor) {
    for (QueuePoint* point : _points) {
        if (!point->IsBusy()) {
            if (point->TryLoadVisitor(visitor)) {
                SetVisitorCount(VisitorCount() + 1);
                return true;
            }
            return false;
        }
    }
    return false;
}

// With spots 0, 1 and 2 taken, the visitor at 0 is returned, 1 moves to 0 and 2 to 1. Callers
// adjust the count.
Visitor* Queue::MoveUp() {
    if (_points.empty()) {
        return nullptr;
    }
    Visitor* taken = _points[0]->IsBusy() ? _points[0]->ToFree() : nullptr;
    std::size_t free = 0;
    for (std::size_t k = 1; k < _points.size(); ++k) {
        if (_points[k]->IsBusy()) {
            Visitor* waiting = _points[k]->ToFree();
            if (waiting != nullptr) {
                // The target is already empty: free stays below k, and the spots from free up to k
                // have been vacated.
                _points[free]->TryAddVisitor(*waiting);
                ++free;
            }
        }
    }
    return taken;
}

bool Queue::TryGetNextVisitor(Visitor*& visitor) {
    visitor = MoveUp();
    if (visitor == nullptr) {
        return false;
    }
    SetVisitorCount(VisitorCount() - 1);
    return true;
}

bool Queue::ToFree() {
    Visitor* visitor = MoveUp();
    if (visitor == nullptr) {
        return false;
    }
    // Lowered first, so VisitorLeft handlers see the line without this visitor.
    SetVisitorCount(VisitorCount() - 1);
    FireVisitorLeft(*visitor);
    return true;
}

bool Queue::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        if ((*it)->IsBusy()) {
            visitor = (*it)->ToFree();
            break;
        }
    }
    if (visitor == nullptr) {
        return false;
    }
    SetVisitorCount(VisitorCount() - 1);
    return true;
}

bool Queue::IsFree() const {
    // Without holes, a free last spot means there is room; a queue with no spots is never free.
    return !_points.empty() && !_points.back()->IsBusy();
}

int Queue::GetFreePointCount() const {
    return static_cast<int>(_points.size()) - VisitorCount();
}

} // namespace Game::Interactable::Queueable
