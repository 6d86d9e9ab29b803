/*
 * Turns the program's arguments into a ParsedCommandLine: options to run with, or a text to print
 * and an exit code. CLI11 splits the arguments and enforces which options may meet, while numbers,
 * sizes, durations and seed lists come in as plain text and are converted afterwards by the small
 * parsers here. The first mistake those checks find is kept in one string, which makes the later
 * checks skip themselves. Only when that string is still empty is the command chosen and Run set.
 */
#include "app/CommandLine.h"

#include "engine/render/PngWriter.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace Game::App {

std::string VersionText() {
    return std::string("idle-warden ") + IW_VERSION;
}

namespace {

// The value as the user typed it, cut short: an error line must stay one short line.
std::string Shown(const std::string& text) {
    // A text of exactly 24 bytes is shown whole; one of 25 becomes its first 24 and three dots.
    constexpr std::size_t Longest = 24;
    return "'" + (text.size() > Longest ? text.substr(0, Longest) + "..." : text) + "'";
}

// The whole text as a number of type T, or none (a sign, a fraction, trailing text, out of range).
template <class T> std::optional<T> WholeText(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars skips no leading space and takes no plus sign. For "12x" it succeeds but stops at
    // the x, so only ptr != end refuses it. A minus passes for signed and floating types, and
    // "inf" and "nan" pass for double, so callers must check range and finiteness themselves.
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// A mistake is one line: the whole help would scroll the one thing that matters away.
std::string MistakeLine(const std::string& mistake) {
    return "idle-warden: " + mistake + "; see idle-warden --help\n";
}

// CLI11's wording of the two commonest mistakes, said as a player would: "--frames: 1 required N
// missing" and "The following argument was not expected: --fly".
std::string PlainMistake(const std::string& message) {
    const std::string required = ": 1 required ";
    const std::string missing = " missing";
    // For "--frames: 1 required N missing" the colon is at 8 and the first space at 9, so what
    // stands before the colon is a bare option name. The type then runs from 21 to 22, which gives
    // "--frames needs a value (N)". A message with an earlier space is some other sentence and is
    // left alone.
    if (const auto colon = message.find(required);
        colon != std::string::npos && message.ends_with(missing) && message.find(' ') == colon + 1) {
        const std::size_t typeStart = colon + required.size();
        const std::size_t typeEnd = message.size() - missing.size();
        // Without a type name the two fixed parts can share one space, which puts typeEnd before
        // typeStart. The unsigned subtraction below would then wrap, so such a message falls
        // through unchanged.
        if (typeStart < typeEnd) {
            return message.substr(0, colon) + " needs a value (" +
                   message.substr(typeStart, typeEnd - typeStart) + ")";
        }
    }
    for (const std::string_view prefix :
         {"The following argument was not expected: ", "The following arguments were not expected: "}) {
        if (message.starts_with(prefix)) {
            return "unknown option, command or extra argument: " + message.substr(prefix.size());
        }
    }
    return message;
}

// Where saves go when --data-dir names none, as this environment has it.
std::string DefaultDataDirText() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ask for an absolute path, so a relative or empty value counts as not set.
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/idle-warden";
    }
    return "~/.local/share/idle-warden";
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine result;
    // CLI11 keeps references to the variables it fills, so the flags and paths land straight in
    // the result. The local strings below must likewise live until parse() is done.
    AppOptions& o = result.Options;

