#pragma once
// QueueServicePoint: serves the head of a queue (or of a group of queues). The service starts when a
// visitor reaches the head; when it completes the head leaves (through the output point, when there is
// one) and the line moves up. The point never makes its place busy.
//
// Taking a visitor out (a room emptied at a task change) takes from the output point first, then from
// the queue's tail; when the head itself is taken its service stops silently and nothing is paid.

#include "prison_world/Rooms/Service/ServicePoint.h"

namespace Game::Interactable::Queueable {
class QueueBehaviour;
}
namespace Game::Interactable::Gathering {
class GatheringPlace;
}

namespace Game::GameWorld::Rooms::Service {

class QueueServicePoint final : public ServicePoint {
public:
    // Scene data, before Init; the output point may be left out.
    void SetQueue(Interactable::Queueable::QueueBehaviour* queue) { _queue = queue; }
    void SetOutputPoint(Interactable::Gathering::GatheringPlace* outputPoint) { _outputPoint = outputPoint; }
    Interactable::Queueable::QueueBehaviour* Queue() const { return _queue; }
    Interactable::Gathering::GatheringPlace* OutputPoint() const { return _outputPoint; }

    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    void Init(ServicePointState& state) override;
    bool IsFree() const;
    int GetFreePlacesCount() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;

protected:
    void OnDestroy() override;

private:
    bool IsOpen() const;
    void OnReached();
    void OnServiced();
    void OnQueueLeft(Visitor& visitor);
    void OnQueueCountChanged(int count) { SetVisitorCount(count); }

    Interactable::Queueable::QueueBehaviour* _queue = nullptr;
    Interactable::Gathering::GatheringPlace* _outputPoint = nullptr;
    Delegates::VisitorLeft _visitorLeft;
    Vorn::ScopedConnection _serviced;
    Vorn::ScopedConnection _reached;
    Vorn::ScopedConnection _queueLeft;
    Vorn::ScopedConnection _queueCount;
    Vorn::ScopedConnection _outputLeft;
};

} // namespace Game::GameWorld::Rooms::Service
