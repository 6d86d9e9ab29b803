#pragma once
// How well the rooms meet the prisoners' needs, measured against the prison's places: each need's
// satisfaction is min(1, points the rooms provide / (places × points per place)), 1 with no places;
// the prison's satisfaction is their average, and 1 when no need is configured.

#include "framework/Collections/ItemCollection.h"
#include "framework/Values/DoubleValue.h"
#include "framework/Values/Groups/DoubleValueGroup.h"
#include "framework/Values/IntValue.h"
#include "world_state/Prison/PrisonConfig.h"

#include <memory>
#include <vector>

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core::World::Prisonable {

class PrisonerNeed {
public:
    PrisonerNeed(int id, Improved::Data::ImprovedBonusType needType, int pointsPerPrisoner);

    int Id() const { return _id; }
    Improved::Data::ImprovedBonusType NeedType() const { return _needType; }
    Vorn::Common::Values::DoubleValue& Satisfaction() { return _satisfaction; } // 0 to 1
    Vorn::Common::Values::Groups::DoubleValueGroup& TotalPoints() { return _totalPoints; }
    Vorn::Common::Values::IntValue& TargetPoints() { return _targetPoints; }
    int PointsPerPrisoner() const { return _pointsPerPrisoner; }

private:
    void Recalculate();

    int _id;
    Improved::Data::ImprovedBonusType _needType;
    Vorn::Common::Values::DoubleValue _satisfaction;
    Vorn::Common::Values::Groups::DoubleValueGroup _totalPoints;
    Vorn::Common::Values::IntValue _targetPoints;
    int _pointsPerPrisoner;
    Vorn::ScopedConnection _totalConnection;
    Vorn::ScopedConnection _targetConnection;
};

class PrisonerNeeds final : public Vorn::ItemCollection<PrisonerNeed> {
public:
    PrisonerNeeds(const Data::PrisonConfig& config, Rooms::RoomStateCollection& rooms,
                  Vorn::Common::Values::IValue<int>& placeCounter);
    ~PrisonerNeeds() override;

    Vorn::Common::Values::IValue<double>& Satisfaction() {
        return _average ? static_cast<Vorn::Common::Values::IValue<double>&>(*_average) : _noNeeds;
    }

private:
    void OnPlacesChanged(int places);

    std::unique_ptr<Vorn::Common::Values::Groups::DoubleValueGroup> _average; // none without needs
    Vorn::Common::Values::DoubleValue _noNeeds{1.0};
    Vorn::ScopedConnection _placeConnection;
};

} // namespace Game::Core::World::Prisonable
