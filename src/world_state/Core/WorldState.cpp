/*
 * Builds the world from a saved record and a content pack, and turns it back into a record on
 * request. Construction runs from the clock and currency to the business, then the missions, since
 * each later part is given pointers into earlier ones. When the pack is not whole, a copy of the
 * loaded record is held and merged into every snapshot.
 */
#include "world_state/Core/WorldState.h"

#include "engine/log/Log.h"
#include "world_state/Core/CarriedRecords.h"

namespace Game::Core::World {

WorldState::WorldState(const Data::WorldStateData& record) : WorldState(record, ContentPack::Current()) {}

WorldState::WorldState(const Data::WorldStateData& record, std::shared_ptr<const ContentPack> content)
    : _content(std::move(content)) {
    SetInstance(this); // parts made below already find the world
    if (!_content->IsWhole()) {
        std::string names;
        for (const auto& path : _content->FailedAssets) {
            names += (names.empty() ? "" : ", ") + path;
        }
        Engine::Log::Warning(
            "[Content] Some assets did not load ({}); saved items they would name are kept as "
            "saved until they load again",
            names);
        // A full copy, since GetStateData needs it long after the caller's record may be gone.
        _carried = std::make_unique<const Data::WorldStateData>(record);
    }
    _worldTime = std::make_unique<World::WorldTime>(record.WorldTime.Value);
    _currency = std::make_unique<GameCurrency>(record.Currency);
    _business =
        std::make_unique<BusinessState>(record.Business, *_content, _worldTime.get(), &_currency->Money());
    _missions = std::make_unique<Missions::MissionStateCollection>(record.Missions.GeneralMissions.Groups,
                                                                   _content->Missions, &_business->Rooms());
}

WorldState::~WorldState() {
    // Users go before what they use: missions point to the business's rooms, and the business to
    // the clock and money.
    _missions.reset();
    _business.reset();
    _currency.reset();
    _worldTime.reset();
}

Data::WorldStateData WorldState::GetStateData() const {
    Data::WorldStateData data;
    data.WorldTime.Value = _worldTime->GetStateData();
    data.Currency = _currency->GetStateData();
    data.Business = _business->GetStateData();
    data.Missions.GeneralMissions.Groups = _missions->GetStateData();
    if (_carried) {
        // Runs after the fresh business is filled in, because only ids missing from the snapshot
        // are added.
        CarryUnconfigured(*_carried, data);
        // A mission that did not load would be skipped over for good: positions stay as loaded.
        data.Missions.GeneralMissions.Groups = _carried->Missions.GeneralMissions.Groups;
    }
    return data;
}

} // namespace Game::Core::World
