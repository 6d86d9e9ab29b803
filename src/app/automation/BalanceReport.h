#pragma once
// The report over many balance runs: per player, the 10th, 50th and 90th percentile of when each
// room, block and sector opened (play time and calendar time), the stalls (stretches of play in which
// nothing new was bought) with what the player waited for, and the gems earned and spent.
//
// Supports: reading one run's CSV files (milestones.csv, news.csv, waits.csv, balance.csv of
// docs/balance.md); percentiles with linear interpolation, where a run that never reached a milestone
// counts as later than every run that did; the stall finder on one run; writing OUT/report.md,
// OUT/bands.csv and OUT/stalls.csv. Does not support: plots (scripts/balance-report draws them from
// bands.csv).

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace Game::App::Automation {

// Something that happened at a moment of one run: an opening, or the first purchase of something new.
struct BalanceEvent {
    double Played = 0;  // real seconds played
    double Away = 0;    // real seconds away so far
    std::string Kind;   // room, block, sector, unit, first_purchase
    std::string Object; // room:104, block:2; a unit's room
    std::string Name;   // dining, yard.gym
    double Calendar() const { return Played + Away; }
};

// From this moment of play on, what kept an opening from being bought (until its next row):
// money, prestige, room (a required room is closed), sector (its sector is closed), build (what it
// needs is being built), ready (nothing: it can be bought), bought.
struct BalanceWait {
    double Played = 0;
    std::string Object;
    std::string Blocker;
};

struct BalanceRunRecord {
    std::uint64_t Seed = 0;
    std::vector<BalanceEvent> Openings; // milestones.csv without cells
    std::vector<BalanceEvent> News;     // news.csv, in time order
    std::vector<BalanceWait> Waits;     // waits.csv, in time order
    double Played = 0;                  // at the last recorded game hour
    double Calendar = 0;
    double GemsEarned = 0;
    double GemsSpent = 0;
};

// A stretch of play with nothing new bought.
struct BalanceStall {
    double From = 0; // real seconds played
    double To = 0;
    std::string After;     // what was new at its start ("" at the start of play)
    std::string Ended;     // what was new at its end
    std::string WaitedFor; // "money 80%, prestige 20%"
    double Length() const { return To - From; }
};

class BalanceReport {
public:
    static constexpr double StallSeconds = 600;      // a stall in the first hours is longer than this
    static constexpr double EarlySeconds = 3 * 3600; // the first hours of play

    // The P-th percentile (0 to 100) of the values, linear between neighbours; infinity stands for a
    // run that never got there. NaN for no values.
    static double Percentile(std::vector<double> values, double p);

    // Every gap between two new things of the run (and from the start of play to the first), in order.
    static std::vector<BalanceStall> Gaps(const BalanceRunRecord& run);
    // The stalls the report lists: every gap longer than StallSeconds starting in the first
    // EarlySeconds of play, and after them every gap longer than StallSeconds and more than twice the
    // longest gap before it.
    static std::vector<BalanceStall> FindStalls(const BalanceRunRecord& run);
    // The longest gap that starts in the first EarlySeconds of play.
    static double LongestEarlyGap(const BalanceRunRecord& run);

    // Reads a run's folder; false with the reason when its files are missing or broken.
    static bool ReadRun(const std::filesystem::path& dir, BalanceRunRecord& run, std::string& error);

    void Add(const std::string& player, BalanceRunRecord run);
    // report.md, bands.csv, stalls.csv in the folder; false (said on `errors`) when they cannot be written.
    bool Write(const std::filesystem::path& dir, std::ostream& errors) const;
    // The report's text alone.
    std::string Markdown() const;

private:
    std::vector<std::string> _order; // players in the order they were added
    std::map<std::string, std::vector<BalanceRunRecord>> _players;
};

} // namespace Game::App::Automation
