// A full autosave (snapshot, JSON, cipher, atomic write of main and backup) and a full load (read both
// files, decrypt, parse, choose), for the starting record and for a large late-game record.
// Runs in a temporary folder; the key is derived once per process, as in the game.

#include "engine/core/Runtime.h"
#include "saving/Json/SaveJson.h"
#include "saving/Storage/LocalSaveLoad.h"
#include "saving/Storage/StartingSavedData.h"
#include "startup/Core/GameInfo.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <stdlib.h>

namespace {

using Game::Core::Data::GameInfoStateData;

// A prison late in the game: every room bought, upgraded and busy, every sector and block open.
GameInfoStateData LateGameRecord() {
    GameInfoStateData d = Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData();
    d.IsNew = false;
    d.SystemInfo.IsNew = false;
    d.SystemInfo.TotalPlayTime = 3'600'000;
    d.World.Currency.Gems = 12345;
    d.World.Currency.Money = Vorn::ScientificNotation::ScientificNotationData(7.3e42);
    d.World.Currency.Reputation = Vorn::ScientificNotation::ScientificNotationData(1.2e18);
    for (int room = 1; room <= 40; ++room) {
        Game::Core::World::Rooms::Data::RoomStateData r;
        r.Id = room;
        r.Improvement = {room, 25};
        for (int place = 1; place <= 10; ++place) {
            r.Service.Places.push_back({place, 30 + place});
        }
        for (int point = 1; point <= 30; ++point) {
            r.Service.Points.push_back({point, point % 4, {true, 12.5, 3.0 + point / 7.0}});
        }
        r.Content.VisitorCount = 17;
        for (int item = 1; item <= 20; ++item) {
            r.Content.Content.push_back({item, 40 + item});
        }
        for (int bonus = 1; bonus <= 5; ++bonus) {
            r.BonusContent.Content.push_back({bonus, bonus % 2 == 0});
        }
        r.OpenTimer = {false, 0, 0};
        d.World.Business.Rooms.Content.push_back(r);
    }
    for (int sector = 1; sector <= 10; ++sector) {
        Game::Core::World::Prisonable::Data::PrisonSectorStateData s;
        s.Id = sector;
        s.IsOpen = true;
        s.VisitorCount = 96;
        for (int block = 1; block <= 10; ++block) {
            s.Content.push_back({block, true, {false, 0, 0}});
        }
        d.World.Business.Prison.Content.push_back(s);
    }
    for (int group = 1; group <= 4; ++group) {
        d.World.Missions.GeneralMissions.Groups.push_back({group, 30, {30, 0.625}});
    }
    return d;
}

struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "iw-bench-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(Path); }
    std::string Path;
};

// The live game state root of a new (0) or late (1) game, built in the given runtime.
Game::Core::GameInfo& LiveGameInfo(Engine::Runtime& runtime, int which) {
    Game::Core::GameInfo* gameInfo = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        gameInfo = &runtime.CreateObject("Game State").AddComponent<Game::Core::GameInfo>();
    }
    gameInfo->Init(which == 0 ? Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData()
                              : LateGameRecord());
    return *gameInfo;
}

// 0: a new game; 1: late in the game, as the live state writes it (configured items only, all bought
// and upgraded); 2: the late-game record with far more items than the content has (a stress case).
GameInfoStateData Record(int which) {
    if (which == 2) {
        return LateGameRecord();
    }
    Engine::Runtime runtime;
    return LiveGameInfo(runtime, which).GetStateData();
}

// The autosave as the main thread pays for it: snapshot, JSON, cipher and the hand-over to the store's
// writer thread (the file work goes on there; a newer text replaces a pending one).
void BM_Autosave(benchmark::State& state) {
    Folder folder;
    Engine::Runtime runtime;
    Game::Core::GameInfo* gameInfo = &LiveGameInfo(runtime, static_cast<int>(state.range(0)));
    Game::Core::Saving::LocalSaveLoad store(folder.Path);
    store.Save(gameInfo->GetStateData()); // derives the key, checks the files once
    for (auto _ : state) {
        store.Queue(gameInfo->GetStateData());
    }
    store.Flush();
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(folder.Path + "/" + Game::Core::Saving::LocalSaveLoad::FileName));
}
BENCHMARK(BM_Autosave)->Arg(0)->Arg(1)->ArgName("late")->Unit(benchmark::kMicrosecond);

// The whole autosave including the wait for the writer (temporary file, fsync, rename, folder fsync,
// backup), as pause and quit pay for it.
void BM_AutosaveFlushed(benchmark::State& state) {
    Folder folder;
    Engine::Runtime runtime;
    Game::Core::GameInfo* gameInfo = &LiveGameInfo(runtime, static_cast<int>(state.range(0)));
    Game::Core::Saving::LocalSaveLoad store(folder.Path);
    store.Save(gameInfo->GetStateData());
    for (auto _ : state) {
        store.Queue(gameInfo->GetStateData());
        store.Flush();
    }
}
BENCHMARK(BM_AutosaveFlushed)->Arg(0)->Arg(1)->ArgName("late")->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    Folder folder;
    state.counters["bytes"] =
        static_cast<double>(Vorn::Saving::ToJsonText(Record(static_cast<int>(state.range(0)))).size());
    Game::Core::Saving::LocalSaveLoad(folder.Path).Save(Record(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        Game::Core::Saving::LocalSaveLoad store(folder.Path);
        benchmark::DoNotOptimize(store.Load());
    }
}
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Arg(2)->ArgName("late")->Unit(benchmark::kMicrosecond);

// JSON and cipher of a record, without the snapshot and the disk, to see where the time goes.
void BM_JsonCipher(benchmark::State& state) {
    const GameInfoStateData record = Record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Vorn::Saving::LocalSaveLoad<GameInfoStateData>::Encrypt(record));
    }
}
BENCHMARK(BM_JsonCipher)->Arg(0)->Arg(1)->Arg(2)->ArgName("late")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
