#pragma once
// The world half of the game state: the in-game clock, the currencies, the business and the
// general missions, made from the saved record and the content pack, and written back whole. While the
// pack is not whole (an asset failed to load), saved items it does not name are written back as loaded.

#include "framework/Update/Singleton.h"
#include "saving/Records/WorldRecords.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Missions/GeneralMissions.h"
#include "world_state/Shared/GameCurrency.h"
#include "world_state/Shared/WorldTime.h"

#include <memory>

namespace Game::Core::World {

class WorldState final : public Vorn::Update::Singleton<WorldState> {
public:
    // Uses ContentPack::Current().
    explicit WorldState(const Data::WorldStateData& record);
    WorldState(const Data::WorldStateData& record, std::shared_ptr<const ContentPack> content);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    World::WorldTime& WorldTime() { return *_worldTime; }
    GameCurrency& Currency() { return *_currency; }
    BusinessState& Business() { return *_business; }
    Missions::MissionStateCollection& Missions() { return *_missions; }
    const ContentPack& Content() const { return *_content; }

    Data::WorldStateData GetStateData() const;

private:
    std::shared_ptr<const ContentPack> _content; // the states point into it: it goes last
    std::unique_ptr<World::WorldTime> _worldTime;
    std::unique_ptr<GameCurrency> _currency;
    std::unique_ptr<BusinessState> _business;
    std::unique_ptr<Missions::MissionStateCollection> _missions;
    // The record as loaded, kept while the pack is not whole: what it names and the pack does not is
    // written back unchanged.
    std::unique_ptr<const Data::WorldStateData> _carried;
};

} // namespace Game::Core::World
