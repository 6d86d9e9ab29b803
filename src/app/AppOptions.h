#pragma once
// What the command line asked for, in one place.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::App {

enum class AppCommand {
    Play,         // run the game (the default)
    ExportSave,   // export-save [FILE]
    ImportSave,   // import-save FILE
    Balance,      // balance: the balance bot plays a new game (app/automation/BalanceBot.h)
    CheckContent, // check-content DIR: the content folder's report (app/ContentCheck.h)
};

// One kind of player the balance bot plays: how long a session lasts and the time away after it.
struct BalancePlayer {
    std::string Name;       // continuous, idle, check-in: the folder of its runs
    double PlaySeconds = 0; // real seconds; 0: one session without a break
    double AwaySeconds = 0;
};

// What `idle-warden balance` was asked for.
struct BalanceOptions {
    double Hours = 100;     // --hours H: game hours the world clock runs
    double PlaySeconds = 0; // --sessions PLAY:AWAY, real seconds; 0: one session without a break
    double AwaySeconds = 0;
    bool SessionsGiven = false;       // --sessions was on the command line
    std::string OutDir = "balance";   // --out DIR: the CSV files and the bot's own data folder
    std::vector<std::uint64_t> Seeds; // --seeds 1-20: one run per seed and player, then the report
    int Jobs = 0;                     // --jobs N: runs at the same time; 0: one per core
};

struct AppOptions {
    AppCommand Command = AppCommand::Play;
    bool Headless = false;
    std::optional<std::int64_t> Frames; // --frames N
    std::optional<double> Seconds;      // --seconds S, frame time
    std::optional<std::uint64_t> Seed;  // --seed N
    std::string DataDir;                // --data-dir; empty: the default data folder
    std::string ContentDir;             // --content; empty: the default content folder
    std::string ScreenshotPath;         // --screenshot FILE.png; empty: none
    std::string CheckContentDir;        // the DIR of check-content
    bool ImportKeptAside = false;       // import-save --kept-aside: repair values that cannot be read
    std::string SaveFile;               // the FILE of export-save / import-save (may be empty for export)
    std::string DumpStatePath;          // --dump-state FILE; empty: none
    std::string ScriptPath;             // --script FILE, or "-" for commands from standard input
    std::string DumpUiPath;             // --dump-ui FILE; empty: none
    bool SkipTutorial = false;          // --skip-tutorial: a new game starts as if the tutorial were done
    int Width = 1280;                   // --size WxH, window pixels
    int Height = 720;
    BalanceOptions Balance; // the balance subcommand's options
};

} // namespace Game::App
