#pragma once
// Shared helpers of the world-state tests: the fixture content pack, an editable in-memory
// content source, and a runtime with a running timer ticker.

#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "framework/Timers/TimerTicker.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/WorldState.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace WorldStateTests {

inline std::string FixturePackRoot() {
    return std::string(IW_TEST_FIXTURES) + "/world_state/pack";
}

// Asset texts by resource path, editable as JSON before loading.
class MapSource final : public Game::Core::World::IContentSource {
public:
    std::map<std::string, nlohmann::json> Assets;
    // Texts as they stand (a truncated file, say); a path here wins over Assets.
    std::map<std::string, std::string> Raw;

    static MapSource FromFolder(const std::string& root);
    std::optional<std::string> Load(const std::string& path) override;
    std::vector<std::pair<std::string, std::string>> LoadAll(const std::string& folder) override;
};

// The fixture pack, loaded fresh.
std::shared_ptr<const Game::Core::World::ContentPack> FixturePack();

// A runtime with an active ticker and a fake clock; Step advances both by the same seconds.
class World {
public:
    World();
    ~World();
    void Step(double seconds, int frames = 1);
    Vorn::Time::Timer::TimerTicker& Ticker() { return *_ticker; }
    Engine::FakeClock Clock;

private:
    Engine::Runtime _runtime;
    Vorn::Time::Timer::TimerTicker* _ticker = nullptr;
};

// A whole world state over the fixture pack, loaded by each test from a record of its own.
class WorldFixture : public testing::Test {
protected:
    World world;
    std::shared_ptr<const Game::Core::World::ContentPack> pack = FixturePack();
    std::unique_ptr<Game::Core::World::WorldState> state;

    void Load(const Game::Core::World::Data::WorldStateData& record = {}) {
        state = std::make_unique<Game::Core::World::WorldState>(record, pack);
    }
    Game::Core::World::Rooms::RoomState& Room(int id) { return *state->Business().Rooms().GetItem(id); }
};

} // namespace WorldStateTests
