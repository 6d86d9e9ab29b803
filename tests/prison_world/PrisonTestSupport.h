/*
 * Assembles a prison from the game's own components over a patched fixture pack and gives tests
 * direct pointers to its parts. The JSON is changed while the pack loads, the world state is made
 * from that pack and a small save record, and the cells, block, sector and prison are then linked
 * from the inside out. Binding follows a strict order: the prison gets its states, one step runs,
 * the rooms are bound, and the prison is initialised last. Furniture is replaced by a plain list
 * of held visitors, and saved prisoners appear only when a test loads them.
 */
#pragma once
// A small prison built by hand on the scenario hall, bound to the world-state fixture pack: one sector
// with one block of cells 301-305 (the fixture's rooms; 303 can be closed), furniture that holds two,
// two beds per cell, a creator of prisoner figures. Everything is placed at once (no ways), so the
// tests read placement, counts and busy flags without walking.

#include "movement/Interactable/Common/InteractionPointGroup.h"
#include "movement/Interactable/Gathering/EmptyGatheringPlace.h"
#include "movement/Interactable/Inspection/InspectionPoint.h"
#include "movement/Visitors/Prisoner.h"
#include "movement/Visitors/VisitorCreator.h"
#include "movement/Visitors/VisitorMovement.h"
#include "prison_world/Prisonable/Cells/PrisonCell.h"
#include "prison_world/Prisonable/Cells/PrisonCells.h"
#include "prison_world/Prisonable/Prison.h"
#include "prison_world/Prisonable/PrisonBlock.h"
#include "prison_world/Prisonable/PrisonSector.h"
#include "prison_world/Rooms/Content/RoomContent.h"
#include "prison_world/Rooms/PrisonCellRoom.h"
#include "support/ScenarioHarness.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/WorldState.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace PrisonTests {

using Game::Visitors::Common::Visitor;
using Game::Visitors::Detainable::Prisoner;
namespace Prisonable = Game::GameWorld::Prisonable;
namespace Rooms = Game::GameWorld::Rooms;
using TaskType = Game::Core::World::Schedule::Data::ScheduleTaskType;

// Furniture that holds up to Capacity visitors where they stand; nobody leaves it by itself.
class TestContent final : public Rooms::Content::RoomContent {
public:
    // Matches the two beds built per cell, so a cell offers two places whether its prisoners rest
    // or sleep. With 301 and 302 open the prison therefore holds four.
    int Capacity = 2;
    bool PassThrough = false; // hands every visitor on at once instead of holding it
    // Borrowed pointers in order of arrival; the visitor at the back is the first to be taken out.
    std::vector<Visitor*> Held;

    // Ignores the saved state on purpose of the fake: the number of places comes from Capacity
    // alone.
    void Init(Game::Core::World::Rooms::RoomContentState&) override {}
    int PlaceCount() const override { return Capacity; }
    bool IsFree() const override { return static_cast<int>(Held.size()) < Capacity; }
    int GetFreePlacesCount() const override { return Capacity - static_cast<int>(Held.size()); }
    // Adding and loading share one path, so a visitor is held at once in both cases and no walk
    // has to be simulated.
    bool TryAddVisitor(Visitor& visitor) override { return Take(visitor); }
    bool TryLoadVisitor(Visitor& visitor) override { return Take(visitor); }
    // Clears the output first, so a failed call leaves null rather than an old pointer. The
    // visitor is removed before the new count is set, which keeps the count equal to the list when
    // the call returns.
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        if (Held.empty()) {
            return false;
        }
        visitor = Held.back();
        Held.pop_back();
        SetVisitorCount(static_cast<int>(Held.size()));
        return true;
    }

