#include "app/App.h"

#include "app/ContentCheck.h"

#include "app/CommandLine.h"
#include "app/SaveCommands.h"
#include "app/StartupWarmup.h"
#include "app/automation/BalanceBot.h"
#include "app/automation/BalanceRuns.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/ScriptedPlay.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/IPlatform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "saving/Storage/DataFolderLock.h"
#include "saving/Storage/LocalSaveLoad.h"
#include "world_state/Content/ContentPack.h"
#include "world_view/GameLevel.h"

#include "tutorial/Core/TutorialBeginner.h"
#include "ui/Core/UiDump.h"
#include "ui/Core/UiRecorder.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <system_error>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Game::App {

namespace {

constexpr double HeadlessStep = 1.0 / 60.0; // seconds

const char* CommandName(AppCommand command) {
    switch (command) {
    case AppCommand::ExportSave:
        return "export-save";
    case AppCommand::ImportSave:
        return "import-save";
    case AppCommand::Balance:
        return "balance";
    case AppCommand::CheckContent:
        return "check-content";
    case AppCommand::Play:
        break;
    }
    return "play";
}

// Makes the data folder and proves a file can be written there. A run that cannot save would lose all
// its progress without a word, so a folder that fails either is refused before the game starts.
bool PrepareDataDir(const std::string& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (!error && !std::filesystem::is_directory(dataDir, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (!error) {
        const std::string probe = (std::filesystem::path(dataDir) / ".write-check").string();
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = std::error_code(errno, std::generic_category());
        } else {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    if (error) {
        Engine::Log::Error("The data folder '{}' cannot be written ({}); choose another with --data-dir DIR",
                           dataDir, error.message());
        return false;
    }
    return true;
}

// False when --content names no folder. Playing the shipped content instead would drop, at the first
// save, every room and sector of the player's own content from the save (a mistyped path must not).
bool PrepareContent(const std::string& option) {
    if (option.empty()) {
        return true; // the default content folder
    }
    std::error_code error;
    if (!std::filesystem::is_directory(option, error)) {
        return false;
    }
    Engine::Resources::SetContentRoot(option);
    return true;
}

// The assets without which no prison can be built. A pack that lacks one (a wrong or empty --content
// folder) is refused before anything is written: a game built from it would save a record without
// rooms or sectors over the player's progress.
std::vector<std::string> MissingCoreAssets() {
    std::vector<std::string> missing;
    for (const char* path :
         {Game::Core::World::PrisonConfigPath, Game::Core::World::ScheduleConfigPath, "Levels/Prison"}) {
        if (!Engine::Resources::Exists(path)) {
            missing.emplace_back(path);
        }
    }
    std::error_code error;
    bool anyRoom = false;
    const auto rooms = std::filesystem::path(Engine::Resources::ContentRoot()) / Game::Core::World::RoomsPath;
    for (std::filesystem::directory_iterator it(rooms, error), end; !error && it != end && !anyRoom;
         it.increment(error)) {
        anyRoom = it->is_regular_file(error);
    }
    if (!anyRoom) {
        missing.emplace_back(Game::Core::World::RoomsPath);
    }
    return missing;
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

bool WriteUiDump(const std::string& path) {
    if (const std::string error = WriteOutput(path, UI::UiDumpJson() + "\n"); !error.empty()) {
        Engine::Log::Error("Cannot write the UI dump '{}': {}", path, error);
        std::fprintf(stderr, "--dump-ui: %s\n", error.c_str());
        return false;
    }
    return true;
}

namespace {

// What one run of the game holds, made in this order as the run gets there and unmade in reverse. In
// a web page it outlives RunGame: the page's main loop runs the frames after RunGame has returned.
struct GameRun {
    struct CloseLogFile {
        bool Armed = false;
        ~CloseLogFile() {
            if (Armed) {
                Engine::Log::SetFile("");
            }
        }
    };
    struct ResetSkip {
        bool Armed = false;
        ~ResetSkip() {
            if (Armed) {
                Game::Tutorial::TutorialBeginner::SetSkipped(false);
            }
        }
    };
    Game::Core::Saving::DataFolderLock Lock;
    CloseLogFile LogFile;
    // The content pack, the level and OpenSSL's random source made ready on a worker while the window
    // opens (src/app/StartupWarmup.h); joined before the log file closes.
    StartupWarmup Warmup;
    ResetSkip Skip;
    std::optional<Engine::Runtime> Runtime;
    std::optional<Automation::ScriptedPlay> Scripted;
    std::optional<Engine::Application> App;
};

#ifdef __EMSCRIPTEN__
struct PageSteps {
    std::unique_ptr<GameRun> Run;
    std::optional<Automation::ScriptRunner> Runner;
    int Lines = 0;
    std::string Answer;
};
PageSteps* g_pageSteps = nullptr; // the page's step-mode session, while it lasts

void StartPageSteps(std::unique_ptr<GameRun> run) {
    auto* steps = new PageSteps{std::move(run), std::nullopt, 0, {}};
    steps->Runner.emplace(*steps->Run->App, steps->Run->Scripted->Clock());
    steps->Runner->SetStateDumper(Automation::GameStateJson);
    g_pageSteps = steps;
}
#endif

} // namespace

std::int64_t HeadlessFramesFor(double seconds, double step) {
    return std::max<std::int64_t>(1, std::llround(seconds / step));
}

int RunGame(const AppOptions& asked, std::unique_ptr<Engine::IPlatform> platform) {
    AppOptions options = asked;
    // check-content DIR reads a folder and reports; it touches no data folder.
    if (options.Command == AppCommand::CheckContent) {
        return CheckContentCommand(options.CheckContentDir, std::cout);
    }
    // Balance bot
    // `balance` plays a new game in its own data folder (src/app/automation/BalanceBot.h); with
    // --seeds, one per seed and player, each a child process (src/app/automation/BalanceRuns.h).
    if (options.Command == AppCommand::Balance && !options.Balance.Seeds.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.Balance.OutDir, error);
        return Automation::BalanceRuns::Run(options.Balance, Automation::BalanceRuns::ChildProcess(options),
                                            std::cerr);
    }
    if (options.Command == AppCommand::Balance && !Automation::PrepareBalanceRun(options, std::cerr)) {
        return 1;
    }
    // $XDG_DATA_HOME/idle-warden, else ~/.local/share/idle-warden, unless --data-dir names another.
    Engine::AppInfo::SetPersistentDataPath(options.DataDir);
    const std::string dataDir = Engine::AppInfo::PersistentDataPath();
    // A headless run and the save commands keep the console quiet; a windowed one too until its window is
    // up, so a refusal before that is the only line shown. The log file has every line.
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Warning);
    if (!PrepareContent(options.ContentDir)) {
        if (options.Command == AppCommand::Play || options.Command == AppCommand::Balance) {
            Engine::Log::Error("The content folder '{}' does not exist; the game is not started",
                               options.ContentDir);
            return 1;
        }
        Engine::Log::Warning("Content folder '{}' does not exist; using {}", options.ContentDir,
                             Engine::Resources::ContentRoot());
    }
    // A player's own content is checked as check-content checks it; the findings go to the log once
    // it is open, beside the lines the game's own loading writes there.
    std::vector<ContentFinding> contentFindings;
    if (std::error_code ignored;
        !options.ContentDir.empty() && std::filesystem::is_directory(options.ContentDir, ignored)) {
        // The loaders write their lines again when the game loads the pack: once on the console.
        Engine::Log::MuteConsole();
        contentFindings = CheckContent(options.ContentDir, false);
        Engine::Log::SetConsoleLevel(Engine::Log::Level::Warning);
    }
    if (options.Command == AppCommand::Play || options.Command == AppCommand::Balance) {
        if (const auto missing = MissingCoreAssets(); !missing.empty()) {
            std::string names;
            for (const auto& name : missing) {
                names += (names.empty() ? "" : ", ") + name;
            }
            Engine::Log::Error(
                "The content folder '{}' lacks the game's core assets ({}); the game is not started",
                Engine::Resources::ContentRoot(), names);
            return 1;
        }
    }
    if (options.Command == AppCommand::ExportSave) {
        std::error_code ignored; // only read: a folder that cannot be made has no save to export
        std::filesystem::create_directories(dataDir, ignored);
    } else if (!PrepareDataDir(dataDir)) {
        return 1;
    }

    auto run = std::make_unique<GameRun>();
    // One game process per data folder: a second one would write its old state over the other's.
    Game::Core::Saving::DataFolderLock& lock = run->Lock;
    switch (lock.TryAcquire(dataDir)) {
    case Game::Core::Saving::DataFolderLock::State::Held:
        break;
    case Game::Core::Saving::DataFolderLock::State::Busy:
        if (options.Command == AppCommand::Play) {
            Engine::Log::Error("The game is already running in the data folder '{}'", dataDir);
        } else {
            Engine::Log::Error("{}: the game is running in the data folder '{}'; close it first",
                               CommandName(options.Command), dataDir);
        }
        return 1;
    case Game::Core::Saving::DataFolderLock::State::Unavailable:
        Engine::Log::Warning("The data folder cannot be locked ({}); going on without the lock",
                             lock.Reason());
        break;
    }
    // Only once the lock is held: the log of a running game is never moved aside by a second start.
    Engine::Log::SetFile((std::filesystem::path(dataDir) / "idle-warden.log").string());
    run->LogFile.Armed = true;
    Engine::Log::Info("{} with the content of '{}'", VersionText(), Engine::Resources::ContentRoot());
    LogContentFindings(contentFindings);
    SeedRandom(options.Seed);

    // Save commands
    // export-save [FILE] and import-save FILE run instead of the game (src/app/SaveCommands.h).
    if (options.Command == AppCommand::ExportSave) {
        return ExportSaveCommand(dataDir, options.SaveFile);
    }
    if (options.Command == AppCommand::ImportSave) {
        return ImportSaveCommand(dataDir, options.SaveFile, options.ImportKeptAside);
    }
    if (options.Command != AppCommand::Play && options.Command != AppCommand::Balance) {
        Engine::Log::Error("{} is not available in this build", CommandName(options.Command));
        return 1;
    }

    // Start-up warm-up
    if (options.Command == AppCommand::Play) {
        run->Warmup.Start(WorldView::GameLevelPath);
    }

#ifdef __EMSCRIPTEN__
    // A save the page's import button left for this start (the game that was running would have
    // written its own state over it).
    if (const auto pending = std::filesystem::path(dataDir) / "web-import.json";
        std::filesystem::exists(pending)) {
        ImportSaveCommand(dataDir, pending.string());
        std::error_code error;
        std::filesystem::remove(pending, error);
    }
#endif
    if (lock.IsHeld()) {
        // Litter of writes a kill interrupted; no other process writes here while we hold the lock.
        Game::Core::Saving::LocalSaveLoad(dataDir).RemoveStaleTemporaryFiles();
    }

    // A tutorial done before, or skipped on request, runs only its finishing step (the clock starts).
    Game::Tutorial::TutorialBeginner::SetSkipped(options.SkipTutorial);
    run->Skip.Armed = true;

    Engine::Runtime& runtime = run->Runtime.emplace();
    runtime.Scenes().Register(PreloadSceneIndex, "Preload", BuildPreloadScene);
    runtime.Scenes().Register(GameSceneIndex, "Game", BuildGameScene);

    // Scripted play
    // --script FILE|- is read and checked before anything starts (src/app/automation/).
    std::optional<Automation::ScriptedPlay>& scripted = run->Scripted;
    if (!options.ScriptPath.empty() || options.Command == AppCommand::Balance) {
        scripted.emplace();
        if (options.Command == AppCommand::Balance) {
            // Every balance run plays on the same day (a new game's world clock starts at 12:30 of it).
            scripted->Clock().Set(Engine::DateTime::FromParts(2027, 1, 4, 9, 30));
        }
        if (!options.ScriptPath.empty() && !scripted->Load(options.ScriptPath, std::cerr)) {
            return 2;
        }
    }
    if (!options.DumpUiPath.empty()) {
        UI::UiRecorder::SetEnabled(true);
    }

    Engine::AppConfig config;
    config.Width = options.Width;
    config.Height = options.Height;
    config.FixedStep = scripted.has_value();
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

    Engine::Application& app = run->App.emplace(runtime, config, std::move(platform));
    Engine::Application::InstallSignalHandlers();
    // The preload scene (the save loaded, the state built) is made while the fonts are baked.
    if (!app.Start([&runtime] { runtime.Scenes().LoadScene(PreloadSceneIndex); })) {
        return 1;
    }
    if (!options.Headless) {
        Engine::Log::SetConsoleLevel(Engine::Log::Level::Info);
    }
    int exitCode = 0;
    if (options.Command == AppCommand::Balance) {
        Automation::ScriptRunner runner(app, scripted->Clock());
        exitCode = Automation::BalanceBot(runner, options.Balance).Run(std::cerr);
    } else if (scripted) {
#ifdef __EMSCRIPTEN__
        if (options.ScriptPath == "-") {
            // Step mode in a page: the page hands over each line (iw_script_step below), and the run
            // stays with it while the page is open.
            StartPageSteps(std::move(run));
            return 0;
        }
#endif
        exitCode = scripted->Run(app, std::cin, std::cout, std::cerr);
    } else {
#ifdef __EMSCRIPTEN__
        // The page's main loop runs the frames from here on, and the run stays with it while the page
        // is open.
        app.RunInPage();
        static_cast<void>(run.release());
        return 0;
#else
        app.Run();
#endif
    }

    if (const std::string refused = RefusedOutput(options.ScreenshotPath);
        !options.ScreenshotPath.empty() && !refused.empty()) {
        Engine::Log::Error("--screenshot: {}", refused);
        exitCode = exitCode == 0 ? 1 : exitCode;
    } else if (!options.ScreenshotPath.empty() && !app.WriteScreenshot(options.ScreenshotPath) &&
               exitCode == 0) {
        exitCode = 1;
    }
    if (!options.DumpUiPath.empty() && !WriteUiDump(options.DumpUiPath) && exitCode == 0) {
        exitCode = 1;
    }

    // State dump
    // --dump-state FILE writes the game state (src/app/SaveCommands.h), after the last frame and before
    // the quit calls.
    if (!options.DumpStatePath.empty() && DumpStateCommand(options.DumpStatePath) != 0 && exitCode == 0) {
        exitCode = 1;
    }

    app.Shutdown(); // every behaviour's quit call, so a save at quit can happen
    return exitCode;
}

int RunApp(int argc, const char* const* argv) {
    Engine::AppInfo::MarkProgramStart(); // the start-up's figures in the log count from here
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

#ifdef __EMSCRIPTEN__
// One line of step mode from the page (packaging/web/page.js): its JSON answer, as `--script -`
// writes it; empty for a blank or comment line. After a quit the app shuts down (the quit save).
extern "C" EMSCRIPTEN_KEEPALIVE const char* iw_script_step(const char* line) {
    auto* steps = Game::App::g_pageSteps;
    if (steps == nullptr) {
        return "{\"ok\":false,\"error\":\"no step-mode session in this page (open it with ?script=-)\"}";
    }
    bool quit = false;
    steps->Answer = steps->Runner->Step(line != nullptr ? line : "", ++steps->Lines, quit).value_or("");
    if (quit) {
        steps->Run->App->Shutdown();
    }
    return steps->Answer.c_str();
}

// The page's export button (packaging/web/page.js): the export-save JSON of the save a start would
// load, into the file the page downloads.
extern "C" EMSCRIPTEN_KEEPALIVE int iw_export_save() {
    return Game::App::ExportSaveCommand(Engine::AppInfo::PersistentDataPath(), "/tmp/idle-warden-save.json");
}
#endif
