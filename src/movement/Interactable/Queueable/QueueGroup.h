#pragma once
// QueueGroup: several queues in front of one service, used as one queue. A visitor joins the shortest
// queue that has room (ties go to the earliest); the queues are served in turn.

#include "movement/Interactable/Queueable/QueueBehaviour.h"

#include <vector>

namespace Game::Interactable::Queueable {

class Queue;

class QueueGroup final : public QueueBehaviour {
public:
    void SetQueues(std::vector<Queue*> queues);
    const std::vector<Queue*>& Queues() const { return _queues; }

    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetNextVisitor(Visitor*& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    bool IsFree() const override;
    bool ToFree() override;
    int GetFreePointCount() const override;

    // The queue a visitor would join now, or nullptr when every queue is full.
    Queue* TryGetFreePoint() const;

protected:
    void OnDestroy() override;

private:
    void Disconnect();
    void AdvanceFreeIndex();
    void OnMemberReached() { FireReached(); }
    void OnMemberLeft(Visitor& visitor);

    std::vector<Queue*> _queues;
    int _freeIndex = 0; // the queue served last
};

} // namespace Game::Interactable::Queueable
