#include "world_state/Core/WorldState.h"

namespace Game::Core::World {

WorldState::WorldState(const Data::WorldStateData& record) : WorldState(record, ContentPack::Current()) {}

WorldState::WorldState(const Data::WorldStateData& record, std::shared_ptr<const ContentPack> content)
    : _content(std::move(content)) {
    SetInstance(this); // parts made below already find the world
    _worldTime = std::make_unique<World::WorldTime>(record.WorldTime.Value);
    _currency = std::make_unique<GameCurrency>(record.Currency);
    _business =
        std::make_unique<BusinessState>(record.Business, *_content, _worldTime.get(), &_currency->Money());
    _missions = std::make_unique<Missions::MissionStateCollection>(record.Missions.GeneralMissions.Groups,
                                                                   _content->Missions, &_business->Rooms());
}

WorldState::~WorldState() {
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
    return data;
}

} // namespace Game::Core::World
