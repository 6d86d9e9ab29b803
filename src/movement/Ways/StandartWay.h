#pragma once
// StandartWay and CachedStandartWay: walk the points in order, then hand the visitor on through
// VisitorLeft. The cached form computes the path between each pair of points once, when created.

#include "movement/Ways/VisitorMoveToPoint.h"
#include "movement/Ways/Way.h"

#include <vector>

namespace Game::Ways {

class StandartWay : public Way {
public:
    // Designer data, set before the way is created in the scene.
    void SetPoints(std::vector<const Engine::GameObject*> points) { _points = std::move(points); }
    const std::vector<const Engine::GameObject*>& Points() const { return _points; }

    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    void AddVisitor(Visitors::Common::Visitor& visitor, const Engine::GameObject* startPoint) override;
    void AddVisitor(Visitors::Common::Visitor& visitor, const Engine::NavPath& path) override;
    const Engine::GameObject& GetPoint(int index) const override;
    const Engine::GameObject& GetLastPoint() const override;
    const Engine::GameObject& GetStartPoint() const { return GetPoint(0); }

    struct StartPointData {
        const Engine::GameObject* Point;
        int Index;
    };
    StartPointData GetStartPointData(const Engine::GameObject* point) const;

    int VisitorCount() const { return _visitorMoveToPointGroup.VisitorCount(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // The visitor reached point index; by default walks on to the next point by destination.
    virtual void MoveToNext(Visitors::Common::Visitor& visitor, int index);
    // The way is done with the visitor.
    virtual void OnVisitorFreed(Visitors::Common::Visitor& visitor);

    Delegates::VisitorLeft _visitorLeft;
    VisitorMoveToPointGroup _visitorMoveToPointGroup;
    std::vector<const Engine::GameObject*> _points;

private:
    void OnVisitorReachedPoint(Visitors::Common::Visitor& visitor, int index);
};

class CachedStandartWay : public StandartWay {
public:
    const std::vector<Engine::NavPath>& CachedPaths() const { return _cashedPaths; }

protected:
    void Awake() override;
    void MoveToNext(Visitors::Common::Visitor& visitor, int index) override;

private:
    std::vector<Engine::NavPath> _cashedPaths; // entry i leads from point i to point i + 1
};

// Computes the paths between consecutive points (none for fewer than two).
std::vector<Engine::NavPath> CachePaths(const std::vector<const Engine::GameObject*>& points);

} // namespace Game::Ways