private:
    // The capacity check comes before the pass-through branch, so furniture with a capacity of 0
    // refuses visitors in either mode.
    bool Take(Visitor& visitor) {
        if (!IsFree()) {
            return false;
        }
        // The visitor never enters the list and the count does not change. The leaving event fires
        // inside this call, so listeners hear of it before the caller learns that the visitor was
        // accepted.
        if (PassThrough) {
            FireVisitorLeft(visitor);
            return true;
        }
        Held.push_back(&visitor);
        SetVisitorCount(static_cast<int>(Held.size()));
        return true;
    }
};

// The fixture pack with its JSON patched before loading.
class PatchedSource final : public Game::Core::World::IContentSource {
public:
    PatchedSource(std::function<void(const std::string&, nlohmann::ordered_json&)> patch)
        : _folder(Scenario::FixturePackRoot()), _patch(std::move(patch)) {}
    // A file that is absent stays absent: the patch runs only on text that was found.
    std::optional<std::string> Load(const std::string& path) override {
        auto text = _folder.Load(path);
        return text ? std::optional<std::string>(Patched(path, *text)) : std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> LoadAll(const std::string& folder) override {
        auto all = _folder.LoadAll(folder);
        // The pairs are bound by reference, so the patched text replaces the original in the list
        // that is returned, and each file is patched under its own path.
        for (auto& [path, text] : all) {
            text = Patched(path, text);
        }
        return all;
    }

private:
    // Parses, patches and writes the text back. The ordered JSON type keeps the keys in file order
    // through the round trip, and text that is not valid JSON makes the parse throw.
    std::string Patched(const std::string& path, const std::string& text) {
        nlohmann::ordered_json value = nlohmann::ordered_json::parse(text);
        _patch(path, value);
        return value.dump();
    }
    Game::Core::World::FolderContentSource _folder;
    std::function<void(const std::string&, nlohmann::ordered_json&)> _patch;
};

// Borrowed pointers to one cell's components, which all sit on the same game object; copying the
// struct copies no component.
struct CellParts {
    Rooms::PrisonCellRoom* Room = nullptr;
    TestContent* Content = nullptr;
    Prisonable::Cells::PrisonCell* Cell = nullptr;
};

class PrisonScene {
public:
    // closedRooms: fixture rooms that start closed; savedSectorCount: prisoners saved in sector 1.
    // hour: the world clock's hour at start (12:00 is the fixture schedule's Walk).
    explicit PrisonScene(std::vector<int> closedRooms = {303, 304, 305}, int savedSectorCount = 0,
                         int admission = 0, int hour = 12) {
        PatchedSource source([closedRooms](const std::string& path, nlohmann::ordered_json& value) {
            for (int id : closedRooms) {
                // Compares the full path, so id 303 touches "Game/Rooms/303" and nothing else. A
                // start level of 0 is what makes the room begin closed, and rooms not listed keep
                // the level from the fixture.
                if (path == "Game/Rooms/" + std::to_string(id)) {
                    value["Improvement"]["UpgradeLevelData"]["StartLevel"] = 0;
                }
            }
        });
        auto pack =
            std::make_shared<Game::Core::World::ContentPack>(Game::Core::World::ContentPack::Load(source));
        Game::Core::World::Data::WorldStateData record;
        record.Business.Prison.AdmissionVisitorCount = admission;
        // The day is fixed and only the hour varies, so a test can move the clock within the same
        // day.
        record.WorldTime.Value = Engine::Clock::ToFileTime(Engine::DateTime::FromParts(2024, 3, 1, hour, 0));
        // With a count of zero no sector record is added at all, which is a save without any
        // prisoners.
        if (savedSectorCount > 0) {
            Game::Core::World::Prisonable::Data::PrisonSectorStateData sector;
            sector.Id = 1;
            sector.VisitorCount = savedSectorCount;
            record.Business.Prison.Content.push_back(sector);
        }
        // Has to exist before Build, which binds the prison and the rooms to parts of this state.
        State = std::make_unique<Game::Core::World::WorldState>(record, pack);
        Build();
    }

