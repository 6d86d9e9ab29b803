// The places on the shipped prison under load: 200 visitors cycling through the rooms' queues (with
// their overflow wait areas) and the rooms' furniture, headless, nothing drawn. Reports the cost of a
// simulated frame and the path requests per frame (counter "paths_per_frame").
//
// The cycle: a visitor joins a random room's queue (or its wait area when the queue is full); every
// 1.5 s each room serves its head, who walks into the room's content, uses one to three pieces and is
// sent to another room; a visitor whose wait runs out (5 s) goes to another room at once. The time per
// iteration is the cost of one simulated frame.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "framework/Timers/TimerTicker.h"
#include "movement/Interactable/Wait/QueueWaitArea.h"
#include "movement/Level/LevelLayout.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"
#include "prison_world/Rooms/Content/RoomContent.h"
#include "prison_world/Rooms/Content/RoomContentBuilder.h"
#include "world_state/Rooms/RoomContentState.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

using Game::Visitors::Common::Visitor;
constexpr double Frame = 1.0 / 60.0;

struct ServedRoom {
    Game::Interactable::Wait::QueueWaitArea* Line = nullptr;
    Game::GameWorld::Rooms::Content::RoomContent* Content = nullptr;
    std::vector<Game::Improved::Data::ImprovedConfig> Configs;
    std::unique_ptr<Game::Core::World::Rooms::RoomContentState> State;
};

class Cycle {
public:
    explicit Cycle(int visitors) {
        Engine::Random::SeedAll(11);
        Engine::Clock::SetCurrent(&_clock);
        auto layout = Game::Level::LoadLevel("Levels/Prison");
        if (!layout) {
            throw std::runtime_error("no shipped level");
        }
        auto& ticker = _runtime.CreateObject("Ticker").AddComponent<Vorn::Time::Timer::TimerTicker>();
        ticker.SetActive(true);
        Game::Level::BuildOptions options;
        options.Vans = false;
        Game::Level::LevelRoot* level = Game::Level::BuildLevel(_runtime, *layout, options);
        for (const Game::Level::RoomLayout& room : level->Layout().Rooms) {
            const Game::Level::RoomPlaces* places = level->Places(room.Id);
            if (places == nullptr || room.QueueWaitAreas.empty()) {
                continue;
            }
            auto served = std::make_unique<ServedRoom>();
            served->Line = dynamic_cast<Game::Interactable::Wait::QueueWaitArea*>(
                places->WaitAreas.at(room.QueueWaitAreas.front().Id));
            std::vector<Game::Improved::Data::ImprovedStateData> records;
            for (const auto& piece : room.Content) {
                Game::Improved::Data::ImprovedConfig config;
                config.Id = piece.Id;
                config.InteractTime = 4;
                config.UpgradeLevelData.MaximumLevel = 5;
                served->Configs.push_back(config);
                records.push_back({piece.Id, 1});
            }
            served->State =
                std::make_unique<Game::Core::World::Rooms::RoomContentState>(0, records, served->Configs);
            served->Content =
                &Game::GameWorld::Rooms::Content::BuildRoomContent(*level->FindRoom(room.Id), room, *places);
            served->Content->Init(*served->State);
            _connections.emplace_back(served->Content->VisitorLeft().Subscribe([this](Visitor& v) {
                ++Visits;
                SendOn(v);
            }));
            _connections.emplace_back(served->Line->Area()->VisitorLeft().Subscribe([this](Visitor& v) {
                ++WaitedOut;
                SendOn(v);
            }));
            _rooms.push_back(std::move(served));
        }
        if (_rooms.empty()) {
            throw std::runtime_error("the shipped level has no served rooms");
        }
        Game::Level::RegisterFigureTemplates(_runtime);
        for (int i = 0; i < visitors; ++i) {
            Engine::GameObject* object =
                _runtime.Instantiate("Visitor", nullptr, {-30.0f + static_cast<float>(i % 40), 0, 2});
            _visitors.push_back(object->GetComponent<Visitor>());
        }
        Step(1);
        for (Visitor* v : _visitors) {
            SendOn(*v);
        }
        Step(60 * 20); // warm up: the free lists and the lines fill
    }
    ~Cycle() { Engine::Clock::SetCurrent(nullptr); }

    std::uint64_t Visits = 0;    // visitors done with a room's furniture
    std::uint64_t WaitedOut = 0; // visitors whose wait ran out

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            _clock.AdvanceSeconds(Frame);
            _runtime.StepFrame(Frame);
            _sinceServe += Frame;
            if (_sinceServe >= 1.5) {
                _sinceServe = 0;
                Serve();
            }
        }
    }

private:
    void SendOn(Visitor& visitor) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            ServedRoom& room = *_rooms[static_cast<std::size_t>(
                Engine::Random::Game().Range(0, static_cast<int>(_rooms.size())))];
            if (room.Line->TryAddVisitor(visitor)) {
                return;
            }
        }
        _waiting.push_back(&visitor);
    }
    void Serve() {
        for (auto& room : _rooms) {
            Visitor* next = nullptr;
            if (room->Content->IsFree() && room->Line->TryGetNextVisitor(next)) {
                if (!room->Content->TryAddVisitor(*next)) {
                    SendOn(*next);
                }
            }
        }
        std::vector<Visitor*> waiting = std::move(_waiting);
        for (Visitor* v : waiting) {
            SendOn(*v);
        }
    }

    Engine::FakeClock _clock;
    std::vector<std::unique_ptr<ServedRoom>> _rooms; // the game state outlives the scene
    Engine::Runtime _runtime;
    std::vector<Visitor*> _visitors;
    std::vector<Visitor*> _waiting;
    std::vector<Vorn::ScopedConnection> _connections;
    double _sinceServe = 0;
};

void BM_PlacesCycleFrame(benchmark::State& state) {
    Cycle cycle(static_cast<int>(state.range(0)));
    const std::uint64_t pathsBefore = Engine::NavMesh::PathsCalculated();
    const std::uint64_t visitsBefore = cycle.Visits;
    const std::uint64_t waitedBefore = cycle.WaitedOut;
    std::int64_t frames = 0;
    for (auto _ : state) {
        cycle.Step(1);
        ++frames;
    }
    state.counters["paths_per_frame"] =
        static_cast<double>(Engine::NavMesh::PathsCalculated() - pathsBefore) / static_cast<double>(frames);
    // Simulated minutes, so the flow can be checked against the serving pace.
    const double minutes = static_cast<double>(frames) * Frame / 60.0;
    state.counters["visits_per_min"] = static_cast<double>(cycle.Visits - visitsBefore) / minutes;
    state.counters["waited_out_per_min"] = static_cast<double>(cycle.WaitedOut - waitedBefore) / minutes;
}
BENCHMARK(BM_PlacesCycleFrame)->Arg(200)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
