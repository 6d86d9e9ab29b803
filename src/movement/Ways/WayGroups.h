#pragma once
// Ways made of ways: WayGroup (a random member per visitor), AdvancedWayGroup (random spawn way; the
// end ways give visitors back to the pool), RandomWayGroup, RandomWaySelector and its cached form
// (branching after an in-way), SinglePointWay (a visitor placed at a point and sent on).
//
// The groups and selectors follow ways on other objects, which may be destroyed in an earlier frame
// than they are; they hold scoped connections, which let go safely whichever goes first.

#include "engine/core/Behaviour.h"
#include "movement/Ways/AdvancedWay.h"
#include "movement/Ways/Way.h"

#include <vector>

namespace Game::Ways {

class WayGroup : public Way {
public:
    void SetWays(std::vector<Way*> ways) { _ways = std::move(ways); }

    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    // A member way at random, from its first point (the start point is ignored).
    void AddVisitor(Visitors::Common::Visitor& visitor, const Engine::GameObject* startPoint) override;
    // Not supported: a group has no single path to follow.
    void AddVisitor(Visitors::Common::Visitor& visitor, const Engine::NavPath& path) override;
    const Engine::GameObject& GetPoint(int index) const override;
    const Engine::GameObject& GetLastPoint() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMemberLeft(Visitors::Common::Visitor& visitor);
    std::vector<Way*> _ways;
    Delegates::VisitorLeft _visitorLeft;
    std::vector<Vorn::ScopedConnection> _connections; // one per member way
};

class AdvancedWayGroup : public Engine::Behaviour {
public:
    void SetWays(std::vector<AdvancedWay*> spawnWays, std::vector<AdvancedWay*> endWays) {
        _spawnWays = std::move(spawnWays);
        _endWays = std::move(endWays);
    }
    void AddVisitor(Visitors::Common::Visitor& visitor);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEndWayLeft(Visitors::Common::Visitor& visitor);
    std::vector<AdvancedWay*> _spawnWays;
    std::vector<AdvancedWay*> _endWays;
    std::vector<Vorn::ScopedConnection> _connections; // one per end way
};

class RandomWayGroup : public Engine::Behaviour {
public:
    void SetWays(std::vector<Way*> ways) { _ways = std::move(ways); }
    void AddVisitor(Visitors::Common::Visitor& visitor);

private:
    std::vector<Way*> _ways;
};

class RandomWaySelector : public Engine::Behaviour {
public:
    void SetWays(Way* inWay, std::vector<Way*> outWays) {
        _inWay = inWay;
        _outWays = std::move(outWays);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInWayLeft(Visitors::Common::Visitor& visitor);
    Way* _inWay = nullptr;
    std::vector<Way*> _outWays;
    Vorn::ScopedConnection _inWayConnection;
};

class CachedRandomWaySelector : public Engine::Behaviour {
public:
    void SetWays(Way* inWay, std::vector<Way*> outWays) {
        _inWay = inWay;
        _outWays = std::move(outWays);
    }
    const std::vector<Engine::NavPath>& Paths() const { return _pathes; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInWayLeft(Visitors::Common::Visitor& visitor);
    Way* _inWay = nullptr;
    std::vector<Way*> _outWays;
    std::vector<Engine::NavPath> _pathes; // from the in-way's point 0 to each out way's point 0
    Vorn::ScopedConnection _inWayConnection;
};

class SinglePointWay : public Engine::Behaviour {
public:
    void SetNextWayData(NextWayData data) { _nextWayData = data; }
    // Teleports the visitor to this object with the agent enabled, then sends it on.
    void LoadVisitor(Visitors::Common::Visitor& visitor);

private:
    NextWayData _nextWayData;
};

} // namespace Game::Ways
