#pragma once
// QueueWaitArea: a queue with an overflow area behind it. Visitors join the queue while it has room,
// else the area; each call from the queue's head brings the one who waited longest in the area to the
// queue's tail.

#include "movement/Interactable/Queueable/IQueue.h"
#include "movement/Interactable/Wait/WaitAreaBehaviour.h"

namespace Game::Interactable::Wait {

class QueueWaitArea final : public WaitAreaBehaviour {
public:
    void Setup(Queueable::IQueue* queue, WaitAreaBehaviour* waitArea) {
        _queue = queue;
        _waitArea = waitArea;
    }
    Queueable::IQueue* Queue() const { return _queue; }
    WaitAreaBehaviour* Area() const { return _waitArea; }

    bool IsFull() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetNextVisitor(Visitor*& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;

private:
    Queueable::IQueue* _queue = nullptr;
    WaitAreaBehaviour* _waitArea = nullptr;
};

} // namespace Game::Interactable::Wait
