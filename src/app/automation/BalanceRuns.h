#pragma once
// `idle-warden balance --seeds 1-20`: one new game per seed and kind of player, several at the same
// time, each a separate game in its own folder (OUT/PLAYER/seed-N, the same files a single run writes),
// then the report over all of them (BalanceReport: OUT/report.md, bands.csv, stalls.csv).
//
// Supports: the three players (continuous; idle, 10 minutes of play and 2 hours away; check-in, 2
// minutes and 30 minutes), or the one that --sessions names; --jobs workers (default one per core);
// the app's way to play one run, a child process of this program with the single-run options, its
// output in the run's folder (run.log). Does not support: runs on other machines.

#include "app/AppOptions.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Game::App::Automation {

// One run: a player, a seed, and the single-run options it is played with (its own OutDir).
struct BalanceJob {
    BalancePlayer Player;
    std::uint64_t Seed = 0;
    BalanceOptions Options;
};

class BalanceRuns {
public:
    // Plays one run; 0 when it finished.
    using RunOne = std::function<int(const BalanceJob&)>;

    // The players of a multi-seed run: the one --sessions names, else the three.
    static std::vector<BalancePlayer> Players(const BalanceOptions& options);
    // Every run, in the order of players, then seeds.
    static std::vector<BalanceJob> Jobs(const BalanceOptions& options);

    // Plays the jobs on `workers` threads (0: one per core), then reads them and writes the report
    // into options.OutDir. 0 when every run finished and the report was written, else 1 (said on
    // `errors`; the runs that did finish are still reported).
    static int Run(const BalanceOptions& options, const RunOne& runOne, std::ostream& errors);

    // The app's RunOne: this program started again as `balance --seed N ...` for the job, waited for.
    static RunOne ChildProcess(const AppOptions& options);
};

} // namespace Game::App::Automation
