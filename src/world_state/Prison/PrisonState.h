/*
 * Ties the sectors to two running totals, prisoners and places, and to the needs and profit
 * derived from them. The accessors hand out references to live values, so a reader can subscribe
 * once and follow the changes. Config, rooms and prestige belong to the caller.
 */
#pragma once
// The prison: its sectors (config order), the prisoners living in them and waiting in admission,
// the places, the needs and the prisoners' profit.

#include "framework/Collections/ItemCollection.h"
#include "framework/Values/Groups/IntValueGroup.h"
#include "framework/Values/IntValue.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonerNeeds.h"
#include "world_state/Prison/PrisonersProfit.h"

#include <memory>
#include <vector>

namespace Game::Core::World::Prisonable {

class PrisonState final : public Vorn::ItemCollection<PrisonSectorState> {
public:
    PrisonState(int admissionVisitorCount, const std::vector<Data::PrisonSectorStateData>& sectors,
                const Data::PrisonConfig& config, Rooms::RoomStateCollection& rooms,
                Vorn::Common::Values::IValue<int>& prestige);
    ~PrisonState() override;

    const Data::PrisonConfig& Config() const { return _config; }
    // Derived from the sectors: a number set here from outside lasts only until the next
    // CountVisitors.
    Vorn::Common::Values::IntValue& VisitorCount() { return _visitorCount; }
    Vorn::Common::Values::IntValue& AdmissionVisitorCount() { return _admissionVisitorCount; }
    Vorn::Common::Values::Groups::IntValueGroup& PlaceCounter() { return _placeCounter; }
    Prisonable::PrisonerNeeds& PrisonerNeeds() { return *_prisonerNeeds; }
    Prisonable::PrisonersProfit& PrisonersProfit() { return *_prisonersProfit; }

    // Places minus prisoners; may be negative.
    int GetFreePlaces() const { return _placeCounter.Value() - _visitorCount.Value(); }
    Data::PrisonStateData GetStateData() const;

private:
    void CountVisitors();

    // Sectors and blocks keep references into this config as well, so it must outlive the prison.
    const Data::PrisonConfig& _config;
    Vorn::Common::Values::IntValue _visitorCount;
    Vorn::Common::Values::IntValue _admissionVisitorCount;
    Vorn::Common::Values::Groups::IntValueGroup _placeCounter;
    // Created in the constructor body, once the sectors have been added to the place total.
    std::unique_ptr<Prisonable::PrisonerNeeds> _prisonerNeeds;
    std::unique_ptr<Prisonable::PrisonersProfit> _prisonersProfit;
    std::vector<Vorn::ScopedConnection> _sectorConnections;
};

} // namespace Game::Core::World::Prisonable
