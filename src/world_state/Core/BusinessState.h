#pragma once
// The business: rooms, prestige, energy, water, the daily schedule, the prison and the service
// payments, made in that order from the saved record and the content pack.

#include "framework/Update/Singleton.h"
#include "saving/Records/WorldRecords.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/Prestige.h"
#include "world_state/Core/ServiceRoomHandler.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Rooms/UtilityService.h"
#include "world_state/Schedule/ScheduleState.h"

#include <memory>

namespace Game::Core::World {

class WorldTime;

class BusinessState final : public Vorn::Update::Singleton<BusinessState> {
public:
    // Follows WorldTime::Instance() and pays into GameCurrency::Instance().
    BusinessState(const Data::BusinessStateData& record, const ContentPack& content);
    // Follows this clock and pays into this money (a world passes its own, so two worlds never mix).
    BusinessState(const Data::BusinessStateData& record, const ContentPack& content,
                  World::WorldTime* worldTime, Vorn::Common::Currency::ICurrency<double>* money);
    ~BusinessState();
    BusinessState(const BusinessState&) = delete;
    BusinessState& operator=(const BusinessState&) = delete;

    Rooms::RoomStateCollection& Rooms() { return *_rooms; }
    World::Prestige& Prestige() { return *_prestige; }
    Utilities::BuildingEnergy& Energy() { return *_energy; }
    Utilities::BuildingWater& Water() { return *_water; }
    Schedule::ScheduleState& Schedule() { return *_schedule; }
    Prisonable::PrisonState& Prison() { return *_prison; }
    Core::ServiceRoomHandler& ServiceRoomHandler() { return *_serviceRoomHandler; }

    Data::BusinessStateData GetStateData() const;

private:
    std::unique_ptr<Rooms::RoomStateCollection> _rooms;
    std::unique_ptr<World::Prestige> _prestige;
    std::unique_ptr<Utilities::BuildingEnergy> _energy;
    std::unique_ptr<Utilities::BuildingWater> _water;
    std::unique_ptr<Schedule::ScheduleState> _schedule;
    std::unique_ptr<Prisonable::PrisonState> _prison;
    std::unique_ptr<Core::ServiceRoomHandler> _serviceRoomHandler;
};

} // namespace Game::Core::World
