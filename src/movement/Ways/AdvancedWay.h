#pragma once
// AdvancedWay and CachedAdvancedWay: a way that hands its visitors to a following way (NextWayData), or
// through VisitorLeft when there is none. The cached form also computes the exit path from its last
// point to the next way's entry point when both are set.

#include "movement/Ways/StandartWay.h"

namespace Game::Ways {

class AdvancedWay : public StandartWay {
public:
    void SetWayType(Ways::WayType type) { _wayType = type; }
    Ways::WayType WayType() const { return _wayType; }
    void SetNextWayData(NextWayData data) { _nextWayData = data; }
    const NextWayData& GetNextWayData() const { return _nextWayData; }

protected:
    void OnVisitorFreed(Visitors::Common::Visitor& visitor) override;

    Ways::WayType _wayType = Ways::WayType::NULL_;
    NextWayData _nextWayData;
};

class CachedAdvancedWay : public AdvancedWay {
public:
    const std::vector<Engine::NavPath>& CachedPaths() const { return _cashedPaths; }
    bool HasExitPath() const { return _hasExitPath; }

protected:
    void Awake() override;
    void MoveToNext(Visitors::Common::Visitor& visitor, int index) override;
    void OnVisitorFreed(Visitors::Common::Visitor& visitor) override;

private:
    std::vector<Engine::NavPath> _cashedPaths;
    Engine::NavPath _exitPath;
    bool _hasExitPath = false;
};

} // namespace Game::Ways
