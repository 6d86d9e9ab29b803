/*
 * Presents several standing spots as one place. A free or occupied spot is picked through
 * _occupiedGroupArray, which is built from the same points as _points. The points' departures are
 * passed on, and their busy changes are folded into one flag that is announced when it flips.
 */
#include "movement/Interactable/Wait/WaitPlace.h"

namespace Game::Interactable::Wait {

void WaitPlace::SetPoints(std::vector<WaitPoint*> points) {
    // Has to run while _points still lists the old spots, or they would stay subscribed.
    Disconnect();
    _points = std::move(points);
    // Built from the member, since the parameter has been moved from.
    _occupiedGroupArray = Vorn::Common::Occupied::OccupiedGroupArray<WaitPoint>(_points);
    for (WaitPoint* point : _points) {
        point->Init(_time);
        point->VisitorLeft().Subscribe(this, &WaitPlace::OnPointLeft);
        point->BusyChanged().Subscribe(this, &WaitPlace::OnPointBusy);
    }
    OnPointBusy(false);
}

void WaitPlace::Disconnect() {
    for (WaitPoint* point : _points) {
        point->VisitorLeft().Unsubscribe(this, &WaitPlace::OnPointLeft);
        point->BusyChanged().Unsubscribe(this, &WaitPlace::OnPointBusy);
    }
}

void WaitPlace::OnDestroy() {
    Disconnect();
    _points.clear();
}

void WaitPlace::OnPointBusy(bool) {
    // Starting from true makes a place without points busy; with three points, a single free one
    // turns it false.
    bool busy = true;
    for (const WaitPoint* point : _points) {
        busy = busy && point->IsBusy();
    }
    if (busy != _isBusy) {
        _isBusy = busy;
        _busyChanged.Invoke(busy);
    }
}

bool WaitPlace::TryAddVisitor(Visitor& visitor) {
    WaitPoint* point = nullptr;
    return _occupiedGroupArray.TryGetRandomFreePoint(point) && point->TryAddVisitor(visitor);
}

bool WaitPlace::TryLoadVisitor(Visitor& visitor) {
    WaitPoint* point = nullptr;
    return _occupiedGroupArray.TryGetRandomFreePoint(point) && point->TryLoadVisitor(visitor);
}

bool WaitPlace::TryGetVisitor(Visitor*& visitor) {
    WaitPoint* point = nullptr;
    visitor = nullptr;
    return _occupiedGroupArray.TryGetOccupiedPoint(point) && point->TryGetVisitor(visitor);
}

std::vector<Visitor*> WaitPlace::GetVisitors() {
    std::vector<Visitor*> visitors;
    for (WaitPoint* point : _points) {
        Visitor* visitor = nullptr;
        // Empty spots add nothing, so the result can be shorter than the list of points.
        if (point->TryGetVisitor(visitor)) {
            visitors.push_back(visitor);
        }
    }
    return visitors;
}

} // namespace Game::Interactable::Wait
