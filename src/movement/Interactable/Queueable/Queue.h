#pragma once
// Queue: a line of queue spots, the head first, that never has holes: visitors join at the first free
// spot and leave at the head (or, when a room is emptied, at the tail); when the head is served the
// others each move up to the lowest free spot, keeping their order.

#include "movement/Interactable/Queueable/QueueBehaviour.h"
#include "movement/Interactable/Queueable/QueuePoint.h"

#include <vector>

namespace Game::Interactable::Queueable {

class Queue final : public QueueBehaviour {
public:
    // Index 0 is the head; its Reached is the queue's.
    void SetPoints(std::vector<QueuePoint*> points);
    const std::vector<QueuePoint*>& Points() const { return _points; }

    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetNextVisitor(Visitor*& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    bool IsFree() const override;
    bool ToFree() override;
    int GetFreePointCount() const override;

protected:
    void OnDestroy() override;

private:
    Visitor* MoveUp();
    void OnHeadReached() { FireReached(); }

    std::vector<QueuePoint*> _points;
    QueuePoint* _headQueuePoint = nullptr;
};

} // namespace Game::Interactable::Queueable
