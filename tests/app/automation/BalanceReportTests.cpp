// The multi-seed balance runner and its report on a tiny fixture game: each "run" writes the files a
// real run writes, from a table, so the stalls and percentiles are known in advance.
#include "app/CommandLine.h"
#include "app/automation/BalanceReport.h"
#include "app/automation/BalanceRuns.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <stdlib.h>

namespace {

using Game::App::BalanceOptions;
using Game::App::Automation::BalanceJob;
using Game::App::Automation::BalanceReport;
using Game::App::Automation::BalanceRunRecord;
using Game::App::Automation::BalanceRuns;

std::filesystem::path TempDir() {
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable string of its own. The result
    // points into that string and is turned into a path before the string goes away.
    std::string pattern = (std::filesystem::temp_directory_path() / "iw-balance-report-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

// The fixture game: the dining room at 10 s, the showers bought at `showers` seconds and opened 60 s
// later, block 2 at `block` seconds (never when 0); the showers wait for prestige, then money.
void WriteRun(const std::filesystem::path& dir, double showers, double block, double away) {
    std::ofstream milestones(dir / "milestones.csv");
    milestones << "real_seconds,away_seconds,game_hours,kind,id,name\n"
               << "1.0,0,0,block,1,1\n"
               << "10.0,0,0,room,102,dining\n"
               << "12.0,0,0,first_purchase,102,room:102\n"
               << showers + 60 << "," << away << ",1,room,103,showers\n";
    // A block time of 0 leaves the row out here and in the news, which is how a run that never got
    // there looks.
    if (block > 0) {
        milestones << block << "," << away << ",2,block,2,2\n";
    }
    // The news gives the showers at the time they were bought, while the milestones above give
    // them 60 s later, when they opened.
    std::ofstream news(dir / "news.csv");
    news << "real_seconds,away_seconds,game_hours,kind,object,name\n"
         << "1.0,0,0,block,block:1,1\n"
         << "10.0,0,0,room,room:102,dining\n"
         << "12.0,0,0,unit,room:102,dining.tables\n"
         << showers << "," << away << ",1,room,room:103,showers\n";
    if (block > 0) {
        news << block << "," << away << ",2,block,block:2,2\n";
    }
    std::ofstream waits(dir / "waits.csv");
    // The blocker changes halfway between the last purchase at 12 s and the showers. With showers
    // at 1212 the change is at 612, so prestige and money each hold for 600 s of the wait.
    waits << "real_seconds,away_seconds,object,blocker\n"
          << "1.0,0,room:103,prestige\n"
          << (12 + showers) / 2 << ",0,room:103,money\n"
          << showers << ",0,room:103,bought\n";
    // The single row lies 120 s after the later of the two times, past the opening of the showers
    // too. With showers at 1212 and block at 1500 that is 1620.
    std::ofstream hours(dir / "balance.csv");
    hours << "game_hour,real_seconds,away_seconds,gems_spent,gems_earned\n"
          << "1," << std::max(showers, block) + 120 << "," << away << ",2,10\n";
}

// The rank is P/100 * (n - 1) in the sorted values: for three values, P 10 gives rank 0.2 and 100
// + 0.2 * 100 = 120. Runs that never got there count as infinity. Rank 1 of {100, 200, never} is
// still 200, while rank 1.8 leans on infinity and is never. Between two infinities the answer must
// stay infinity, although their difference is not a number.
TEST(BalanceReport, PercentilesInterpolateAndCountRunsThatNeverGotThere) {
    struct Case {
        std::vector<double> Values;
        double P;
        double Expected;
    };
    const double never = std::numeric_limits<double>::infinity();
    for (const Case& c : std::vector<Case>{{{100, 200, 300}, 10, 120},
                                           {{300, 100, 200}, 50, 200},
                                           {{100, 200, 300}, 90, 280},
                                           {{5}, 90, 5},
                                           {{100, 200, never}, 50, 200},
                                           {{100, 200, never}, 90, never},
                                           {{never, never}, 10, never}}) {
        EXPECT_EQ(BalanceReport::Percentile(c.Values, c.P), c.Expected) << c.P;
    }
    // An empty list has no percentile. NaN differs even from itself, so it needs isnan instead of
    // a comparison.
    EXPECT_TRUE(std::isnan(BalanceReport::Percentile({}, 50)));
}

TEST(BalanceReport, FindsStallsWithWhatThePlayerWaitedFor) {
    struct Case {
        const char* What;
        double Showers, Block;
        std::size_t Stalls;
    };
    // The news times decide: 12, 300 and 700 leave gaps of 288 and 400 s, which are no stalls. 12,
    // 1212 and 1500 leave 1200 and 288 s, and only the first is one.
    for (const Case& c : std::vector<Case>{
             {"no stall: something new every few minutes", 300, 700, 0},
             {"a 20-minute stall for the showers", 1212, 1500, 1},
         }) {
        SCOPED_TRACE(c.What);
        const auto dir = TempDir();
        WriteRun(dir, c.Showers, c.Block, 0);
        BalanceRunRecord run;
        std::string error;
        ASSERT_TRUE(BalanceReport::ReadRun(dir, run, error)) << error;
        const auto stalls = BalanceReport::FindStalls(run);
        EXPECT_EQ(stalls.size(), c.Stalls);
        if (c.Stalls > 0) {
            ASSERT_FALSE(stalls.empty());
            EXPECT_EQ(stalls[0].After, "dining.tables");
            EXPECT_EQ(stalls[0].Ended, "room showers");
            EXPECT_DOUBLE_EQ(stalls[0].Length(), c.Showers - 12);
            // From 12 to 612 s the showers waited for prestige, and from 612 to 1212 s for money,
            // half of the stall each.
            EXPECT_EQ(stalls[0].WaitedFor, "money 50%, prestige 50%");
        }
        std::filesystem::remove_all(dir);
    }
    // After three hours only a stall more than twice the longest before it counts: something new every
    // 5 minutes, then gaps of 15 (listed), 20 (not twice 15) and 45 minutes (twice 20).
    BalanceRunRecord late;
    double t = 0;
    for (; t <= BalanceReport::EarlySeconds; t += 300) {
        late.News.push_back({t, 0, "room", "room:1", "r"});
    }
    // The loop has stepped past its limit, so the time goes back to the last news item before the
    // long gaps are added.
    t = BalanceReport::EarlySeconds;
    // 900 is more than twice 300 and is listed. 1200 is less than twice 900 and is not, yet it
    // becomes the longest so far, so 2700 is measured against 2400.
    for (const double gap : {900.0, 1200.0, 2700.0}) {
        t += gap;
        late.News.push_back({t, 0, "room", "room:1", "r"});
    }
    // Play ends with the last news item, so no open gap is left behind it.
    late.Played = t;
    std::vector<double> lengths;
    for (const auto& s : BalanceReport::FindStalls(late)) {
        lengths.push_back(s.Length());
    }
    EXPECT_EQ(lengths, (std::vector<double>{900, 2700}));
}

TEST(BalanceRuns, PlaysEverySeedForEachPlayerInParallelAndReportsTheBands) {
    const auto out = TempDir();
    BalanceOptions options;
    options.OutDir = out.string();
    options.Seeds = *Game::App::ParseSeeds("1-3");
    options.Jobs = 2;
    // Atomic because two jobs may call runOne at the same time.
    std::atomic<int> played{0};
    auto runOne = [&](const BalanceJob& job) {
        ++played;
        // Returns before writing any file, so the failed run leaves nothing to read.
        if (job.Player.Name == "check-in" && job.Seed == 3) {
            return 3; // a run that failed is said and left out
        }
        // Seeds 1 to 3: showers at 100, 200, 300 s; block 2 only in seeds 1 and 2.
        WriteRun(job.Options.OutDir, 100.0 * double(job.Seed), job.Seed < 3 ? 700 : 0,
                 job.Player.AwaySeconds);
        return 0;
    };
    std::ostringstream errors;
    // One failed run makes the result 1, but the other runs still go on: three players with three
    // seeds each give 9 calls.
    EXPECT_EQ(BalanceRuns::Run(options, runOne, errors), 1);
    EXPECT_EQ(played.load(), 9);
    EXPECT_NE(errors.str().find("check-in run of seed 3 failed"), std::string::npos) << errors.str();

    // The bands hold the 10th, 50th and 90th percentile twice, first in played time and then with
    // the time away added. For 160, 260 and 360 s the 10th is 160 + 0.2 * 100 = 180. The idle
    // player's 700 s becomes 700 + 7200 = 7900.
    std::ifstream bands(out / "bands.csv");
    std::string line, showers, block;
    while (std::getline(bands, line)) {
        // rfind with position 0 tries only the start of the line, so it is a test for a prefix.
        if (line.rfind("continuous,room,room:103,", 0) == 0) {
            showers = line;
        } else if (line.rfind("idle,block,block:2,", 0) == 0) {
            block = line;
        }
    }
    // Opened 60 s after the buy: 160, 260, 360 s.
    EXPECT_EQ(showers, "continuous,room,room:103,showers,3,3,180.0,260.0,340.0,180.0,260.0,340.0");
    // Two of three idle runs got block 2, two hours away each: the 90th percentile never came.
    EXPECT_EQ(block, "idle,block,block:2,2,2,3,700.0,700.0,inf,7900.0,7900.0,inf");
    // The heading counts the runs that could be used: seed 3 of this player failed, which leaves
    // 2.
    std::ifstream report(out / "report.md");
    std::stringstream text;
    text << report.rdbuf();
    EXPECT_NE(text.str().find("## check-in (2 seeds)"), std::string::npos);
    std::filesystem::remove_all(out);
}

TEST(BalanceCommandLine, ReadsSeedListsAndJobs) {
    // A refused list turns into an empty one, so the comparison fails instead of reading an empty
    // optional.
    EXPECT_EQ(Game::App::ParseSeeds("1-4").value_or(std::vector<std::uint64_t>{}),
              (std::vector<std::uint64_t>{1, 2, 3, 4}));
    // Seeds keep the order in which they are first named, and the second 7 is dropped, so no seed
    // is played twice.
    EXPECT_EQ(Game::App::ParseSeeds("7,2-3,7").value_or(std::vector<std::uint64_t>{}),
              (std::vector<std::uint64_t>{7, 2, 3}));
    // Refused are an empty list, a range that runs backwards, text, a range without an end, empty
    // items, a range of 2000 seeds and a negative number.
    for (const char* bad : {"", "5-1", "a", "1-", ",", "1-2000", "-3"}) {
        EXPECT_FALSE(Game::App::ParseSeeds(bad)) << bad;
    }
    const auto parsed = Game::App::ParseCommandLine({"balance", "--seeds", "1-20", "--jobs", "4"});
    ASSERT_TRUE(parsed.Run) << parsed.Error;
    EXPECT_EQ(parsed.Options.Balance.Seeds.size(), 20u);
    EXPECT_EQ(parsed.Options.Balance.Jobs, 4);
    EXPECT_EQ(BalanceRuns::Players(parsed.Options.Balance).size(), 3u);
    // A list of seeds and a single seed exclude each other, and at least one job is needed.
    EXPECT_FALSE(Game::App::ParseCommandLine({"balance", "--seeds", "1-2", "--seed", "3"}).Run);
    EXPECT_FALSE(Game::App::ParseCommandLine({"balance", "--jobs", "0"}).Run);
}

} // namespace