    CLI::App app{"Idle Warden: build up and run a prison.", "idle-warden"};
    app.set_version_flag("--version", VersionText(), "Print the version and exit");
    app.add_flag("--headless", o.Headless,
                 "Run without a window, at a fixed frame step, as fast as possible");
    // Read as text and checked below: the library's number checks let nan, 1e308 and 2^64 through or
    // print a 309-digit range.
    std::string frames;
    std::string seconds;
    std::string seed;
    CLI::Option* framesOption = app.add_option("--frames", frames, "Stop after N frames")->type_name("N");
    CLI::Option* secondsOption =
        app.add_option("--seconds", seconds, "Stop after S seconds of frame time")->type_name("S");
    // Giving both becomes a parse error, so no later code has to decide which limit wins.
    framesOption->excludes(secondsOption);
    CLI::Option* seedOption =
        app.add_option("--seed", seed, "Seed of the game's random source")->type_name("N");
    app.add_option("--data-dir", o.DataDir,
                   "Folder for saves and logs (default " + DefaultDataDirText() + ")")
        ->type_name("DIR");
    app.add_option("--content", o.ContentDir, "Folder of the game's content")->type_name("DIR");
    app.add_option("--screenshot", o.ScreenshotPath, "Write the last frame as a PNG")->type_name("FILE.png");
    app.add_option("--dump-state", o.DumpStatePath, "Write the game state as JSON after the run")
        ->type_name("FILE");
    app.add_option("--script", o.ScriptPath,
                   "Play a script (docs/automation.md); - reads commands from stdin")
        ->type_name("FILE|-");
    app.add_flag("--skip-tutorial", o.SkipTutorial,
                 "Start a new game as if the tutorial were done (the save then keeps it done)");
    app.add_option("--dump-ui", o.DumpUiPath, "Write what the interface shows as JSON after the run")
        ->type_name("FILE");
    std::string size;
    CLI::Option* sizeOption =
        app.add_option("--size", size, "Window size in pixels (default 1280x720)")->type_name("WxH");

    CLI::App* exportSave =
        app.add_subcommand("export-save", "Write the save as plain JSON (to FILE or stdout)");
    exportSave->add_option("FILE", o.SaveFile, "Where to write it");
    CLI::App* importSave = app.add_subcommand("import-save", "Replace the save with a plain JSON file");
    importSave->add_option("FILE", o.SaveFile, "The JSON file")->required();
    importSave->add_flag("--kept-aside", o.ImportKeptAside,
                         "FILE is a save file kept aside as unreadable: values that cannot be read take "
                         "their defaults (each one named)");
    // `idle-warden export-save out.json --data-dir D` reads as naturally as with the option first.
    CLI::App* balance =
        app.add_subcommand("balance", "Let the balance bot play a new game headless and write CSV reports");
    std::string hours;
    std::string sessions;
    CLI::Option* hoursOption =
        balance->add_option("--hours", hours, "Game hours to play (default 100)")->type_name("H");
    CLI::Option* sessionsOption =
        balance->add_option("--sessions", sessions, "Play, then go away, repeated (10m:2h)")
            ->type_name("PLAY:AWAY");
    std::string seeds;
    std::string jobs;
    CLI::Option* seedsOption =
        balance
            ->add_option("--seeds", seeds, "Play one game per seed (1-20, 1,4,9), each player, in parallel")
            ->type_name("LIST");
    CLI::Option* jobsOption =
        balance
            ->add_option("--jobs", jobs, "Games played at the same time with --seeds (default: one per core)")
            ->type_name("N");
    balance
        ->add_option("--out", o.Balance.OutDir, "Folder of balance.csv and milestones.csv (default balance)")
        ->type_name("DIR");
    balance->footer(
        "The game's own options apply too: --seed N makes the run repeatable (idle-warden --help).");
    CLI::App* checkContent = app.add_subcommand(
        "check-content", "Check a content folder with the game's loaders; exit 1 when it has errors");
    checkContent->add_option("DIR", o.CheckContentDir, "The content folder")->required();
    // Fallthrough hands an option the subcommand does not know to the main app: in `balance --seed
    // 5` it is the main app that takes --seed.
    exportSave->fallthrough();
    importSave->fallthrough();
    balance->fallthrough();
    // No subcommand means Play. The limit of one also matters to export-save and import-save,
    // which both write their FILE into o.SaveFile.
    app.require_subcommand(0, 1);

