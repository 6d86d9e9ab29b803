#pragma once
// QueueBehaviour: the scene component every queue kind derives from; keeps the events and the count.

#include "engine/core/Behaviour.h"
#include "movement/Interactable/Queueable/IQueue.h"

namespace Game::Interactable::Queueable {

class QueueBehaviour : public Engine::Behaviour, public IQueue {
public:
    Vorn::Sink<>& Reached() override { return _reached; }
    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Vorn::Sink<int>& VisitorCountValueChanged() override { return _visitorCountChanged; }
    int VisitorCount() const override { return _visitorCount; }

protected:
    // Always fires, also when the count is unchanged.
    void SetVisitorCount(int count) {
        _visitorCount = count;
        _visitorCountChanged.Invoke(count);
    }
    void FireReached() { _reached.Invoke(); }
    void FireVisitorLeft(Visitor& visitor) { _visitorLeft.Invoke(visitor); }

private:
    Vorn::Event<> _reached;
    Delegates::VisitorLeft _visitorLeft;
    Vorn::Event<int> _visitorCountChanged;
    int _visitorCount = 0;
};

} // namespace Game::Interactable::Queueable
