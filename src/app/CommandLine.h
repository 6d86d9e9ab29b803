#pragma once
// The command line: idle-warden [--headless] [--frames N | --seconds S] [--seed N]
// [--data-dir DIR] [--content DIR] [--screenshot FILE.png] [--dump-state FILE] [--help] [--version]
// [export-save [FILE] | import-save FILE]

#include "app/AppOptions.h"

#include <string>
#include <vector>

namespace Game::App {

// The longest --seconds run (about 31 years of frame time; far below where a frame count overflows).
inline constexpr double MaxSeconds = 1e9;

struct ParsedCommandLine {
    bool Run = false;   // false: print and exit with ExitCode
    int ExitCode = 0;   // 0 for --help and --version, 2 for a bad command line
    std::string Output; // for stdout (help, version)
    std::string Error;  // for stderr: one line, then the usage
    AppOptions Options;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments); // without the program name
// "1280x720" as a width and height (each 160 to 7680); false leaves them as they were.
bool ParseSize(const std::string& text, int& width, int& height);

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

std::string VersionText();

} // namespace Game::App
