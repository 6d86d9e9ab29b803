/*
 * Builds the sectors from configuration and saved records and keeps prison-wide totals of their
 * visitors and places. A sector's visitor event leads to CountVisitors, which writes
 * _visitorCount. The place total goes into the needs, and their satisfaction, with the prestige
 * and the visitor total, into the profit. Each of these is built after the ones it takes.
 */
#include "world_state/Prison/PrisonState.h"

#include "framework/Values/Groups/MatchGroups.h"
#include "world_state/Shared/RecordMatching.h"

namespace Game::Core::World::Prisonable {

using Vorn::Common::Values::Groups::MatchGroup::AdditionIntMatchGroup;

PrisonState::PrisonState(int admissionVisitorCount, const std::vector<Data::PrisonSectorStateData>& sectors,
                         const Data::PrisonConfig& config, Rooms::RoomStateCollection& rooms,
                         Vorn::Common::Values::IValue<int>& prestige)
    : _config(config), _visitorCount(0), _admissionVisitorCount(admissionVisitorCount),
      _placeCounter(std::make_unique<AdditionIntMatchGroup>()) {
    for (const auto& sectorConfig : config.Sectors) {
        auto record = FindRecord(sectors, sectorConfig.Id);
        record.Id = sectorConfig.Id;
        auto sector = std::make_unique<PrisonSectorState>(record, sectorConfig, rooms);
        // Taken before the move empties the pointer, and used only once AddItem has accepted the
        // sector.
        auto* raw = sector.get();
        if (AddItem(sectorConfig.Id, std::move(sector)) == nullptr) {
            continue;
        }
        _sectorConnections.push_back(raw->VisitorCountChanged().Subscribe([this] { CountVisitors(); }));
        _placeCounter.Add(raw->PlaceCounter(), false);
    }
    _placeCounter.Recalculate();
    _prisonerNeeds = std::make_unique<Prisonable::PrisonerNeeds>(config, rooms, _placeCounter);
    _prisonersProfit = std::make_unique<Prisonable::PrisonersProfit>(
        prestige, _visitorCount, _prisonerNeeds->Satisfaction(), config.ProfitPerPrisoner,
        config.SatisfactionShareProfit);
    // The sectors took their saved counts before anyone subscribed, so the first total is made by
    // a direct call.
    CountVisitors();
}

PrisonState::~PrisonState() {
    // Taken down from the listening end: first the visitor subscriptions, then the profit, which
    // was given the needs' satisfaction, then the needs.
    _sectorConnections.clear();
    _prisonersProfit.reset();
    _prisonerNeeds.reset();
}

void PrisonState::CountVisitors() {
    int count = 0;
    for (const auto& sector : *this) {
        count += sector.VisitorCount();
    }
    // The total is summed afresh each time, so it does not matter which sector changed: 3, 0 and 4
    // give 7.
    _visitorCount.Set(count);
}

Data::PrisonStateData PrisonState::GetStateData() const {
    Data::PrisonStateData data;
    data.AdmissionVisitorCount = _admissionVisitorCount.Value();
    for (const auto& sector : *this) {
        data.Content.push_back(sector.GetStateData());
    }
    return data;
}

} // namespace Game::Core::World::Prisonable
