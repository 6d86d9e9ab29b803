/*
 * Runs the real game inside a benchmark, from its preload scene to a crowded level. StartGame
 * points the game at a data folder, registers both scenes, then runs frames until the game scene
 * is active without its preload window, storing timings in the FullPrison it was given.
 * GrowFullPrison needs that finished start, because it looks up the business state and the level
 * root in the live game. Walkers keeps the crowd moving during the measured frames, and the
 * destructor closes the game before it deletes the folder.
 */
#include "FullPrison.h"

#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/resources/Resources.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Ways/Way.h"
#include "startup/Preloading/PreloadWindow.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "world_state/Core/BusinessState.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace Bench {

namespace {

// Prisoners that walk their way again each time they reach its end.
class Walkers : public Engine::Behaviour {
public:
    void Follow(Game::Ways::Way& way) {
        // The handler holds the way by reference, so the way must outlive the connection. Putting
        // the leaving visitor back on the same way keeps the number of walkers steady however long
        // a benchmark runs.
        _connections.emplace_back(way.VisitorLeft().Subscribe(
            [&way](Game::Visitors::Common::Visitor& v) { way.AddVisitor(v, nullptr); }));
    }

protected:
    void OnDestroy() override { _connections.clear(); }

private:
    std::vector<Vorn::ScopedConnection> _connections;
};

bool PreloadOpen(Engine::Runtime& runtime) {
    return runtime.FindObjectOfType<Preloading::UI::PreloadWindow>(true) != nullptr;
}

} // namespace

FullPrison::~FullPrison() {
    // App is still null when StartGame failed before creating it. Otherwise it is shut down and
    // destroyed first, so that the folder is not removed under a running game.
    if (App) {
        App->Shutdown();
        App.reset();
    }
    // The path is static state shared by the whole process, so it must not keep pointing at this
    // game's folder when the next benchmark starts.
    Engine::AppInfo::SetPersistentDataPath("");
    // A folder set by the caller is deleted too unless KeepDataDir is set. The error_code overload
    // keeps a failed removal from throwing out of the destructor.
    if (!DataDir.empty() && !KeepDataDir) {
        std::error_code ignored;
        std::filesystem::remove_all(DataDir, ignored);
    }
}

bool StartGame(FullPrison& game, std::unique_ptr<Engine::IPlatform> platform, std::string& error) {
    if (game.DataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "iw-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the string must be writable and
        // afterwards holds the real folder name.
        if (::mkdtemp(pattern.data()) == nullptr) {
            error = "no temporary data folder";
            return false;
        }
        game.DataDir = pattern;
    }
    Engine::AppInfo::SetPersistentDataPath(game.DataDir);
    // A prison of another size (content/Game/tools/make_content.py --out DIR) is measured the same way.
    if (const char* content = std::getenv("IW_BENCH_CONTENT"); content != nullptr && *content != '\0') {
        Engine::Resources::SetContentRoot(content);
    }
    game.Runtime.Scenes().Register(Game::App::PreloadSceneIndex, "Preload", Game::App::BuildPreloadScene);
    game.Runtime.Scenes().Register(Game::App::GameSceneIndex, "Game", Game::App::BuildGameScene);
    Engine::AppConfig config;
    // Has to be read before the platform is moved into the Application on the next line.
    config.Headless = platform->IsHeadless();
    game.App = std::make_unique<Engine::Application>(game.Runtime, config, std::move(platform));
    Game::Tutorial::TutorialBeginner::SetSkipped(true); // a prison past its tutorial: the clock runs
    const auto start = std::chrono::steady_clock::now();
    const auto since = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // As the game does: the preload scene is built while the fonts are baked.
    if (!game.App->Start([&game] { game.Runtime.Scenes().LoadScene(Game::App::PreloadSceneIndex); })) {
        error = "the backend does not start";
        return false;
    }
    // OpenSeconds, FirstFrameSeconds and StartSeconds all count from the same start, so they
    // contain one another and must not be added: 0.5 s to open and 0.7 s to the first frame mean
    // that frame took 0.2 s.
    game.OpenSeconds = since();
    // The preload window is there from the first frame and goes once the game scene is initialized.
    for (int frame = 0; frame < 20000; ++frame) {
        const double before = since();
        if (!game.App->RunFrame()) {
            error = "the game stopped during start-up";
            return false;
        }
        game.SlowestFrameSeconds = std::max(game.SlowestFrameSeconds, since() - before);
        if (frame == 0) {
            game.FirstFrameSeconds = since();
        }
        // Both conditions are needed, since the preload window can still be showing after the game
        // scene has become active.
        if (game.Runtime.Scenes().ActiveScene().BuildIndex == Game::App::GameSceneIndex &&
            !PreloadOpen(game.Runtime)) {
            game.StartSeconds = since();
            return true;
        }
    }
    error = "the preload window never closed";
    return false;
}

void GrowFullPrison(FullPrison& game) {
    if (auto* business = Game::Core::World::BusinessState::Instance()) {
        for (auto& room : business->Rooms()) {
            if (!room.IsOpen()) {
                room.Improvement().Upgradable().Upgrade();
            }
        }
    }
    auto* level = game.Runtime.FindObjectOfType<Game::Level::LevelRoot>(false);
    if (level == nullptr) {
        return;
    }
    int beds = 0;
    for (const auto& room : level->Layout().Rooms) {
        beds += static_cast<int>(room.BedPoints.size());
    }
    int walking = 0;
    for (auto* visitor : game.Runtime.FindObjectsOfType<Game::Visitors::Common::Visitor>()) {
        walking += visitor != nullptr ? 1 : 0;
    }
    std::vector<Game::Ways::Way*> ways;
    for (const auto& [id, way] : level->AllWays()) {
        ways.push_back(way);
    }
    // Without a way the modulo below would divide by zero; Prisoners then stays 0.
    if (ways.empty()) {
        return;
    }
    auto& walkers =
        game.Runtime.CreateObject("Bench walkers", &level->GetGameObject()).AddComponent<Walkers>();
    // Subscribed before anyone is added, so no visitor can reach an end unnoticed.
    for (Game::Ways::Way* way : ways) {
        walkers.Follow(*way);
    }
    auto& pool = Engine::ObjectPool::Instance();
    // Visitors already present count towards the beds: with 40 beds and 12 visitors, 28 are taken
    // from the pool.
    for (int i = 0; walking < beds; ++i, ++walking) {
        Engine::GameObject* object =
            pool.Take("Prisoner", {-38.0f, 0.0f, 2.0f}, 0.0f, &walkers.GetGameObject());
        auto* visitor = object != nullptr ? object->GetComponent<Game::Visitors::Common::Visitor>() : nullptr;
        if (visitor == nullptr) {
            break;
        }
        // Deals the newcomers out in turn: with three ways, numbers 0, 3 and 6 share the first.
        ways[static_cast<std::size_t>(i) % ways.size()]->AddVisitor(*visitor, nullptr);
    }
    game.Prisoners = walking;
}

} // namespace Bench
