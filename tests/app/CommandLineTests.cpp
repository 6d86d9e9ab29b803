/*
 * Checks how the program's arguments become either options to run with or an exit with a code and
 * a text. The table sends one argument list per row through ParseCommandLine and compares the run
 * flag and exit code; for code 2 it also checks the form of the error. The single tests below
 * cover what the table leaves out: the parsed values themselves, the exact wording of two errors,
 * the length of an error and the texts of help and version. No program is started here; the parser
 * is called directly and its result examined.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using Game::App::AppCommand;
using Game::App::ParseCommandLine;

namespace {

// Run and ExitCode are compared separately because code 0 has two meanings: go on and play, or
// stop after help or version.
struct Case {
    const char* Name;
    std::vector<std::string> Args;
    bool Run;
    int ExitCode;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.Name;
}

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, RunsOrExitsWithTheRightCode) {
    const Case& c = GetParam();
    const auto parsed = ParseCommandLine(c.Args);
    EXPECT_EQ(parsed.Run, c.Run);
    EXPECT_EQ(parsed.ExitCode, c.ExitCode);
    // Code 2 stands for a usage mistake. The first newline must be the last character, which makes
    // the error a single line. An empty error would pass that comparison, since both sides become
    // npos, but it fails the prefix check that follows.
    if (c.ExitCode == 2) {
        // One line naming the mistake and where the help is; nothing else.
        EXPECT_EQ(parsed.Error.find('\n'), parsed.Error.size() - 1) << parsed.Error;
        EXPECT_EQ(parsed.Error.rfind("idle-warden: ", 0), 0u) << parsed.Error;
        EXPECT_NE(parsed.Error.find("; see idle-warden --help"), std::string::npos) << parsed.Error;
        EXPECT_EQ(parsed.Error.find("Usage"), std::string::npos) << parsed.Error;
    } else {
        // Help and version also stop the run, but they are no mistakes and so leave the error
        // empty.
        EXPECT_TRUE(parsed.Error.empty()) << parsed.Error;
    }
}

// Several rows sit just past a limit: the seed 18446744073709551616 is 2^64 and the frame count
// 9223372036854775808 is 2^63. 1.6e17 seconds is a finite number, yet at 58 or more frames a
// second it passes 2^63 frames.
INSTANTIATE_TEST_SUITE_P(
    All, CommandLineCases,
    ::testing::Values(Case{"Nothing", {}, true, 0},
                      Case{"EveryOption",
                           {"--headless", "--frames", "10", "--seed", "42", "--data-dir", "/tmp/d",
                            "--content", "/tmp/c", "--screenshot", "out.png", "--dump-state", "state.json"},
                           true,
                           0},
                      Case{"Seconds", {"--headless", "--seconds", "2.5"}, true, 0},
                      Case{"ExportSaveWithoutFile", {"export-save"}, true, 0},
                      Case{"ImportSave", {"import-save", "in.json"}, true, 0},
                      Case{"OptionAfterCommand", {"import-save", "in.json", "--data-dir", "/tmp/d"}, true, 0},
                      Case{"UnknownOptionAfterCommand", {"export-save", "--fly"}, false, 2},
                      Case{"Help", {"--help"}, false, 0}, Case{"Version", {"--version"}, false, 0},
                      Case{"UnknownOption", {"--fly"}, false, 2}, Case{"UnknownCommand", {"fly"}, false, 2},
                      Case{"MalformedFrames", {"--frames", "ten"}, false, 2},
                      Case{"NegativeFrames", {"--frames", "-3"}, false, 2},
                      Case{"ZeroSeconds", {"--seconds", "0"}, false, 2},
                      Case{"MalformedSeed", {"--seed", "x1"}, false, 2},
                      Case{"NegativeSeed", {"--seed", "-1"}, false, 2},
                      Case{"FramesWithSeconds", {"--frames", "5", "--seconds", "1"}, false, 2},
                      Case{"MissingValue", {"--screenshot"}, false, 2},
                      Case{"ImportSaveWithoutFile", {"import-save"}, false, 2},
                      Case{"NotANumberSeconds", {"--seconds", "nan"}, false, 2},
                      Case{"InfiniteSeconds", {"--seconds", "inf"}, false, 2},
                      Case{"HugeSeconds", {"--seconds", "1e308"}, false, 2},
                      Case{"SecondsPastTheFrameCount", {"--seconds", "1.6e17"}, false, 2},
                      Case{"SecondsWithText", {"--seconds", "2s"}, false, 2},
                      Case{"SeedPastItsRange", {"--seed", "18446744073709551616"}, false, 2},
                      Case{"FramesPastTheirRange", {"--frames", "9223372036854775808"}, false, 2},
                      Case{"FractionalFrames", {"--frames", "2.5"}, false, 2},
                      Case{"ScreenshotNotPng", {"--screenshot", "out.jpg"}, false, 2},
                      Case{"ScreenshotPngInCapitals", {"--screenshot", "OUT.PNG"}, true, 0},
                      Case{"TwoCommands", {"export-save", "a.json", "import-save", "b.json"}, false, 2}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// The second value has some 300 digits, so a message that repeated it whole would break the limit
// of 150 characters. The message must still name the flag.
TEST(CommandLine, ARefusedValueIsOneShortLine) {
    for (const char* value :
         {"1e308", "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
                   "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
                   "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
                   "16873817718091929988125040402618412485836"}) {
        const auto parsed = ParseCommandLine({"--seconds", value});
        const std::string line = parsed.Error.substr(0, parsed.Error.find('\n'));
        EXPECT_LT(line.size(), 150u) << line;
        EXPECT_NE(line.find("--seconds"), std::string::npos) << line;
    }
}

// Options and a command with its file are given together, to show that neither disturbs the other.
TEST(CommandLine, KeepsTheValuesItParsed) {
    const auto parsed =
        ParseCommandLine({"--headless", "--frames", "7", "--seed", "18446744073709551615", "--screenshot",
                          "a.png", "--dump-state", "s.json", "export-save", "out.json"});
    // The values mean something only when the arguments were accepted, so the test stops here
    // otherwise.
    ASSERT_TRUE(parsed.Run);
    const auto& o = parsed.Options;
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.Frames, 7);
    // A flag that was not given stays without a value, so it can be told apart from any number.
    EXPECT_FALSE(o.Seconds.has_value());
    // This is 2^64 - 1, the largest seed that fits. The table refuses the next number up.
    EXPECT_EQ(o.Seed, 18446744073709551615ull);
    EXPECT_EQ(o.ScreenshotPath, "a.png");
    EXPECT_EQ(o.DumpStatePath, "s.json");
    EXPECT_EQ(o.Command, AppCommand::ExportSave);
    EXPECT_EQ(o.SaveFile, "out.json");
}

// Compares the whole text, so any change of wording, including the final newline, must be made
// here too.
TEST(CommandLine, CommonMistakesAreSaidPlainly) {
    EXPECT_EQ(ParseCommandLine({"--frames"}).Error,
              "idle-warden: --frames needs a value (N); see idle-warden --help\n");
    EXPECT_EQ(ParseCommandLine({"--fly"}).Error,
              "idle-warden: unknown option, command or extra argument: --fly; see idle-warden --help\n");
}

// Both texts arrive in Output, not in Error. The version line is the version text plus one
// newline, and the help is only probed for one of its flags.
TEST(CommandLine, VersionAndHelpGoToStandardOutput) {
    EXPECT_EQ(ParseCommandLine({"--version"}).Output, Game::App::VersionText() + "\n");
    EXPECT_EQ(Game::App::VersionText().rfind("idle-warden ", 0), 0u);
    EXPECT_NE(ParseCommandLine({"--help"}).Output.find("--screenshot"), std::string::npos);
}

} // namespace
