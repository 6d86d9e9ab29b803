#include "app/App.h"

#include "app/CommandLine.h"
#include "app/SaveCommands.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/IPlatform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace Game::App {

namespace {

constexpr double HeadlessStep = 1.0 / 60.0; // seconds

const char* CommandName(AppCommand command) {
    switch (command) {
    case AppCommand::ExportSave: return "export-save";
    case AppCommand::ImportSave: return "import-save";
    case AppCommand::Play: break;
    }
    return "play";
}

void PrepareDataDir(const std::string& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        Engine::Log::Warning("Cannot make the data folder '{}': {}", dataDir, error.message());
    }
}

void PrepareContent(const std::string& option) {
    if (option.empty()) {
        return; // the default content folder
    }
    std::error_code error;
    if (!std::filesystem::is_directory(option, error)) {
        Engine::Log::Warning("Content folder '{}' does not exist; using {}", option, Engine::Resources::ContentRoot());
        return;
    }
    Engine::Resources::SetContentRoot(option);
}

void SeedRandom(const std::optional<std::uint64_t>& seed) {
    if (seed) {
        Engine::Random::SeedAll(*seed);
        return;
    }
    std::random_device device;
    Engine::Random::SeedAll((std::uint64_t(device()) << 32) | device());
}

} // namespace

std::int64_t HeadlessFramesFor(double seconds, double step) {
    return std::max<std::int64_t>(1, std::llround(seconds / step));
}

int RunGame(const AppOptions& options, std::unique_ptr<Engine::IPlatform> platform) {
    // $XDG_DATA_HOME/idle-warden, else ~/.local/share/idle-warden, unless --data-dir names another.
    Engine::AppInfo::SetPersistentDataPath(options.DataDir);
    const std::string dataDir = Engine::AppInfo::PersistentDataPath();
    PrepareDataDir(dataDir);
    if (options.Headless) {
        Engine::Log::SetConsoleLevel(Engine::Log::Level::Warning); // a headless run keeps the console quiet
    }
    Engine::Log::SetFile((std::filesystem::path(dataDir) / "idle-warden.log").string());
    struct CloseLogFile {
        ~CloseLogFile() { Engine::Log::SetFile(""); }
    } closeLogFile;
    PrepareContent(options.ContentDir);
    SeedRandom(options.Seed);

    // ---- Save commands ------------------------------------------------------------------------------
    // export-save [FILE] and import-save FILE run instead of the game (src/app/SaveCommands.h).
    if (options.Command == AppCommand::ExportSave) {
        return ExportSaveCommand(dataDir, options.SaveFile);
    }
    if (options.Command == AppCommand::ImportSave) {
        return ImportSaveCommand(dataDir, options.SaveFile);
    }
    if (options.Command != AppCommand::Play) {
        Engine::Log::Error("{} is not available in this build", CommandName(options.Command));
        return 1;
    }

    Engine::Runtime runtime;
    runtime.Scenes().Register(PreloadSceneIndex, "Preload", BuildPreloadScene);
    runtime.Scenes().Register(GameSceneIndex, "Game", BuildGameScene);

    Engine::AppConfig config;
    config.Headless = options.Headless;
    config.HeadlessStep = HeadlessStep;
    if (options.Frames) {
        config.MaxFrames = *options.Frames;
    } else if (options.Seconds) {
        if (options.Headless) {
            config.MaxFrames = HeadlessFramesFor(*options.Seconds, HeadlessStep); // exact, reproducible
        } else {
            config.MaxSeconds = *options.Seconds;
        }
    }

    Engine::Application app(runtime, config, std::move(platform));
    if (!app.Start()) {
        return 1;
    }
    Engine::Application::InstallSignalHandlers();
    runtime.Scenes().LoadScene(PreloadSceneIndex);
    app.Run();

    int exitCode = 0;
    if (!options.ScreenshotPath.empty() && !app.WriteScreenshot(options.ScreenshotPath)) {
        exitCode = 1;
    }

    // ---- State dump ---------------------------------------------------------------------------------
    // --dump-state FILE writes the game state (src/app/SaveCommands.h), after the last frame and before
    // the quit calls.
    if (!options.DumpStatePath.empty() && DumpStateCommand(options.DumpStatePath) != 0) {
        exitCode = 1;
    }

    app.Shutdown(); // every behaviour's quit call, so a save at quit can happen
    return exitCode;
}

int RunApp(int argc, const char* const* argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.Output.empty()) {
        std::fputs(parsed.Output.c_str(), stdout);
    }
    if (!parsed.Error.empty()) {
        std::fputs(parsed.Error.c_str(), stderr);
    }
    if (!parsed.Run) {
        return parsed.ExitCode;
    }
    return RunGame(parsed.Options);
}

} // namespace Game::App
