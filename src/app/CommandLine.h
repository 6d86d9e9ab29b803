#pragma once
// The command line: idle-warden [--headless] [--frames N | --seconds S] [--seed N]
// [--data-dir DIR] [--content DIR] [--screenshot FILE.png] [--dump-state FILE] [--help] [--version]
// [export-save [FILE] | import-save FILE | balance [--hours H] [--sessions PLAY:AWAY] [--seeds LIST] [--jobs
// N] [--out DIR]]

#include "app/AppOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::App {

// The longest --seconds run (about 31 years of frame time; far below where a frame count overflows).
inline constexpr double MaxSeconds = 1e9;
// The longest balance run in game hours (a year of play).
inline constexpr double MaxBalanceHours = 8760;

struct ParsedCommandLine {
    bool Run = false;   // false: print and exit with ExitCode
    int ExitCode = 0;   // 0 for --help and --version, 2 for a bad command line
    std::string Output; // for stdout (help, version)
    std::string Error;  // for stderr: one line naming the mistake and pointing at --help
    AppOptions Options;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments); // without the program name
// "1280x720" as a width and height (each 160 to 7680); false leaves them as they were.
bool ParseSize(const std::string& text, int& width, int& height);

// A duration as "90", "30s", "10m", "2h" or "1.5d" in seconds; none when it is not one or not above 0.
std::optional<double> ParseDuration(const std::string& text);
// Seeds as "1-20", "7" or "1,4,9-12", each once, in the order written; none when it is not such a list
// or names more than 1000 seeds.
std::optional<std::vector<std::uint64_t>> ParseSeeds(const std::string& text);

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

std::string VersionText();

} // namespace Game::App
