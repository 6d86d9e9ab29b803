// Building the whole world state from a late-game save of the shipped content, taking its
// snapshot, and one level upgrade rippling through every value that follows it.
#include "engine/log/Log.h"
#include "world_state/Core/GlobalBonuses.h"
#include "world_state/Core/WorldState.h"

#include <benchmark/benchmark.h>

using namespace Game::Core::World;

namespace {

std::shared_ptr<const ContentPack> Shipped() {
    static auto pack = [] {
        FolderContentSource source(IW_SOURCE_CONTENT_DIR);
        return std::make_shared<const ContentPack>(ContentPack::Load(source));
    }();
    return pack;
}

// Every room bought, every unit at three quarters of its maximum, every sector and block open,
// prisoners in every sector, running services on every point.
Data::WorldStateData LateGameSave() {
    Data::WorldStateData record;
    record.WorldTime.Value = 133'500'000'000'000'000LL;
    record.Currency.Money = Vorn::ScientificNotation::ScientificNotationData(5e8);
    for (const auto& config : Shipped()->Rooms) {
        Rooms::Data::RoomStateData room;
        room.Id = config.Id;
        room.Improvement = {1, std::max(1, config.Improvement.UpgradeLevelData.MaximumLevel * 3 / 4)};
        int point = 1;
        for (const auto& place : config.ServicePlaces) {
            room.Service.Places.push_back(
                {place.Id, std::max(1, place.UpgradeLevelData.MaximumLevel * 3 / 4)});
            for (int i = 0; i < place.PointsCount; ++i) {
                room.Service.Points.push_back(
                    {point++, 1, {true, place.InteractTime, place.InteractTime / 2}});
            }
        }
        for (const auto& item : config.Content) {
            room.Content.Content.push_back(
                {item.Id, std::max(1, item.UpgradeLevelData.MaximumLevel * 3 / 4)});
        }
        record.Business.Rooms.Content.push_back(room);
    }
    for (const auto& sector : Shipped()->Prison.Sectors) {
        Prisonable::Data::PrisonSectorStateData s;
        s.Id = sector.Id;
        s.IsOpen = true;
        s.VisitorCount = 50;
        for (const auto& block : sector.Blocks) {
            s.Content.push_back({block.Id, true, {}});
        }
        record.Business.Prison.Content.push_back(s);
    }
    for (int g = 1; g <= MissionGroupCount; ++g) {
        record.Missions.GeneralMissions.Groups.push_back({g, 5, {5, 0}});
    }
    return record;
}

struct QuietLog {
    QuietLog() { Engine::Log::SetConsoleLevel(Engine::Log::Level::Error); }
};

void BM_BuildFromLateGameSave(benchmark::State& state) {
    QuietLog quiet;
    const auto record = LateGameSave();
    const auto pack = Shipped();
    for (auto _ : state) {
        WorldState world(record, pack);
        benchmark::DoNotOptimize(&world);
    }
}
BENCHMARK(BM_BuildFromLateGameSave)->Unit(benchmark::kMicrosecond);

void BM_SnapshotLateGame(benchmark::State& state) {
    QuietLog quiet;
    WorldState world(LateGameSave(), Shipped());
    for (auto _ : state) {
        auto data = world.GetStateData();
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_SnapshotLateGame)->Unit(benchmark::kMicrosecond);

// One level of a dining-room item: its bonus, the room's profit and metric, the food need, the
// satisfaction, prestige, the prestige profit and the prisoners' total profit all follow.
void BM_UpgradeRipple(benchmark::State& state) {
    QuietLog quiet;
    WorldState world(LateGameSave(), Shipped());
    Game::Core::GlobalBonuses bonuses(world);
    auto& level = world.Business().Rooms().GetItem(102)->Content().GetItem(2)->Level();
    const int low = level.Value();
    int next = low;
    for (auto _ : state) {
        next = next == low ? low + 1 : low; // up and back, so every iteration is a real change
        level.Set(next);
    }
    benchmark::DoNotOptimize(world.Business().Prison().PrisonersProfit().Value());
}
BENCHMARK(BM_UpgradeRipple)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
