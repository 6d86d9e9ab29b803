// Walking costs on the shipped prison: a simulation frame of 1,000 walking visitors (no drawing), a
// path across the prison, the navigation mesh build at load, and drawing 1,000 walking figures with
// the software renderer.
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "movement/Level/LevelLayout.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"
#include "movement/Ways/Way.h"
#include "world_view/LevelDrawing.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// Loaded on the first call and then shared by the benchmarks in this process, so reading the level
// is paid once. A failed load throws out of the initialiser, which leaves the static unset, and
// the next call tries again.
const Game::Level::LevelLayout& Layout() {
    static const Game::Level::LevelLayout layout = [] {
        auto loaded = Game::Level::LoadLevel("Levels/Prison");
        if (!loaded) {
            throw std::runtime_error("no shipped level");
        }
        return *loaded;
    }();
    return layout;
}

// Visitors walking random ways of the level for as long as the scene lives.
struct Walkers {
    // Borrowed pointers into the level, which must outlive this struct.
    std::vector<Game::Ways::Way*> Ways;
    // The subscribed callbacks capture `this`, so a Walkers must stay at the same address once
    // Start has run.
    std::vector<Vorn::ScopedConnection> Connections;

    // Needs a filled Ways. The index comes from the Game random stream, so a fixed seed repeats
    // the same choices.
    Game::Ways::Way* Random() {
        return Ways[static_cast<std::size_t>(Engine::Random::Game().Range(0, static_cast<int>(Ways.size())))];
    }
    // Call once per instance: a second call would list and subscribe every way again, and each
    // departure would then be handled twice.
    void Start(Game::Level::LevelRoot& level, const char* templateName, int count) {
        for (const auto& [id, way] : level.AllWays()) {
            Ways.push_back(way);
        }
        // Subscribed before the first visitor is placed, so no departure is missed. The next way
        // is picked at random and can be the one just left.
        for (Game::Ways::Way* way : Ways) {
            Connections.emplace_back(way->VisitorLeft().Subscribe(
                [this](Game::Visitors::Common::Visitor& v) { Random()->AddVisitor(v, nullptr); }));
        }
        auto& pool = Engine::ObjectPool::Instance();
        for (int i = 0; i < count; ++i) {
            Game::Ways::Way* way = Random();
            // Kept when GetPoint throws: the exception comes before the assignment, so the visitor
            // starts here and still joins the way.
            Engine::Vector3 at{-38, 0, 2};
            try {
                at = way->GetPoint(0).Position();
            } catch (const std::logic_error&) {
            }
            // The template must carry a Visitor component, as the next line dereferences it.
            Engine::GameObject* object = pool.Take(templateName, at, 0, nullptr);
            way->AddVisitor(*object->GetComponent<Game::Visitors::Common::Visitor>(), nullptr);
        }
    }
};

void SimulationFrameThousandVisitors(benchmark::State& state) {
    // Seeded before the level is built and the walkers start, so runs draw the same sequence.
    Engine::Random::SeedAll(1);
    Engine::Runtime runtime;
    Game::Level::BuildOptions options;
    options.Vans = false;
    Game::Level::LevelRoot* level = Game::Level::BuildLevel(runtime, Layout(), options);
    Walkers walkers;
    walkers.Start(*level, "Prisoner", 1000);
    // 120 steps of 1/60 s give two simulated seconds outside the timed loop.
    for (int i = 0; i < 120; ++i) {
        runtime.StepFrame(1.0 / 60.0); // everyone under way
    }
    for (auto _ : state) {
        runtime.StepFrame(1.0 / 60.0);
    }
    // Counted once after timing, to show how many of the 1,000 were really moving at the end.
    int walking = 0;
    for (auto* visitor : runtime.FindObjectsOfType<Game::Visitors::Common::Visitor>()) {
        walking += visitor->Movement().IsMoving() ? 1 : 0;
    }
    state.counters["walking"] = walking;
}
BENCHMARK(SimulationFrameThousandVisitors)->Unit(benchmark::kMillisecond);

void PathAcrossThePrison(benchmark::State& state) {
    Engine::NavMesh mesh;
    // Built outside the loop, so only the path search is timed.
    mesh.Build(Layout().WalkableFloor(), Layout().Navigation);
    // From the forecourt by the gate to the far cell of the last block.
    const Engine::Vector3 from{-55, 0, -2};
    // The level has to contain room 390 with at least one bed point.
    const Engine::Vector3 to = Layout().FindRoom(390)->BedPoints.front().At;
    Engine::NavPath path;
    for (auto _ : state) {
        mesh.CalculatePath(from, to, path);
        benchmark::DoNotOptimize(path.Corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.Corners.size());
    state.counters["metres"] = path.Length();
}
BENCHMARK(PathAcrossThePrison)->Unit(benchmark::kMicrosecond);

void NavMeshBuildAtLoad(benchmark::State& state) {
    // Computed once up front, so the timing covers only the mesh's construction, build and
    // destruction.
    const auto floor = Layout().WalkableFloor();
    std::size_t polygons = 0;
    for (auto _ : state) {
        Engine::NavMesh mesh;
        mesh.Build(floor, Layout().Navigation);
        polygons = mesh.PolygonCount();
    }
    state.counters["polygons"] = static_cast<double>(polygons);
}
BENCHMARK(NavMeshBuildAtLoad)->Unit(benchmark::kMillisecond);

// 1,000 walking figures in view, drawn and rasterised by SDL's software renderer each frame.
void DrawThousandFiguresSoftware(benchmark::State& state) {
    Engine::Random::SeedAll(1);
    Engine::Runtime runtime;
    Engine::AppConfig config;
    config.Headless = true;
    Engine::Application app(runtime, config, std::make_unique<Engine::HeadlessPlatform>(1280, 720));
    app.Start();
    Game::Level::BuildOptions options;
    options.Vans = false;
    // Gives the figures something to draw; the simulation benchmark leaves this unset.
    options.DecorateFigure = Game::WorldView::DrawFigure;
    Game::Level::LevelRoot* level = Game::Level::BuildLevel(runtime, Layout(), options);
    Walkers walkers;
    walkers.Start(*level, "Prisoner", 1000);
    Engine::GameObject& camera = runtime.CreateObject("Camera");
    camera.SetPosition({-8, 0, 4});
    camera.AddComponent<Engine::Camera>().SetOrthographicSize(22);
    // Keep every figure in view: the walkers start spread over the prison, so gather them first.
    for (auto* object : runtime.Objects()) {
        // The filter leaves the camera and the level's own objects in place. A draw of 45 puts a
        // figure at x = -30 + 45 = 15.
        if (object->GetComponent<Game::Visitors::Common::Visitor>() != nullptr) {
            object->SetPosition({-30.0f + static_cast<float>(Engine::Random::Cosmetic().Range(0, 60)), 0,
                                 static_cast<float>(Engine::Random::Cosmetic().Range(0, 4))});
        }
    }
    Engine::Image image;
    // Simulation, drawing and the capture into the reused image are all timed together.
    for (auto _ : state) {
        app.RunFrame();
        app.CaptureFrame(image);
    }
    // Read before Shutdown, and covers the last frame only.
    state.counters["drawn"] = static_cast<double>(app.World().LastDrawnCount());
    app.Shutdown();
}
BENCHMARK(DrawThousandFiguresSoftware)->Unit(benchmark::kMillisecond);

} // namespace

// Written out instead of BENCHMARK_MAIN so the console log level is set before any benchmark runs,
// keeping lesser messages out of the results.
int main(int argc, char** argv) {
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