    // The id must be one of the pack's rooms, because the item found is dereferenced without a
    // check.
    Game::Core::World::Rooms::RoomState& RoomState(int id) { return *State->Business().Rooms().GetItem(id); }
    // One upgrade lifts a room from start level 0 to open, applied directly to the state so that
    // no purchase has to be played out.
    void OpenRoom(int id) { RoomState(id).Improvement().Upgradable().Upgrade(); }
    Prisoner& NewPrisoner() { return *Creator->Get(); }
    // Cells are stored in id order from 301, so 301 is index 0 and 305 is index 4. Only these five
    // ids are valid.
    CellParts& Cell(int id) { return Cells[static_cast<std::size_t>(id - 301)]; }

    Scenario::Harness World;
    std::unique_ptr<Game::Core::World::WorldState> State;
    std::vector<CellParts> Cells;
    Prisonable::Cells::PrisonCells* PrisonCells = nullptr;
    Prisonable::PrisonBlock* Block = nullptr;
    Prisonable::PrisonSector* Sector = nullptr;
    Prisonable::Prison* Prison = nullptr;
    Game::Visitors::PrisonerCreator* Creator = nullptr;

private:
    void Build() {
        Engine::Runtime& runtime = World.Runtime;
        Game::Level::RegisterFigureTemplates(runtime);
        Engine::GameObject& root = runtime.CreateObject("Prison");
        Engine::GameObject& people = runtime.CreateObject("People", &root);
        Creator = &people.AddComponent<Game::Visitors::PrisonerCreator>();
        Creator->Setup({"Prisoner"}, &people);
        std::vector<Prisonable::Cells::PrisonCell*> cells;
        for (int id = 301; id <= 305; ++id) {
            Engine::GameObject& object = runtime.CreateObject("Cell " + std::to_string(id), &root);
            CellParts parts;
            parts.Room = &object.AddComponent<Rooms::PrisonCellRoom>();
            parts.Room->SetId(id);
            parts.Room->SetEntrance(
                &object.AddComponent<Game::Interactable::Gathering::EmptyGatheringPlace>());
            parts.Content = &object.AddComponent<TestContent>();
            parts.Room->SetContent(parts.Content);
            std::vector<Game::Interactable::Common::InteractionPoint*> beds;
            for (int b = 0; b < 2; ++b) {
                auto& bed = runtime.CreateObject("Bed", &object)
                                .AddComponent<Game::Interactable::Inspection::InspectionPoint>();
                // Without a time limit a sleeper stays in bed until a task change takes it out, so
                // tests can count occupied beds at any moment.
                bed.SetInfiniteTime(true);
                beds.push_back(&bed);
            }
            auto& sleep = object.AddComponent<Game::Interactable::InteractionPointGroup>();
            sleep.SetPoints(beds);
            parts.Cell = &object.AddComponent<Prisonable::Cells::PrisonCell>();
            parts.Cell->Setup(parts.Room, nullptr, &sleep);
            cells.push_back(parts.Cell);
            Cells.push_back(parts);
        }
        PrisonCells = &root.AddComponent<Prisonable::Cells::PrisonCells>();
        PrisonCells->SetCells(cells);
        Block = &root.AddComponent<Prisonable::PrisonBlock>();
        Block->Setup(1, nullptr, PrisonCells, {});
        Sector = &root.AddComponent<Prisonable::PrisonSector>();
        Sector->Setup(1, nullptr, {Block});
        Prison = &root.AddComponent<Prisonable::Prison>();
        Prison->Setup(nullptr, {Sector});
        // Must come before the prison's Init at the end of this method, which works on these
        // states.
        Prison->SetStates(&State->Business().Prison(), &State->Business().Schedule());
        // Runs a frame so that the new components get their start-up before anything is bound to a
        // state.
        World.Step();
        // Every room is bound to its state before the prison is initialised, so the prison starts
        // over rooms that already know whether they are open.
        for (CellParts& parts : Cells) {
            parts.Room->Init(RoomState(parts.Room->Id()));
        }
        Prison->Init();
    }
};

} // namespace PrisonTests