    // CLI11 wants the arguments last-first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must come first; the last one would turn them into mistakes with exit code 2. They return
    // with Run false and ExitCode still 0.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.Output = app.help();
        return result;
    } catch (const CLI::CallForAllHelp&) {
        result.Output = app.help("", CLI::AppFormatMode::All);
        return result;
    } catch (const CLI::CallForVersion&) {
        result.Output = VersionText() + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        // MistakeLine promises one line, so line breaks inside the library's message become
        // spaces.
        std::replace(message.begin(), message.end(), '\n', ' ');
        result.ExitCode = 2;
        result.Error = MistakeLine(PlainMistake(message));
        return result;
    }

    std::string bad;
    // count() tells an option that was given from one left out, so an empty value is still
    // checked, and WholeText refuses it.
    if (framesOption->count() > 0) {
        o.Frames = WholeText<std::int64_t>(frames);
        if (!o.Frames || *o.Frames <= 0) {
            bad = "--frames must be a whole number above 0, not " + Shown(frames);
        }
    }
    if (bad.empty() && secondsOption->count() > 0) {
        o.Seconds = WholeText<double>(seconds);
        // isfinite is needed beside the comparisons: NaN is neither <= 0 nor > MaxSeconds, so
        // without it "nan" would pass.
        if (!o.Seconds || !std::isfinite(*o.Seconds) || *o.Seconds <= 0 || *o.Seconds > MaxSeconds) {
            bad = fmt::format("--seconds must be a number above 0 and at most {:.0f}, not {}", MaxSeconds,
                              Shown(seconds));
        }
    }
    if (bad.empty() && seedOption->count() > 0) {
        // Zero is a valid seed, so there is no range test here: "-1" and 2^64 already fail in
        // WholeText.
        o.Seed = WholeText<std::uint64_t>(seed);
        if (!o.Seed) {
            bad = "--seed must be a whole number from 0 to 18446744073709551615, not " + Shown(seed);
        }
    }
    if (bad.empty() && sizeOption->count() > 0 && !ParseSize(size, o.Width, o.Height)) {
        bad = "--size must be WIDTHxHEIGHT with each from 160 to 7680, not " + Shown(size);
    }
    if (bad.empty() && !o.ScreenshotPath.empty() && !Engine::IsPngPath(o.ScreenshotPath)) {
        bad = "--screenshot writes PNG only; name a FILE.png, not " + Shown(o.ScreenshotPath);
    }
    if (bad.empty() && hoursOption->count() > 0) {
        const auto value = WholeText<double>(hours);
        if (!value || !std::isfinite(*value) || *value <= 0 || *value > MaxBalanceHours) {
            bad = fmt::format("--hours must be a number above 0 and at most {:.0f}, not {}", MaxBalanceHours,
                              Shown(hours));
        } else {
            o.Balance.Hours = *value;
        }
    }
    if (bad.empty() && sessionsOption->count() > 0) {
        // Only the first colon splits. "10m:2h" gives 600 and 7200 seconds, while "10m:2h:1s"
        // leaves "2h:1s" as the time away, which ParseDuration refuses. Neither half may be zero.
        const std::size_t colon = sessions.find(':');
        const auto play =
            colon == std::string::npos ? std::nullopt : ParseDuration(sessions.substr(0, colon));
        const auto away =
            colon == std::string::npos ? std::nullopt : ParseDuration(sessions.substr(colon + 1));
        if (!play || !away) {
            bad = "--sessions must be PLAY:AWAY durations such as 10m:2h, not " + Shown(sessions);
        } else {
            o.Balance.PlaySeconds = *play;
            o.Balance.AwaySeconds = *away;
            o.Balance.SessionsGiven = true;
        }
    }
    if (bad.empty() && seedsOption->count() > 0) {
        const auto list = ParseSeeds(seeds);
        if (!list) {
            // --seed belongs to the main app and --seeds to balance, but fallthrough lets both
            // stand on one command line. The clash is therefore looked for here, once the list
            // itself has proved valid.
            bad = "--seeds must be seeds and ranges such as 1-20 or 1,4,9 (at most 1000 seeds), not " +
                  Shown(seeds);
        } else if (seedOption->count() > 0) {
            bad = "--seeds and --seed cannot be used together";
        } else {
            o.Balance.Seeds = *list;
        }
    }
    if (bad.empty() && jobsOption->count() > 0) {
        const auto value = WholeText<int>(jobs);
        if (!value || *value <= 0 || *value > 256) {
            bad = "--jobs must be a whole number from 1 to 256, not " + Shown(jobs);
        } else {
            o.Balance.Jobs = *value;
        }
    }
    // The default is "balance", so this is empty only when --out was given an empty text.
    if (bad.empty() && balance->parsed() && o.Balance.OutDir.empty()) {
        bad = "--out must name a folder";
    }
    if (!bad.empty()) {
        result.ExitCode = 2;
        result.Error = MistakeLine(bad);
        // Values stored before the mistake was met are wiped, so a caller finds defaults beside
        // the error and not a half-filled set.
        result.Options = AppOptions{};
        return result;
    }
    if (exportSave->parsed()) {
        o.Command = AppCommand::ExportSave;
    } else if (importSave->parsed()) {
        o.Command = AppCommand::ImportSave;
    } else if (checkContent->parsed()) {
        o.Command = AppCommand::CheckContent;
    } else if (balance->parsed()) {
        o.Command = AppCommand::Balance;
        o.Headless = true; // the bot plays headless, on the script clock
    }
    result.Run = true;
    return result;
}

