// How long a new player needs for the tutorial: the game headless on the shipped content, a bot
// following the UI dump (tap or click what the hand points at, tap the dialog while it talks) from
// the first screen until the tutorial has ended. Reports the game seconds of play it took (the
// target is under three minutes) and, as the benchmark's time, the wall time of the whole run
// headless (start-up included).
#include "app/automation/ScriptCommand.h"
#include "app/automation/ScriptRunner.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/time/Clock.h"
#include "ui/Core/UiDump.h"
#include "ui/Core/UiRecorder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdlib.h>

namespace {

using namespace Game::App::Automation;

bool Do(ScriptRunner& runner, const std::string& line) {
    ParsedLine parsed = ParseScriptLine(line, 1);
    return parsed.Command && runner.Execute(*parsed.Command).Ok;
}

// One run; the game seconds from the first screen to the tutorial's end (negative when it never ended).
double PlayTutorial(int& moves) {
    std::string pattern = (std::filesystem::temp_directory_path() / "iw-tutorial-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return -1;
    }
    Engine::AppInfo::SetPersistentDataPath(pattern);
    Engine::FakeClock clock(Engine::SystemClock().UtcNow());
    Engine::Clock::SetCurrent(&clock);
    Game::UI::UiRecorder::SetEnabled(true);
    double seconds = -1;
    {
        Engine::Runtime runtime;
        runtime.Scenes().Register(Game::App::PreloadSceneIndex, "Preload", Game::App::BuildPreloadScene);
        runtime.Scenes().Register(Game::App::GameSceneIndex, "Game", Game::App::BuildGameScene);
        Engine::AppConfig config;
        config.Headless = true;
        config.FixedStep = true;
        Engine::Application app(runtime, config, std::make_unique<Engine::HeadlessPlatform>(1280, 720));
        if (app.Start()) {
            runtime.Scenes().LoadScene(Game::App::PreloadSceneIndex);
            ScriptRunner runner(app, clock);
            if (Do(runner, "wait-until hud/money 30")) {
                const auto start = runner.Frames();
                for (moves = 0; moves < 1000; ++moves) {
                    const nlohmann::json ui = nlohmann::json::parse(Game::UI::UiDumpJson());
                    const nlohmann::json& tutorial = ui["tutorial"];
                    if (!tutorial.value("active", false)) {
                        seconds = double(runner.Frames() - start) * ScriptRunner::FrameStep;
                        break;
                    }
                    const std::string target = tutorial.value("target", std::string());
                    if (target.find(':') != std::string::npos) {
                        Do(runner, "tap " + target);
                    } else if (!target.empty()) {
                        Do(runner, "wait-until " + target + " 3") && Do(runner, "click " + target);
                    } else if (tutorial.value("dialog", false)) {
                        Do(runner, "wait-until Tutorial/dialog 2") && Do(runner, "click Tutorial/dialog");
                    }
                    Do(runner, "wait 0.1");
                }
            }
        }
    }
    Game::UI::UiRecorder::SetEnabled(false);
    Engine::Clock::SetCurrent(nullptr);
    Engine::AppInfo::SetPersistentDataPath("");
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return seconds;
}

void NewPlayerTutorial(benchmark::State& state) {
    double gameSeconds = 0;
    int moves = 0;
    for (auto _ : state) {
        gameSeconds = PlayTutorial(moves);
        if (gameSeconds < 0) {
            state.SkipWithError("the tutorial did not end");
            return;
        }
    }
    state.counters["game_seconds"] = gameSeconds;
    state.counters["moves"] = moves;
}
BENCHMARK(NewPlayerTutorial)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
