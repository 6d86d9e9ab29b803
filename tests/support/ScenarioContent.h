#pragma once
// Content states for the scenario tests: a room's content pieces as the game state holds them, with
// their configuration kept alive beside them.

#include "world_state/Rooms/RoomContentState.h"

#include <memory>
#include <vector>

namespace Scenario {

struct PieceSpec {
    int Id = 0;
    int Level = 0;             // 0: not bought
    double InteractTime = 3.0; // seconds
};

class ContentFixture {
public:
    explicit ContentFixture(const std::vector<PieceSpec>& pieces) {
        std::vector<Game::Improved::Data::ImprovedStateData> records;
        for (const PieceSpec& p : pieces) {
            Game::Improved::Data::ImprovedConfig config;
            config.Id = p.Id;
            config.Name = "piece " + std::to_string(p.Id);
            config.InteractTime = p.InteractTime;
            config.UpgradeLevelData.UpgradePrice = 10;
            config.UpgradeLevelData.CoefPrice = 1.5;
            config.UpgradeLevelData.MaximumLevel = 10;
            _configs.push_back(config);
            records.push_back({p.Id, p.Level});
        }
        State = std::make_unique<Game::Core::World::Rooms::RoomContentState>(0, records, _configs);
    }
    Game::Improved::ImprovedState& Piece(int id) { return *State->GetItem(id); }

private:
    std::vector<Game::Improved::Data::ImprovedConfig> _configs; // the states refer to these

public:
    std::unique_ptr<Game::Core::World::Rooms::RoomContentState> State;
};

} // namespace Scenario
