// Index (grep "\[SECTION\]"):
//   VisitorMoveToPoint
//   VisitorMoveToPointGroup

#include "movement/Ways/VisitorMoveToPoint.h"

#include "engine/core/GameObject.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace Game::Ways {

namespace {
// Owns every record ever made; the free list is first in, first out.
struct Reserve {
    // Each record sits behind its own unique_ptr, so its address stays fixed when this vector
    // grows. The raw pointers in Free and _inProgress, and the this captured in Listen, depend on
    // that.
    std::vector<std::unique_ptr<VisitorMoveToPoint>> All;
    std::deque<VisitorMoveToPoint*> Free;
};
Reserve& SharedReserve() {
    static Reserve reserve;
    return reserve;
}
} // namespace

// [SECTION] VisitorMoveToPoint
void VisitorMoveToPoint::Listen(Visitors::Common::Visitor& visitor, int index) {
    _visitor = &visitor;
    _index = index;
    auto& movement = visitor.Movement();
    _stopped = movement.Stopped().Subscribe([this](Visitors::Common::Visitor&) {
        // Both connections go before _completed fires, because the group's handler then releases
        // the record, which may be taken for another visitor during that same call.
        Disconnect();
        _completed.Invoke(*this);
    });
    _abandoned = movement.Abandoned().Subscribe([this](Visitors::Common::Visitor&) {
        Disconnect();
        // A step that no group has taken has a null _group, so there is nobody to tell.
        if (_group != nullptr) {
            _group->OnAbandoned(*this);
        }
    });
}

// Move first, then listen: the Move ends (abandons) whatever walk ran before, and that must not reach
// this step. Stopped cannot come before the end of the frame, so nothing is missed.
void VisitorMoveToPoint::Set(Visitors::Common::Visitor& visitor, const Engine::GameObject& point, int index) {
    visitor.Movement().Move(point.Position());
    Listen(visitor, index);
}

void VisitorMoveToPoint::Set(Visitors::Common::Visitor& visitor, const Engine::NavPath& path, int index) {
    visitor.Movement().Move(path);
    Listen(visitor, index);
}

void VisitorMoveToPoint::Disconnect() {
    _stopped.Disconnect();
    _abandoned.Disconnect();
}

void VisitorMoveToPoint::Clear() {
    _visitor = nullptr;
    _index = 0;
}

// [SECTION] VisitorMoveToPointGroup
std::size_t VisitorMoveToPointGroup::ReserveCount() {
    return SharedReserve().Free.size();
}
std::size_t VisitorMoveToPointGroup::RecordsMade() {
    return SharedReserve().All.size();
}

VisitorMoveToPointGroup::~VisitorMoveToPointGroup() {
    // Steps still walking are dropped without firing _visitorLeft. Their movement connections must
    // go as well, or a later stop would reach a record that is already free.
    auto steps = std::move(_inProgress);
    for (VisitorMoveToPoint* step : steps) {
        step->Disconnect();
        step->_completed.Unsubscribe(this, &VisitorMoveToPointGroup::OnCompleted);
        step->_group = nullptr;
        step->Clear();
        SharedReserve().Free.push_back(step);
    }
}

VisitorMoveToPoint& VisitorMoveToPointGroup::Take() {
    Reserve& reserve = SharedReserve();
    VisitorMoveToPoint* step = nullptr;
    if (reserve.Free.empty()) {
        reserve.All.push_back(std::make_unique<VisitorMoveToPoint>());
        step = reserve.All.back().get();
    } else {
        step = reserve.Free.front();
        reserve.Free.pop_front();
    }
    // The group and the _completed subscription set here are undone in Release or in the
    // destructor, so a record in the free list belongs to no group.
    step->_group = this;
    step->_completed.Subscribe(this, &VisitorMoveToPointGroup::OnCompleted);
    _inProgress.push_back(step);
    ++_visitorCount;
    return *step;
}

void VisitorMoveToPointGroup::Add(Visitors::Common::Visitor& visitor, const Engine::GameObject& point,
                                  int index) {
    // Take runs before the Move inside Set. If that Move abandons the visitor's earlier step, the
    // old record is released while the new one is already held, so the two cannot be the same
    // record.
    Take().Set(visitor, point, index);
}

void VisitorMoveToPointGroup::Add(Visitors::Common::Visitor& visitor, const Engine::NavPath& path,
                                  int index) {
    Take().Set(visitor, path, index);
}

// Expects the step's movement connections to be cut already; the Stopped and Abandoned handlers do
// so before they get here.
void VisitorMoveToPointGroup::Release(VisitorMoveToPoint& step) {
    step._completed.Unsubscribe(this, &VisitorMoveToPointGroup::OnCompleted);
    step._group = nullptr;
    step.Clear();
    std::erase(_inProgress, &step);
    SharedReserve().Free.push_back(&step);
    --_visitorCount;
}

void VisitorMoveToPointGroup::OnCompleted(VisitorMoveToPoint& step) {
    // Visitor and index are read first because Release clears them. Releasing before the Invoke
    // lets a handler add the visitor's next step at once: for a step with index 1, VisitorCount
    // has already dropped when the handler receives 1.
    Visitors::Common::Visitor& visitor = *step.Visitor();
    const int index = step.Index();
    Release(step);
    _visitorLeft.Invoke(visitor, index);
}

void VisitorMoveToPointGroup::OnAbandoned(VisitorMoveToPoint& step) {
    Release(step);
}

} // namespace Game::Ways
