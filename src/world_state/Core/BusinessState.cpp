/*
 * Builds the parts of the business from a saved record and the content pack, takes them apart
 * again and gathers the record to save. The room collection is the shared base: prestige, energy,
 * water, prison and service payments are all handed the same one, so it is made first and
 * destroyed last.
 */
#include "world_state/Core/BusinessState.h"

#include "world_state/Shared/GameCurrency.h"
#include "world_state/Shared/WorldTime.h"

namespace Game::Core::World {

namespace {
// Gives null while there is no currency instance, since Money() cannot be reached through a null
// pointer; the constructor passes that null on to the service payments.
Vorn::Common::Currency::ICurrency<double>* GameMoney() {
    auto* currency = GameCurrency::Instance();
    return currency != nullptr ? &currency->Money() : nullptr;
}
} // namespace

BusinessState::BusinessState(const Data::BusinessStateData& record, const ContentPack& content)
    : BusinessState(record, content, World::WorldTime::Instance(), GameMoney()) {}

// The clock goes only to the schedule and the money only to the service payments.
BusinessState::BusinessState(const Data::BusinessStateData& record, const ContentPack& content,
                             World::WorldTime* worldTime, Vorn::Common::Currency::ICurrency<double>* money) {
    SetInstance(this); // registered first, as the rest of the game expects while the parts are made
    _rooms = std::make_unique<Rooms::RoomStateCollection>(record.Rooms.Content, content.Rooms);
    _prestige = std::make_unique<World::Prestige>(*_rooms);
    _energy = std::make_unique<Utilities::BuildingEnergy>(*_rooms);
    _water = std::make_unique<Utilities::BuildingWater>(*_rooms);
    _schedule = std::make_unique<Schedule::ScheduleState>(content.Schedule, worldTime);
    // Dereferences both the rooms and the prestige, so it must stay after the lines that make
    // them.
    _prison = std::make_unique<Prisonable::PrisonState>(
        record.Prison.AdmissionVisitorCount, record.Prison.Content, content.Prison, *_rooms, *_prestige);
    _serviceRoomHandler = std::make_unique<Core::ServiceRoomHandler>(*_rooms, money);
}

// Everything that follows the rooms goes before them, last made first.
BusinessState::~BusinessState() {
    _serviceRoomHandler.reset();
    _prison.reset();
    _schedule.reset();
    _water.reset();
    _energy.reset();
    _prestige.reset();
    _rooms.reset();
}

// Only rooms and prison are saved; the constructor makes the other parts anew, so a part that
// gains saved state needs a change in both places.
Data::BusinessStateData BusinessState::GetStateData() const {
    Data::BusinessStateData data;
    data.Rooms.Content = _rooms->GetStateData();
    data.Prison = _prison->GetStateData();
    return data;
}

} // namespace Game::Core::World
