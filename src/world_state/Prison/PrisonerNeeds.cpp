/*
 * Turns the place total and the rooms' metrics into one satisfaction value. Each need compares the
 * points the rooms supply with its target, and recalculates when either side changes. A new place
 * count resets the target of every need, and the resulting satisfactions flow into the average.
 */
#include "world_state/Prison/PrisonerNeeds.h"

#include "framework/Values/Groups/MatchGroups.h"
#include "world_state/Rooms/RoomStateCollection.h"

#include <algorithm>

namespace Game::Core::World::Prisonable {

using namespace Vorn::Common::Values::Groups::MatchGroup;

PrisonerNeed::PrisonerNeed(int id, Improved::Data::ImprovedBonusType needType, int pointsPerPrisoner)
    : _id(id), _needType(needType), _totalPoints(std::make_unique<AdditionDoubleMatchGroup>()),
      _pointsPerPrisoner(pointsPerPrisoner) {
    _totalConnection = _totalPoints.ValueChanged().Subscribe([this](double) { Recalculate(); });
    _targetConnection = _targetPoints.ValueChanged().Subscribe([this](int) { Recalculate(); });
}

void PrisonerNeed::Recalculate() {
    const int target = _targetPoints.Value();
    // A zero target counts as fully met, which also avoids dividing by zero, and a surplus is
    // capped. With 10 places at 3 points the target is 30: 15 points give 0.5, 45 give 1.
    _satisfaction.Set(target == 0 ? 1.0 : std::min(1.0, _totalPoints.Value() / target));
}

PrisonerNeeds::PrisonerNeeds(const Data::PrisonConfig& config, Rooms::RoomStateCollection& rooms,
                             Vorn::Common::Values::IValue<int>& placeCounter) {
    _placeConnection = placeCounter.ValueChanged().Subscribe([this](int places) { OnPlacesChanged(places); });
    if (!config.PrisonerNeeds.empty()) {
        _average = std::make_unique<Vorn::Common::Values::Groups::DoubleValueGroup>(
            std::make_unique<AverageDoubleMatchGroup>());
    }
    for (const auto& data : config.PrisonerNeeds) {
        auto need = std::make_unique<PrisonerNeed>(data.Id, data.NeedType, data.Points);
        for (auto& room : rooms) {
            if (auto* metric = room.Metrics().TryGetMetric(data.NeedType)) {
                need->TotalPoints().Add(metric->Metric(), false);
            }
        }
        need->TotalPoints().Recalculate();
        if (auto* added = AddItem(data.Id, std::move(need))) {
            // _average needs no null check, as this loop runs only when needs are configured.
            _average->Add(added->Satisfaction(), false);
        }
    }
    if (_average) {
        _average->Recalculate();
    }
    // The subscription reports only changes, so the current place count is applied here, once the
    // needs exist.
    OnPlacesChanged(placeCounter.Value());
}

PrisonerNeeds::~PrisonerNeeds() {
    _placeConnection.Disconnect();
    _average.reset();
}

void PrisonerNeeds::OnPlacesChanged(int places) {
    for (auto& need : *this) {
        need.TargetPoints().Set(places * need.PointsPerPrisoner());
    }
}

} // namespace Game::Core::World::Prisonable
