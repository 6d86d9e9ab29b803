#pragma once
// The scripted-game harness: the whole game (preload scene, then the game scene on the shipped
// content) started headless in this process, on a throwaway data folder and a fake device clock.
//
// A fixture derives from ScriptedGameHarness, calls OpenDataFolder in its SetUp, then either
// LaunchApp (the game as `--headless --script` runs it: a headless application, the preload scene
// loaded, a script runner on the fake clock) or MakeRuntime and StartNewGame (the runtime alone,
// stepped frame by frame with Step and RunUntil). TearDown ends the game before its folder goes and
// puts back the clock, the data path, the UI recorder and the tutorial switch.
//
// Supports: one game at a time, stopping and starting it again on the same folder (a restart).
// Does not support: drawing (nothing is rendered), a real window.

#include "app/automation/ScriptRunner.h"
#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Game::Core::World {
class WorldState;
}

namespace Scenario {

class ScriptedGameHarness : public ::testing::Test {
protected:
    ScriptedGameHarness() = default;
    explicit ScriptedGameHarness(Engine::DateTime start);

    // A fresh data folder under the temp folder (`prefix-XXXXXX`) made the game's, the fake clock
    // made current; with recordUi the UI recorder is cleared and on, so the UI dump sees the windows.
    void OpenDataFolder(const std::string& prefix, bool recordUi);
    void TearDown() override;

    // A runtime with the preload and game scenes registered.
    void MakeRuntime();
    // A runtime, a started headless application on it, the preload scene loaded and a script runner.
    void LaunchApp();
    // The player quits: the runner, the application (which writes the save) and the runtime end.
    void StopGame();

    // Steps the device clock and the runtime together, one frame at a time.
    void Step(int frames = 1);
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);
    // From the preload scene to the started prison world, stepping frames; `state` is then the world.
    void StartNewGame();

    // One script line through the runner.
    Game::App::Automation::CommandResult Run(const std::string& line);
    // Script text through the runner: its exit code (0, or 3 with the failure in `errors`).
    int RunScript(const std::string& text);

    std::string folder;
    int screenWidth = 1280, screenHeight = 720; // pixels, for LaunchApp
    Engine::FakeClock clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Game::App::Automation::ScriptRunner> runner;
    Game::Core::World::WorldState* state = nullptr;
    std::string errors;
};

} // namespace Scenario
