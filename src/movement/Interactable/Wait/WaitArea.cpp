/*
 * Keeps waiting visitors as records in a deque, the earliest sent at the front. Adding sends the
 * visitor walking to a random spot and starts its clock on arrival; loading places it there and
 * starts the clock at once. Calls take the front record even if its visitor is still walking, and
 * the tick releases the front when its time is up. Records come from a list shared by all areas
 * and return to it when a visitor goes, so a record must not be read after Recycle.
 */
#include "movement/Interactable/Wait/WaitArea.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

#include <algorithm>
#include <memory>

namespace Game::Interactable::Wait {

namespace {
// All owns the records and never shrinks; Free lists those not in use. Each record has its own
// allocation, so growth of All leaves the pointers held by areas and callbacks valid.
struct Reserve {
    std::vector<std::unique_ptr<VisitorInWaitArea>> All;
    std::vector<VisitorInWaitArea*> Free;
};
Reserve& SharedReserve() {
    static Reserve reserve;
    return reserve;
}
void Recycle(VisitorInWaitArea* record) {
    // Clearing also drops the Stopped subscription, so the former visitor's arrival cannot write
    // into a record that now serves another.
    record->Clear();
    SharedReserve().Free.push_back(record);
}
} // namespace

std::size_t WaitArea::ReserveCount() {
    return SharedReserve().Free.size();
}
std::size_t WaitArea::RecordsMade() {
    return SharedReserve().All.size();
}

void WaitArea::SetArea(Engine::Vector3 topLeft, Engine::Vector3 bottomRight, float rotation) {
    _topLeft = topLeft;
    _bottomRight = bottomRight;
    _rotation = rotation;
}

void WaitArea::SetWaitingTime(bool isInfinityWaitingTime, float waitingTimeInSeconds) {
    _isInfinityWaitingTime = isInfinityWaitingTime;
    _waitingTimeInSeconds = waitingTimeInSeconds;
}

void WaitArea::SetPlaceCount(int placeCount) {
    _placeCount = placeCount;
    _isInfinityPlaces = placeCount == -1;
}

void WaitArea::Awake() {
    _ticker.Connect([this] { OnTick(); });
}

void WaitArea::OnDestroy() {
    _ticker.Disconnect();
    auto records = std::move(_waitAreaVisitors);
    for (VisitorInWaitArea* record : records) {
        Recycle(record);
    }
}

std::vector<Visitor*> WaitArea::Visitors() const {
    std::vector<Visitor*> visitors;
    for (const VisitorInWaitArea* record : _waitAreaVisitors) {
        visitors.push_back(record->Visitor);
    }
    return visitors;
}

bool WaitArea::IsFull() const {
    // With a place count of 2, sizes 0, 1 and 2 still admit a visitor and size 3 is full; a count
    // of 0 admits one.
    return !_isInfinityPlaces && static_cast<int>(_waitAreaVisitors.size()) > _placeCount;
}

Engine::Vector3 WaitArea::RandomSpot() const {
    auto between = [](float a, float b) {
        // Ordering the ends lets the corners come either way round: 5 and -2 give the range -2 to
        // 5.
        return Engine::Random::Game().Range(std::min(a, b), std::max(a, b));
    };
    const float x = between(_bottomRight.x, _topLeft.x);
    const float z = between(_bottomRight.z, _topLeft.z);
    return {x, 0.0f, z};
}

VisitorInWaitArea& WaitArea::Take(Visitor& visitor) {
    Reserve& reserve = SharedReserve();
    VisitorInWaitArea* record = nullptr;
    if (reserve.Free.empty()) {
        reserve.All.push_back(std::make_unique<VisitorInWaitArea>());
        record = reserve.All.back().get();
    } else {
        record = reserve.Free.back();
        reserve.Free.pop_back();
    }
    record->Visitor = &visitor;
    record->Rotate = _rotation;
    _waitAreaVisitors.push_back(record);
    return *record;
}

bool WaitArea::TryAddVisitor(Visitor& visitor) {
    if (IsFull()) {
        return false;
    }
    VisitorInWaitArea& record = Take(visitor);
    auto& movement = visitor.Movement();
    movement.Move(RandomSpot());
    // Subscribed after Move, so a stop raised inside Move itself is not taken for the arrival. The
    // handler disconnects itself, so later stops do not restart the clock.
    record.Stopped = movement.Stopped().Subscribe([&record](Visitor& v) {
        record.Stopped.Disconnect();
        v.Movement().Rotate(record.Rotate);
        record.IsWaiting = true;
        record.StartWaitTime = Engine::Time::RealtimeSinceStartup();
    });
    return true;
}

bool WaitArea::TryLoadVisitor(Visitor& visitor) {
    if (IsFull()) {
        return false;
    }
    VisitorInWaitArea& record = Take(visitor);
    visitor.Movement().SetPosition(RandomSpot(), record.Rotate, true);
    record.IsWaiting = true;
    record.StartWaitTime = Engine::Time::RealtimeSinceStartup();
    return true;
}

bool WaitArea::TakeHead(Visitor*& visitor) {
    visitor = nullptr;
    if (_waitAreaVisitors.empty()) {
        return false;
    }
    VisitorInWaitArea* record = _waitAreaVisitors.front();
    _waitAreaVisitors.pop_front();
    visitor = record->Visitor;
    // A visitor still walking has to be halted. The subscription goes first, or the halt would
    // count as an arrival and turn the visitor.
    if (!record->IsWaiting && visitor != nullptr) {
        record->Stopped.Disconnect();
        visitor->Movement().Stop();
    }
    Recycle(record);
    return visitor != nullptr;
}

bool WaitArea::TryGetNextVisitor(Visitor*& visitor) {
    return TakeHead(visitor);
}

bool WaitArea::TryGetVisitor(Visitor*& visitor) {
    return TakeHead(visitor);
}

void WaitArea::OnTick() {
    if (_isInfinityWaitingTime) {
        return;
    }
    const double now = Engine::Time::RealtimeSinceStartup();
    while (!_waitAreaVisitors.empty()) {
        VisitorInWaitArea* head = _waitAreaVisitors.front();
        // With a limit of 10 seconds and an arrival at 100, the head stays at 109.9 and goes at
        // 110. A head that is still walking has no start time yet, so it holds back those behind
        // it.
        if (!head->IsWaiting || now - head->StartWaitTime < _waitingTimeInSeconds) {
            return;
        }
        _waitAreaVisitors.pop_front();
        Visitor* visitor = head->Visitor;
        // The visitor is copied out and the record returned before the event fires, so a handler
        // that calls back into this area finds it already without that visitor.
        Recycle(head);
        if (visitor != nullptr) {
            FireVisitorLeft(*visitor);
        }
    }
}

} // namespace Game::Interactable::Wait
