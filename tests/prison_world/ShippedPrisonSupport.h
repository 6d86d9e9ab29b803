/*
 * Builds the whole prison scene for a test from a Plan. PlantedRecord walks the content pack and
 * writes a saved record that fits the plan, Scene makes the world state from that record, and the
 * level and the prison world are then built on top of the state. The pack is loaded once and
 * shared, while each Scene has its own record, state and runtime. The Scene constructor returns
 * only when the world reports that it has started and throws otherwise, so a test can begin with
 * its own steps at once.
 */
#pragma once
// The shipped prison built headless on a planted state: every room, service place, piece, block and
// sector bought (or as asked), the clock at a chosen time, the saved prisoners in the sectors. The
// level, the prison world and its start-up run as the game scene runs them; Start steps the initializer
// until the world has rebuilt its prisoners and switched the ticker on.

#include "engine/core/Runtime.h"
#include "framework/Initialization/Initializer.h"
#include "movement/Level/LevelLayout.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Prisoner.h"
#include "prison_world/PrisonWorld.h"
#include "prison_world/Prisonable/Arrival/PrisonAdmission.h"
#include "prison_world/Prisonable/Arrival/PrisonArrival.h"
#include "prison_world/Prisonable/Cells/PrisonCell.h"
#include "prison_world/Prisonable/Cells/PrisonCells.h"
#include "prison_world/Prisonable/Prison.h"
#include "prison_world/Prisonable/PrisonBlock.h"
#include "prison_world/Prisonable/PrisonSector.h"
#include "prison_world/Rooms/TotalRooms.h"
#include "prison_world/World.h"
#include "support/ScenarioHarness.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/WorldState.h"

#include <memory>
#include <stdexcept>

