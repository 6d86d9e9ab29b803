// Index (grep "\[SECTION\]"):
//   WayGroup
//   AdvancedWayGroup
//   RandomWayGroup
//   RandomWaySelector
//   CachedRandomWaySelector
//   SinglePointWay

#include "movement/Ways/WayGroups.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

#include <stdexcept>

namespace Game::Ways {

namespace {
// Returns null for an empty list, which callers must check. The drawn number is used as an index
// unchecked, so this relies on Range leaving out its upper bound: three items need 0, 1 or 2.
template <class T> T* PickRandom(const std::vector<T*>& items) {
    if (items.empty()) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(Engine::Random::Game().Range(0, static_cast<int>(items.size())))];
}
} // namespace

// [SECTION] WayGroup
void WayGroup::Awake() {
    // The member list is read once here, so SetWays has to come before Awake for the members'
    // departures to be heard.
    for (Way* way : _ways) {
        _connections.emplace_back(
            way->VisitorLeft().Subscribe([this](Visitors::Common::Visitor& v) { OnMemberLeft(v); }));
    }
}

void WayGroup::OnDestroy() {
    _connections.clear();
}

// Passes a member's departure on as the group's own, so whoever listens to the group need not know
// which way was picked.
void WayGroup::OnMemberLeft(Visitors::Common::Visitor& visitor) {
    _visitorLeft.Invoke(visitor);
}

void WayGroup::AddVisitor(Visitors::Common::Visitor& visitor, const Engine::GameObject*) {
    if (Way* way = PickRandom(_ways)) {
        way->AddVisitor(visitor, nullptr);
    } else {
        Engine::Log::Error("[Ways] The way group '{}' has no ways", Name());
    }
}

void WayGroup::AddVisitor(Visitors::Common::Visitor&, const Engine::NavPath&) {
    Engine::Log::Warning("This");
    throw std::logic_error("not implemented");
}

// A group has no points of its own. CachedRandomWaySelector asks its in-way and out ways for point
// 0 in Awake, so a WayGroup in either place throws there.
const Engine::GameObject& WayGroup::GetPoint(int) const {
    throw std::logic_error("not implemented");
}
const Engine::GameObject& WayGroup::GetLastPoint() const {
    throw std::logic_error("not implemented");
}

// [SECTION] AdvancedWayGroup
void AdvancedWayGroup::Awake() {
    // Only end ways are followed. A visitor leaving a spawn way that is not also an end way gets
    // no reaction from this group.
    for (AdvancedWay* way : _endWays) {
        _connections.emplace_back(
            way->VisitorLeft().Subscribe([this](Visitors::Common::Visitor& v) { OnEndWayLeft(v); }));
    }
}

void AdvancedWayGroup::OnDestroy() {
    _connections.clear();
}

void AdvancedWayGroup::OnEndWayLeft(Visitors::Common::Visitor& visitor) {
    visitor.Destroy();
}

void AdvancedWayGroup::AddVisitor(Visitors::Common::Visitor& visitor) {
    AdvancedWay* way = PickRandom(_spawnWays);
    // The way must have at least one point, because GetPoint(0) below supplies the starting
    // position.
    if (way == nullptr || way->Points().empty()) {
        Engine::Log::Error("[Ways] The way group '{}' has no spawn way to start on", Name());
        return;
    }
    // Placing the visitor comes first, so its walk starts from the way's first point and not from
    // wherever it stood before.
    visitor.Movement().SetPosition(way->GetPoint(0), true);
    way->AddVisitor(visitor, nullptr);
}

// [SECTION] RandomWayGroup
void RandomWayGroup::AddVisitor(Visitors::Common::Visitor& visitor) {
    // The group keeps no connection to the chosen way, so it plays no further part once the
    // visitor is handed over.
    if (Way* way = PickRandom(_ways)) {
        way->AddVisitor(visitor, nullptr);
    } else {
        Engine::Log::Error("[Ways] The random way group '{}' has no ways", Name());
    }
}

// [SECTION] RandomWaySelector
void RandomWaySelector::Awake() {
    if (_inWay != nullptr) {
        _inWayConnection =
            _inWay->VisitorLeft().Subscribe([this](Visitors::Common::Visitor& v) { OnInWayLeft(v); });
    }
}

void RandomWaySelector::OnDestroy() {
    _inWayConnection.Disconnect();
}

void RandomWaySelector::OnInWayLeft(Visitors::Common::Visitor& visitor) {
    // With no out ways the visitor is left where it is, and nothing is logged.
    if (Way* way = PickRandom(_outWays)) {
        way->AddVisitor(visitor, nullptr);
    }
}

// [SECTION] CachedRandomWaySelector
void CachedRandomWaySelector::Awake() {
    if (_inWay == nullptr) {
        return;
    }
    _inWayConnection =
        _inWay->VisitorLeft().Subscribe([this](Visitors::Common::Visitor& v) { OnInWayLeft(v); });
    const Engine::Vector3 from = _inWay->GetPoint(0).Position();
    _pathes.reserve(_outWays.size());
    // Paths are stored in the order of _outWays, so entry k of one list belongs to entry k of the
    // other. The ways' points must be set by now, since nothing here computes the paths again.
    for (Way* way : _outWays) {
        _pathes.push_back(CalculatePath(from, way->GetPoint(0).Position()));
    }
}

void CachedRandomWaySelector::OnDestroy() {
    _inWayConnection.Disconnect();
}

void CachedRandomWaySelector::OnInWayLeft(Visitors::Common::Visitor& visitor) {
    // The lists differ in length if SetWays brought a different number of ways after Awake.
    // Returning here keeps k a valid index into both.
    if (_outWays.empty() || _pathes.size() != _outWays.size()) {
        return;
    }
    const auto k =
        static_cast<std::size_t>(Engine::Random::Game().Range(0, static_cast<int>(_outWays.size())));
    // The same k picks the way and its path, so the visitor follows the path that was computed for
    // this way.
    _outWays[k]->AddVisitor(visitor, _pathes[k]);
}

// [SECTION] SinglePointWay
void SinglePointWay::LoadVisitor(Visitors::Common::Visitor& visitor) {
    visitor.Movement().SetPosition(GetGameObject(), true);
    // Without a next way the visitor simply stays at this object. A null NextWayPoint is passed on
    // as it is and means the first point.
    if (_nextWayData.NextWay != nullptr) {
        _nextWayData.NextWay->AddVisitor(visitor, _nextWayData.NextWayPoint);
    }
}

} // namespace Game::Ways