std::optional<std::vector<std::uint64_t>> ParseSeeds(const std::string& text) {
    constexpr std::size_t MostSeeds = 1000;
    std::vector<std::uint64_t> seeds;
    std::size_t start = 0;
    // A missing comma is read as the end of the text, so after the last part start is size + 1 and
    // the loop ends. The <= lets an empty last part be seen: "1,4," reaches start 4 with size 4,
    // and the empty part is refused, as is an empty text.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        const std::size_t dash = part.find('-');
        const auto first = WholeText<std::uint64_t>(part.substr(0, dash));
        // A part without a dash is a range of one: "7" has first and last both 7.
        const auto last = dash == std::string::npos ? first : WholeText<std::uint64_t>(part.substr(dash + 1));
        // The order test must precede the subtraction, which would wrap for "9-4". The span is
        // limited before the loop runs: "1-1000" differs by 999 and passes, "1-1001" differs by
        // 1000 and does not.
        if (!first || !last || *last < *first || *last - *first >= MostSeeds) {
            return std::nullopt;
        }
        // The loop leaves by comparing with the last seed after using it. A condition such as seed
        // <= *last would never turn false for a range ending at the largest 64-bit value, since ++
        // wraps to 0.
        for (std::uint64_t seed = *first;; ++seed) {
            if (std::find(seeds.begin(), seeds.end(), seed) == seeds.end()) {
                seeds.push_back(seed);
            }
            // The limit counts distinct seeds over the whole list: "1-1000,5" passes because 5 is
            // already there, "1-1000,2000" fails on its 1001st seed.
            if (seeds.size() > MostSeeds) {
                return std::nullopt;
            }
            if (seed == *last) {
                break;
            }
        }
        start = comma + 1;
    }
    return seeds;
}

std::optional<double> ParseDuration(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double unit = 1;
    std::string number = text;
    const char last = text.back();
    // A text ending in a digit is plain seconds. Otherwise the last character must be a unit and
    // is cut off: "1.5d" becomes 1.5 times 86400, or 129600 seconds. A lone "h" leaves an empty
    // number, which WholeText refuses.
    if (last < '0' || last > '9') {
        static const std::pair<char, double> Units[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
        const auto* found =
            std::find_if(std::begin(Units), std::end(Units), [&](const auto& u) { return u.first == last; });
        if (found == std::end(Units)) {
            return std::nullopt;
        }
        unit = found->second;
        number.pop_back();
    }
    const auto value = WholeText<double>(number);
    // The limit is on the seconds, after the unit is applied: "11574d" is 999993600 and passes,
    // "11575d" is 1000080000 and does not.
    if (!value || !std::isfinite(*value) || *value <= 0 || *value * unit > MaxSeconds) {
        return std::nullopt;
    }
    return *value * unit;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    // The first number may read only up to the x and must end exactly there, the second must end
    // with the text. So "1280 x720" and "1280x720x" both fail.
    const auto [wEnd, wError] = std::from_chars(text.data(), text.data() + x, w);
    const auto [hEnd, hError] = std::from_chars(text.data() + x + 1, end, h);
    if (wError != std::errc() || hError != std::errc() || wEnd != text.data() + x || hEnd != end) {
        return false;
    }
    // A minus sign gets through from_chars, but a negative size ends here as below 160.
    if (w < 160 || h < 160 || w > 7680 || h > 7680) {
        return false;
    }
    // The parsed values stay in locals until every check has passed, which is what keeps the
    // caller's defaults on failure.
    width = w;
    height = h;
    return true;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // argv[0] is the program's name, so the arguments begin at 1; an argc of 0 or 1 gives an empty
    // list, which means Play with the defaults.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return ParseCommandLine(arguments);
}

} // namespace Game::App
