// The balance bot: its command line, and one game hour of a new game played headless through taps
// and clicks, which must earn money and buy something (no balance figure is checked here).
#include "app/App.h"
#include "app/AppOptions.h"
#include "app/CommandLine.h"
#include "app/automation/BalanceBot.h"
#include "engine/platform/IPlatform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdlib.h>

namespace {

using Game::App::AppCommand;
using Game::App::ParseCommandLine;

// Follows a balance run from its arguments to its files: ParseCommandLine turns text into options,
// PrepareBalanceRun readies the save folder, and RunGame plays and leaves CSV files that ReadCsv
// reads back. The bot tests fill AppOptions by hand and each work in a temporary folder of their
// own, removed at the end.
TEST(BalanceCommandLine, ReadsHoursSessionsAndOutAndRefusesBadOnes) {
    const auto parsed = ParseCommandLine(
        {"balance", "--hours", "2.5", "--seed", "7", "--sessions", "10m:2h", "--out", "/tmp/b"});
    ASSERT_TRUE(parsed.Run) << parsed.Error;
    EXPECT_EQ(parsed.Options.Command, AppCommand::Balance);
    EXPECT_TRUE(parsed.Options.Headless);
    EXPECT_DOUBLE_EQ(parsed.Options.Balance.Hours, 2.5);
    EXPECT_EQ(parsed.Options.Seed, 7u);
    // Sessions are given as play:away and kept in seconds: 10m is 10 * 60 = 600 and 2h is 2 * 3600
    // = 7200.
    EXPECT_DOUBLE_EQ(parsed.Options.Balance.PlaySeconds, 600);
    EXPECT_DOUBLE_EQ(parsed.Options.Balance.AwaySeconds, 7200);
    EXPECT_EQ(parsed.Options.Balance.OutDir, "/tmp/b");

    // Each case needs at least three arguments, as the failure message prints the second and
    // third. The sessions cases are, in order, a missing away part, an unknown unit, an empty play
    // part and a negative one.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"balance", "--hours", "0"},
                                                {"balance", "--hours", "nan"},
                                                {"balance", "--sessions", "10m"},
                                                {"balance", "--sessions", "10x:2h"},
                                                {"balance", "--sessions", ":2h"},
                                                {"balance", "--sessions", "-1m:2h"},
                                                {"balance", "--out", ""}}) {
        const auto refused = ParseCommandLine(bad);
        EXPECT_FALSE(refused.Run) << bad[1] << " " << bad[2];
        EXPECT_EQ(refused.ExitCode, 2);
    }
    // A number without a unit counts as seconds, and 1.5d is 1.5 * 86400 = 129600. A refused text
    // would become 0 here and fail the comparison.
    EXPECT_DOUBLE_EQ(Game::App::ParseDuration("90").value_or(0), 90);
    EXPECT_DOUBLE_EQ(Game::App::ParseDuration("1.5d").value_or(0), 129600);
}

// The rows of a CSV file, each split at its commas.
std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> cells;
        std::stringstream cellsText(line);
        // Splits at every comma, with no regard for quotes. An empty cell at the end of a line is
        // dropped ("a,b," gives two cells), so a row can be shorter than its header.
        for (std::string cell; std::getline(cellsText, cell, ',');) {
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

TEST(BalanceBot, PlaysAGameHourEarningMoneyAndBuying) {
    std::string pattern = (std::filesystem::temp_directory_path() / "iw-balance-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place, which is why the pattern is a
    // mutable string.
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    Game::App::AppOptions options;
    options.Command = AppCommand::Balance;
    options.Seed = 3;
    options.Balance.Hours = 1;
    options.Balance.OutDir = dir.string();
    ASSERT_EQ(Game::App::RunGame(options), 0);

    const auto hours = ReadCsv(dir / "balance.csv");
    ASSERT_EQ(hours.size(), 2u); // the header and the one game hour
    const auto& header = hours[0];
    // Finds a figure by its header name rather than by position, so the test does not depend on
    // the order of the columns. The header's index picks the cell in the single hour's row, and
    // stod throws if that cell is not a number.
    auto column = [&](const std::string& name) {
        const auto it = std::find(header.begin(), header.end(), name);
        EXPECT_NE(it, header.end()) << name;
        return std::stod(hours[1].at(std::size_t(it - header.begin())));
    };
    EXPECT_GT(column("earned"), 0);
    EXPECT_GE(column("purchases_total"), 1);
    EXPECT_GT(column("real_seconds"), 0);

    const auto milestones = ReadCsv(dir / "milestones.csv");
    ASSERT_FALSE(milestones.empty());
    const auto kind = std::find(milestones[0].begin(), milestones[0].end(), "kind");
    ASSERT_NE(kind, milestones[0].end());
    const std::size_t at = std::size_t(kind - milestones[0].begin());
    bool firstPurchase = false;
    for (const auto& row : milestones) {
        // The size check comes first because a row may have fewer cells than the header. The
        // header row passes through the loop too, but its cell here is "kind" and cannot match.
        firstPurchase = firstPurchase || (row.size() > at && row[at] == "first_purchase");
    }
    EXPECT_TRUE(firstPurchase);
    std::filesystem::remove_all(dir);
}

// The bot clears its own save folder at every start, and never a folder of that name it did not make.
TEST(BalanceBot, ClearsOnlyAFolderItMarkedAsItsOwn) {
    std::string pattern = (std::filesystem::temp_directory_path() / "iw-balance-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(dir / "game");
    // A game folder with a file in it that no balance run made: the call below must refuse it and
    // leave the file in place.
    std::ofstream(dir / "game" / "notes.txt") << "mine";
    Game::App::AppOptions options;
    options.Command = AppCommand::Balance;
    options.Balance.OutDir = dir.string();
    std::ostringstream errors;
    EXPECT_FALSE(Game::App::Automation::PrepareBalanceRun(options, errors));
    EXPECT_NE(errors.str().find("is not a balance run's folder"), std::string::npos) << errors.str();
    EXPECT_TRUE(std::filesystem::exists(dir / "game" / "notes.txt"));

    // With the foreign folder gone, the next call can make its own, and the call after that must
    // recognise it and empty it.
    std::filesystem::remove_all(dir / "game");
    ASSERT_TRUE(Game::App::Automation::PrepareBalanceRun(options, errors)) << errors.str();
    EXPECT_EQ(options.DataDir, (dir / "game").string());
    // Stands for a save left by an earlier run; it is written after the first successful call, so
    // only the second one can have removed it.
    std::ofstream(dir / "game" / "saved.data.vorn") << "an earlier run's save";
    ASSERT_TRUE(Game::App::Automation::PrepareBalanceRun(options, errors)) << errors.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "game" / "saved.data.vorn")); // a new game every run
    std::filesystem::remove_all(dir);
}

} // namespace