namespace ShippedPrison {

using Game::Visitors::Detainable::Prisoner;
namespace Prisonable = Game::GameWorld::Prisonable;
namespace Data = Game::Core::World::Data;

// Tests fill this by position, so the order of the fields matters: {12, 30, {60, 60, 60}, 0, true,
// true} is half past twelve, 60 prisoners in each of the first three sectors, nobody in the
// admission, everything bought and vans on.
struct Plan {
    int Hour = 12, Minute = 0;
    std::vector<int> SectorPrisoners = {}; // saved per sector, in config order
    int Admission = 0;
    bool EverythingBought = true;
    bool Vans = false;
};

// The pack is loaded on the first call and kept for the rest of the run. It is const because all
// scenes share it, so one test cannot change it for the next.
inline std::shared_ptr<const Game::Core::World::ContentPack> ShippedPack() {
    static std::shared_ptr<const Game::Core::World::ContentPack> pack = [] {
        Game::Core::World::ResourcesContentSource source;
        return std::make_shared<const Game::Core::World::ContentPack>(
            Game::Core::World::ContentPack::Load(source));
    }();
    return pack;
}

inline Data::WorldStateData PlantedRecord(const Plan& plan) {
    const auto& pack = *ShippedPack();
    Data::WorldStateData record;
    // The day is fixed and only the time comes from the plan. SetClock in the scenario tests uses
    // the same day, so moving the hour there stays within it.
    record.WorldTime.Value =
        Engine::Clock::ToFileTime(Engine::DateTime::FromParts(2024, 3, 1, plan.Hour, plan.Minute));
    // Without EverythingBought no room gets a record at all, and the sectors and blocks below are
    // open only where their config says so.
    if (plan.EverythingBought) {
        for (const auto& room : pack.Rooms) {
            Game::Core::World::Rooms::Data::RoomStateData r;
            r.Id = room.Id;
            r.Improvement = {room.Improvement.Id, 1};
            for (const auto& place : room.ServicePlaces) {
                r.Service.Places.push_back({place.Id, 1});
            }
            for (const auto& piece : room.Content) {
                r.Content.Content.push_back({piece.Id, 1});
            }
            record.Business.Rooms.Content.push_back(r);
        }
    }
    std::size_t i = 0;
    for (const auto& sector : pack.Prison.Sectors) {
        Game::Core::World::Prisonable::Data::PrisonSectorStateData s;
        s.Id = sector.Id;
        s.IsOpen = plan.EverythingBought || sector.IsOpen;
        // Sectors past the end of the list start empty and surplus entries are ignored: with {10,
        // 10} a third sector gets 0.
        s.VisitorCount = i < plan.SectorPrisoners.size() ? plan.SectorPrisoners[i] : 0;
        for (const auto& block : sector.Blocks) {
            Game::Core::World::Prisonable::Data::PrisonBlockStateData b;
            b.Id = block.Id;
            b.IsOpen = plan.EverythingBought || block.IsOpen;
            s.Content.push_back(b);
        }
        record.Business.Prison.Content.push_back(s);
        ++i;
    }
    record.Business.Prison.AdmissionVisitorCount = plan.Admission;
    return record;
}

class Scene {
public:
    explicit Scene(const Plan& plan = {}) {
        // Comes first because BuildPrisonWorld takes a reference to the state. World is a member,
        // so its runtime already exists here.
        State = std::make_unique<Game::Core::World::WorldState>(PlantedRecord(plan), ShippedPack());
        std::optional<Game::Level::LevelLayout> layout = Game::Level::LoadLevel("Levels/Prison");
        if (!layout) {
            throw std::runtime_error("The shipped level could not be read");
        }
        Game::Level::BuildOptions options;
        options.Vans = plan.Vans;
        {
            // The level, the initializer, the templates and the world are all created inside this
            // one scope, which the closing brace ends before the first Step.
            Engine::Runtime::BuildScope scope(World.Runtime);
            Level = Game::Level::BuildLevel(World.Runtime, *layout, options);
            auto& initializer =
                World.Runtime.CreateObject("Initializer").AddComponent<Vorn::Initialization::Initializer>();
            Initializer = &initializer;
            Game::GameWorld::RegisterPrisonWorldTemplates(World.Runtime);
            StartUp = &Game::GameWorld::BuildPrisonWorld(World.Runtime, *Level, *State);
        }
        World.Step();
        Initializer->Init();
        // A negative result means the condition was not met within the limit.
        if (World.RunUntil([&] { return StartUp->IsStarted(); }, 600) < 0) {
            throw std::runtime_error("The prison world did not start");
        }
        // Looked up only after the start, when the world has been built and its start-up has run.
        Prison = World.Runtime.FindObjectOfType<Prisonable::Prison>();
        Admission = World.Runtime.FindObjectOfType<Prisonable::Arrival::PrisonAdmission>();
        Arrival = World.Runtime.FindObjectOfType<Prisonable::Arrival::PrisonArrival>();
    }

    Game::Core::World::WorldTime& Clock() { return State->WorldTime(); }
    // The constructor does not call this. The soak test does, to let the hours pass; the scenario
    // tests set the time themselves.
    void RunClock() { Clock().Start(); }
    // Every prisoner the blocks hold.
    std::vector<Prisoner*> Prisoners() const {
        // The result is a copy in sector and block order, so it does not follow later arrivals or
        // releases; call again for the current prisoners.
        std::vector<Prisoner*> all;
        for (auto* sector : Prison->Sectors()) {
            for (auto* block : sector->Blocks()) {
                all.insert(all.end(), block->Prisoners().begin(), block->Prisoners().end());
            }
        }
        return all;
    }

    // The state outlives the scene objects that follow it.
    std::unique_ptr<Game::Core::World::WorldState> State;
    Scenario::Harness World;
    // None of these pointers own anything; they lead to objects in World's runtime.
    Game::Level::LevelRoot* Level = nullptr;
    Vorn::Initialization::Initializer* Initializer = nullptr;
    Game::GameWorld::World* StartUp = nullptr;
    Prisonable::Prison* Prison = nullptr;
    Prisonable::Arrival::PrisonAdmission* Admission = nullptr;
    Prisonable::Arrival::PrisonArrival* Arrival = nullptr;
};

} // namespace ShippedPrison
