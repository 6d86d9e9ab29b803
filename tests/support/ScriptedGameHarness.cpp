/*
 * Starts and stops a whole headless game inside a test, with the data path, the current clock and
 * the UI recorder pointed at this fixture for its length. OpenDataFolder comes first, because the
 * game built afterwards reads those process-wide settings. The runtime is then driven either by
 * script lines through the runner or frame by frame through Step. StopGame leaves the folder alone
 * so a second start finds the same files, and TearDown undoes the rest.
 */
#include "support/ScriptedGameHarness.h"
#include "support/Frame.h"

#include "app/automation/ScriptCommand.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "prison_world/World.h"
#include "startup/Core/GameInfo.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "ui/Core/UiRecorder.h"

#include <filesystem>
#include <sstream>
#include <stdlib.h>

namespace Scenario {

namespace {}

ScriptedGameHarness::ScriptedGameHarness(Engine::DateTime start) : clock(start) {}

void ScriptedGameHarness::OpenDataFolder(const std::string& prefix, bool recordUi) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes over the six X characters in place, so the pattern has to be a writable
    // string. On failure the assertion returns before folder is set, and TearDown then has nothing
    // to remove.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    Engine::AppInfo::SetPersistentDataPath(folder);
    Engine::Clock::SetCurrent(&clock);
    if (recordUi) {
        Game::UI::UiRecorder::Clear();
        Game::UI::UiRecorder::SetEnabled(true);
    }
}

void ScriptedGameHarness::TearDown() {
    StopGame(); // the game and its save writer end before their folder goes
    Game::Tutorial::TutorialBeginner::SetSkipped(false);
    Game::UI::UiRecorder::SetEnabled(false);
    Game::UI::UiRecorder::Clear();
    // The clock is a member of this fixture, so the global pointer must be dropped before the
    // fixture is destroyed.
    Engine::Clock::SetCurrent(nullptr);
    Engine::AppInfo::SetPersistentDataPath("");
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

void ScriptedGameHarness::MakeRuntime() {
    runtime = std::make_unique<Engine::Runtime>();
    runtime->Scenes().Register(Game::App::PreloadSceneIndex, "Preload", Game::App::BuildPreloadScene);
    runtime->Scenes().Register(Game::App::GameSceneIndex, "Game", Game::App::BuildGameScene);
}

void ScriptedGameHarness::LaunchApp() {
    MakeRuntime();
    Engine::AppConfig config;
    config.Headless = true;
    config.FixedStep = true;
    app = std::make_unique<Engine::Application>(
        *runtime, config, std::make_unique<Engine::HeadlessPlatform>(screenWidth, screenHeight));
    ASSERT_TRUE(app->Start());
    runtime->Scenes().LoadScene(Game::App::PreloadSceneIndex);
    runner = std::make_unique<Game::App::Automation::ScriptRunner>(*app, clock);
}

// Ends things in the reverse of the order they were made, since the runner was given the
// application and the application the runtime. Resetting an empty pointer does nothing, so
// TearDown may call this after a test already has.
void ScriptedGameHarness::StopGame() {
    state = nullptr;
    runner.reset();
    app.reset();
    runtime.reset();
}

void ScriptedGameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.AdvanceSeconds(Scenario::Frame);
        runtime->StepFrame(Scenario::Frame);
    }
}

// The predicate is checked before each frame and once more after the last: with maxFrames 2 that
// is up to three checks around two steps.
bool ScriptedGameHarness::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) {
            return true;
        }
        Step();
    }
    return predicate();
}

void ScriptedGameHarness::StartNewGame() {
    ASSERT_TRUE(runtime->Scenes().LoadScene(Game::App::PreloadSceneIndex));
    ASSERT_TRUE(RunUntil(
        [&] {
            // The world is looked up afresh on each check, and null just means not ready yet. The
            // 600 frames allow ten simulated seconds.
            auto* world = runtime->FindObjectOfType<Game::GameWorld::World>();
            return world != nullptr && world->IsStarted();
        },
        600));
    state = Game::Core::GameInfo::Instance()->World();
    ASSERT_NE(state, nullptr);
}

Game::App::Automation::CommandResult ScriptedGameHarness::Run(const std::string& line) {
    Game::App::Automation::ParsedLine parsed = Game::App::Automation::ParseScriptLine(line, 1);
    EXPECT_TRUE(parsed.Error.empty()) << parsed.Error;
    // A line that yields no command gives a default result, so a parse error shows up as a failed
    // expectation and not as a crash.
    return parsed.Command ? runner->Execute(*parsed.Command) : Game::App::Automation::CommandResult{};
}

int ScriptedGameHarness::RunScript(const std::string& text) {
    const auto script = Game::App::Automation::ParseScript(text);
    EXPECT_TRUE(script.Error.empty()) << script.Error;
    std::ostringstream out;
    const int code = runner->RunFile(script.Commands, "harness.script", out);
    // Holds whatever the last run printed, replacing the text of the run before.
    errors = out.str();
    return code;
}

} // namespace Scenario
