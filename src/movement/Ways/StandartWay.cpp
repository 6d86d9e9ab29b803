// Index (grep "\[SECTION\]"):
//   StandartWay
//   CachedStandartWay
//   AdvancedWay
//   CachedAdvancedWay

#include "movement/Ways/StandartWay.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Ways/AdvancedWay.h"

#include <stdexcept>

namespace Game::Ways {

namespace {
// Shared by all ways; counts each path request, including those that end in the straight-line
// fallback.
std::size_t PathCounter = 0;
} // namespace

Engine::NavPath CalculatePath(Engine::Vector3 from, Engine::Vector3 to) {
    ++PathCounter;
    Engine::NavPath path;
    const Engine::NavMesh* mesh = Engine::NavMesh::Active();
    // With no active mesh or no route, the result is a straight line of two corners marked
    // Complete. Callers get a path to walk either way and cannot tell the two cases apart by its
    // status.
    if (mesh == nullptr || !mesh->CalculatePath(from, to, path)) {
        path.Corners = {from, to};
        path.Status = Engine::NavPathStatus::Complete;
    }
    return path;
}

std::size_t PathsCalculated() {
    return PathCounter;
}

std::vector<Engine::NavPath> CachePaths(const std::vector<const Engine::GameObject*>& points) {
    std::vector<Engine::NavPath> paths;
    if (points.size() < 2) {
        return paths;
    }
    paths.reserve(points.size() - 1);
    // Entry i leads from point i to point i + 1, so four points give three paths. MoveToNext in
    // the cached ways relies on this numbering.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        paths.push_back(CalculatePath(points[i]->Position(), points[i + 1]->Position()));
    }
    return paths;
}

// [SECTION] StandartWay
void StandartWay::Awake() {
    // Only reported, not fatal: AddVisitor lets visitors straight through a way without points.
    if (_points.empty()) {
        Engine::Log::Error("[Ways] The way '{}' has no points", Name());
    }
    // This subscription keeps a visitor going: each arrival the group reports comes back with its
    // point index, and the next leg or the release is chosen from it.
    _visitorMoveToPointGroup.VisitorLeft().Subscribe(this, &StandartWay::OnVisitorReachedPoint);
}

void StandartWay::OnDestroy() {
    _visitorMoveToPointGroup.VisitorLeft().Unsubscribe(this, &StandartWay::OnVisitorReachedPoint);
}

StandartWay::StartPointData StandartWay::GetStartPointData(const Engine::GameObject* point) const {
    if (point != nullptr) {
        // An unknown or null start point falls back to the first point with index 0. If the same
        // point is listed twice, the first position wins. The returned point is null only when the
        // way has no points, which AddVisitor checks.
        for (std::size_t i = 0; i < _points.size(); ++i) {
            if (_points[i] == point) {
                return {point, static_cast<int>(i)};
            }
        }
    }
    return {_points.empty() ? nullptr : _points.front(), 0};
}

void StandartWay::AddVisitor(Visitors::Common::Visitor& visitor, const Engine::GameObject* startPoint) {
    const StartPointData start = GetStartPointData(startPoint);
    if (start.Point == nullptr) {
        // A way without points has nowhere to walk: it is done with the visitor at once.
        OnVisitorFreed(visitor);
        return;
    }
    _visitorMoveToPointGroup.Add(visitor, *start.Point, start.Index);
}

void StandartWay::AddVisitor(Visitors::Common::Visitor& visitor, const Engine::NavPath& path) {
    // The end of the given path counts as point 0, so the visitor goes on from there to point 1,
    // or is freed if the way has a single point.
    _visitorMoveToPointGroup.Add(visitor, path, 0);
}

const Engine::GameObject& StandartWay::GetPoint(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _points.size()) {
        throw std::out_of_range("The way has no point " + std::to_string(index));
    }
    return *_points[static_cast<std::size_t>(index)];
}

const Engine::GameObject& StandartWay::GetLastPoint() const {
    // On a way without points this asks for index -1, and GetPoint throws.
    return GetPoint(static_cast<int>(_points.size()) - 1);
}

void StandartWay::OnVisitorReachedPoint(Visitors::Common::Visitor& visitor, int index) {
    // With three points, arrivals at 0 and 1 walk on and an arrival at 2 frees the visitor. This
    // check also guarantees MoveToNext that point index + 1 exists.
    if (index >= static_cast<int>(_points.size()) - 1) {
        OnVisitorFreed(visitor);
        return;
    }
    MoveToNext(visitor, index);
}

void StandartWay::MoveToNext(Visitors::Common::Visitor& visitor, int index) {
    _visitorMoveToPointGroup.Add(visitor, *_points[static_cast<std::size_t>(index + 1)], index + 1);
}

void StandartWay::OnVisitorFreed(Visitors::Common::Visitor& visitor) {
    _visitorLeft.Invoke(visitor);
}

// [SECTION] CachedStandartWay
void CachedStandartWay::Awake() {
    StandartWay::Awake();
    // Built once from the points as they stand now, so they must be set, and in their final
    // places, before Awake.
    _cashedPaths = CachePaths(_points);
}

void CachedStandartWay::MoveToNext(Visitors::Common::Visitor& visitor, int index) {
    // The path at index ends at the following point, hence the two numbers: after arriving at
    // point 1 the visitor takes path 1 and is reported next at point 2.
    _visitorMoveToPointGroup.Add(visitor, _cashedPaths[static_cast<std::size_t>(index)], index + 1);
}

// [SECTION] AdvancedWay
void AdvancedWay::OnVisitorFreed(Visitors::Common::Visitor& visitor) {
    if (_nextWayData.NextWay != nullptr) {
        // On a hand-over this way's VisitorLeft stays silent; the next way is responsible for the
        // visitor from here on.
        _nextWayData.NextWay->AddVisitor(visitor, _nextWayData.NextWayPoint);
    } else {
        _visitorLeft.Invoke(visitor);
    }
}

// [SECTION] CachedAdvancedWay
void CachedAdvancedWay::Awake() {
    AdvancedWay::Awake();
    _cashedPaths = CachePaths(_points);
    // The exit path needs both ends: the last point of this way and an entry point on the next. It
    // is computed once, so the next way has to be set before Awake to get one.
    if (_nextWayData.NextWay != nullptr && _nextWayData.NextWayPoint != nullptr && !_points.empty()) {
        _exitPath = CalculatePath(_points.back()->Position(), _nextWayData.NextWayPoint->Position());
        _hasExitPath = true;
    }
}

void CachedAdvancedWay::MoveToNext(Visitors::Common::Visitor& visitor, int index) {
    _visitorMoveToPointGroup.Add(visitor, _cashedPaths[static_cast<std::size_t>(index)], index + 1);
}

void CachedAdvancedWay::OnVisitorFreed(Visitors::Common::Visitor& visitor) {
    if (_hasExitPath) {
        _nextWayData.NextWay->AddVisitor(visitor, _exitPath);
    } else if (_nextWayData.NextWay == nullptr) {
        _visitorLeft.Invoke(visitor);
    } else {
        // There is a next way but no precomputed path to it, so the next way picks the start
        // itself; a null entry point means its first point.
        _nextWayData.NextWay->AddVisitor(visitor, _nextWayData.NextWayPoint);
    }
}

} // namespace Game::Ways
