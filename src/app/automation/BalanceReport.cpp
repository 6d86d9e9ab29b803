/*
 * Condenses recorded runs, grouped by player, into a markdown report and two CSV tables. ReadRun
 * loads the four CSV files of one run, Add stores the record under its player, and Write puts out
 * the text from Markdown together with the tables. Stalls come in two steps: Gaps cuts a run into
 * the intervals between its news, and FindStalls keeps those that stand out. Both rely on news and
 * waits being in time order, which ReadRun sees to. A milestone that a run didn't reach enters the
 * percentiles as infinite time, so it still counts against the others.
 */
#include "app/automation/BalanceReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <set>
#include <sstream>

namespace Game::App::Automation {

namespace {

// Infinity sorts behind every time that was reached, so runs that didn't get there fill the upper
// percentiles.
constexpr double Never = std::numeric_limits<double>::infinity();

using Row = std::map<std::string, std::string>;

// A CSV file's rows by their header's names; false when it cannot be read or has no header.
bool ReadCsv(const std::filesystem::path& path, std::vector<Row>& rows, std::string& error) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) {
        error = "cannot read " + path.string();
        return false;
    }
    // Splits at every comma and gives quotes no meaning, so cells must not contain commas. An
    // empty cell at the very end of a line is dropped and later reads as a missing column.
    auto split = [](const std::string& text) {
        std::vector<std::string> cells;
        std::stringstream stream(text);
        for (std::string cell; std::getline(stream, cell, ',');) {
            cells.push_back(cell);
        }
        return cells;
    };
    const std::vector<std::string> header = split(line);
    while (std::getline(file, line)) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> cells = split(line);
        Row row;
        // A row shorter than the header just lacks the last columns, and cells beyond the header
        // are ignored.
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
            row[header[i]] = cells[i];
        }
        rows.push_back(std::move(row));
    }
    return true;
}

// A missing column, text without a leading number and a non-finite value all give 0, so a caller
// can't tell them from a real zero. Text after a number is ignored: "12abc" reads as 12.
double Number(const Row& row, const std::string& name) {
    const auto it = row.find(name);
    if (it == row.end()) {
        return 0;
    }
    char* end = nullptr;
    const double value = std::strtod(it->second.c_str(), &end);
    // strtod leaves end at the start of the text when it found no number.
    return end != it->second.c_str() && std::isfinite(value) ? value : 0.0;
}

std::string Text(const Row& row, const std::string& name) {
    const auto it = row.find(name);
    return it != row.end() ? it->second : std::string();
}

// Each unit is kept up to two of the next one, or two hours for minutes, so short times stay
// precise: 90 gives "90 s", 120 gives "2.0 min", 7200 gives "2.0 h" and 172800 gives "2.0 d". NaN,
// the percentile of no values, also reads "never".
std::string Duration(double seconds) {
    if (!std::isfinite(seconds)) {
        return "never";
    }
    if (seconds < 120) {
        return fmt::format("{:.0f} s", seconds);
    }
    if (seconds < 7200) {
        return fmt::format("{:.1f} min", seconds / 60);
    }
    if (seconds < 2 * 86400) {
        return fmt::format("{:.1f} h", seconds / 3600);
    }
    return fmt::format("{:.1f} d", seconds / 86400);
}

std::string Bands(const std::vector<double>& values) {
    return fmt::format("{} / {} / {}", Duration(BalanceReport::Percentile(values, 10)),
                       Duration(BalanceReport::Percentile(values, 50)),
                       Duration(BalanceReport::Percentile(values, 90)));
}

// Also serves as a key: Gaps stores this text in Ended, and WaitSeconds looks the event up again
// by comparing with it.
std::string Label(const BalanceEvent& e) {
    if (e.Kind == "unit") {
        return e.Name;
    }
    return e.Kind + " " + e.Name;
}

// Seconds of each blocker over [from, to] in an object's rows of waits.
void AddWaits(const std::vector<BalanceWait>& waits, const std::string& object, bool unit, double from,
              double to, std::map<std::string, double>& seconds) {
    // A blocker holds from its row until the object's next row. Over 100 to 200, a row at 80 with
    // "money" and one at 150 with another blocker give 50 seconds to each.
    std::string blocker;
    double since = from;
    auto flush = [&](double until) {
        // Time before the object's first row has no known blocker and is counted for none.
        if (!blocker.empty() && until > since) {
            // For a unit, time under "bought" is added to "money"; for other objects it keeps its
            // own entry.
            seconds[unit && blocker == "bought" ? "money" : blocker] += until - since;
        }
    };
    for (const BalanceWait& w : waits) {
        if (w.Object != object) {
            continue;
        }
        // Stopping here is right only because the waits are sorted by time.
        if (w.Played >= to) {
            break;
        }
        // A row at or before the start adds no time; it only sets the blocker that is in force
        // when the interval begins.
        if (w.Played > from) {
            flush(w.Played);
            since = w.Played;
        }
        blocker = w.Blocker;
    }
    // The last blocker runs on to the end of the interval, since no later row closes it.
    flush(to);
}

std::string Shares(const std::map<std::string, double>& seconds) {
    double total = 0;
    for (const auto& [name, s] : seconds) {
        total += s;
    }
    // Without any waiting time there is nothing to divide by, so the cell shows a dash.
    if (total <= 0) {
        return "-";
    }
    std::vector<std::pair<double, std::string>> sorted;
    for (const auto& [name, s] : seconds) {
        // The negative sign makes the ascending sort put the longest wait first, with equal ones
        // in order of name.
        sorted.emplace_back(-s, name);
    }
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    for (const auto& [s, name] : sorted) {
        const double share = -s / total * 100;
        // Shares under one percent are left out, so the printed ones need not add up to 100.
        if (share < 1) {
            continue;
        }
        text += fmt::format("{}{} {:.0f}%", text.empty() ? "" : ", ", name, share);
    }
    return text;
}

// What a stall waited for, as seconds per blocker, so stalls of many runs can be summed.
std::map<std::string, double> WaitSeconds(const BalanceRunRecord& run, const BalanceStall& stall) {
    std::map<std::string, double> seconds;
    for (const BalanceEvent& e : run.News) {
        // Comparing the doubles for equality works because Gaps copied the event's time into To
        // unchanged. The gap up to the run's end has no event that ended it, so its map stays
        // empty.
        if (e.Played == stall.To && Label(e) == stall.Ended) {
            AddWaits(run.Waits, e.Object, e.Kind == "unit", stall.From, stall.To, seconds);
            break;
        }
    }
    return seconds;
}

} // namespace

// Interpolates between the two nearest sorted values, and takes the vector by value because it
// sorts it. For 10, 20, 30, 40 and p = 50 the position is 1.5, which gives 20 + 10 * 0.5 = 25.
double BalanceReport::Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    std::sort(values.begin(), values.end());
    const double at = std::clamp(p, 0.0, 100.0) / 100.0 * double(values.size() - 1);
    const std::size_t low = std::size_t(std::floor(at));
    const std::size_t high = std::min(values.size() - 1, low + 1);
    const double part = at - double(low);
    // Equal neighbours return at once. For two infinite ones this is needed, as infinity minus
    // infinity would give NaN.
    if (part <= 0 || values[low] == values[high]) {
        return values[low];
    }
    // Between a reached time and an unreached one there is nothing to interpolate: the median of
    // 10 and Never is Never.
    if (!std::isfinite(values[high])) {
        return Never;
    }
    return values[low] + (values[high] - values[low]) * part;
}

// The first gap starts at 0, and news at the same moment share one gap. News at 10, 10 and 25 in a
// run of 40 seconds give 0 to 10, 10 to 25 and 25 to 40.
std::vector<BalanceStall> BalanceReport::Gaps(const BalanceRunRecord& run) {
    std::vector<BalanceStall> gaps;
    double last = 0;
    std::string after;
    for (const BalanceEvent& e : run.News) {
        if (e.Played > last) {
            BalanceStall gap;
            gap.From = last;
            gap.To = e.Played;
            gap.After = after;
            gap.Ended = Label(e);
            gaps.push_back(gap);
            last = e.Played;
        }
        // Set for each event, even one that opens no gap. Of several at the same moment, the first
        // is named as ending the gap before, the last as standing at the start of the next.
        after = Label(e);
    }
    // The time after the last news counts as a gap as well, so a run that got stuck for good still
    // shows it.
    if (run.Played > last) {
        gaps.push_back({last, run.Played, after, "(the run's end)", ""});
    }
    for (BalanceStall& gap : gaps) {
        gap.WaitedFor = Shares(WaitSeconds(run, gap));
    }
    return gaps;
}

// A gap that starts early is a stall once it exceeds StallSeconds. A later one must also be more
// than twice the longest gap before it, because waits are expected to grow: after a longest gap of
// 600 seconds, 1100 is no stall, while 1300 can be one.
std::vector<BalanceStall> BalanceReport::FindStalls(const BalanceRunRecord& run) {
    std::vector<BalanceStall> stalls;
    double longest = 0;
    for (const BalanceStall& gap : Gaps(run)) {
        const bool early = gap.From < EarlySeconds;
        if (gap.Length() > StallSeconds && (early || gap.Length() > 2 * longest)) {
            stalls.push_back(gap);
        }
        // Updated after the test, so a gap isn't measured against itself. Stalls count too and
        // raise the bar for the next late one.
        longest = std::max(longest, gap.Length());
    }
    return stalls;
}

double BalanceReport::LongestEarlyGap(const BalanceRunRecord& run) {
    double longest = 0;
    for (const BalanceStall& gap : Gaps(run)) {
        if (gap.From < EarlySeconds) {
            // A gap that crosses the early limit counts only up to it: one that starts 100 seconds
            // before the limit and lasts 600 counts as 100.
            longest = std::max(longest, std::min(gap.To, EarlySeconds) - gap.From);
        }
    }
    return longest;
}

// Nothing is written to run until all four files are read, so on failure it is unchanged and error
// names the first file that failed. The seed isn't read here and stays as the caller set it.
bool BalanceReport::ReadRun(const std::filesystem::path& dir, BalanceRunRecord& run, std::string& error) {
    std::vector<Row> milestones, news, waits, hours;
    if (!ReadCsv(dir / "milestones.csv", milestones, error) || !ReadCsv(dir / "news.csv", news, error) ||
        !ReadCsv(dir / "waits.csv", waits, error) || !ReadCsv(dir / "balance.csv", hours, error)) {
        return false;
    }
    auto event = [](const Row& r, const std::string& kind, const std::string& object) {
        return BalanceEvent{Number(r, "real_seconds"), Number(r, "away_seconds"), kind, object,
                            Text(r, "name")};
    };
    // What is open at the start is no milestone.
    const double start = milestones.empty() ? 0.0 : Number(milestones.front(), "real_seconds");
    for (const Row& r : milestones) {
        const std::string kind = Text(r, "kind");
        if (kind != "first_purchase" && Number(r, "real_seconds") <= start) {
            continue;
        }
        if (kind == "room" || kind == "block" || kind == "sector" || kind == "first_purchase") {
            // The object, such as "room:5", is the key by which the report matches the same
            // milestone across runs, so it must be built alike in each of them.
            run.Openings.push_back(
                event(r, kind, kind == "first_purchase" ? "first_purchase" : kind + ":" + Text(r, "id")));
        }
    }
    for (const Row& r : news) {
        run.News.push_back(event(r, Text(r, "kind"), Text(r, "object")));
    }
    for (const Row& r : waits) {
        run.Waits.push_back({Number(r, "real_seconds"), Text(r, "object"), Text(r, "blocker")});
    }
    auto byTime = [](const auto& a, const auto& b) { return a.Played < b.Played; };
    // The stable sort keeps rows of equal time in file order, which decides what Gaps names as
    // ending a gap and which blocker AddWaits takes last.
    std::stable_sort(run.News.begin(), run.News.end(), byTime);
    std::stable_sort(run.Waits.begin(), run.Waits.end(), byTime);
    // The figures are taken from the last row alone, as totals up to that point. Without rows the
    // record keeps the values it came with.
    if (!hours.empty()) {
        const Row& last = hours.back();
        run.Played = Number(last, "real_seconds");
        run.Calendar = run.Played + Number(last, "away_seconds");
        run.GemsEarned = Number(last, "gems_earned");
        run.GemsSpent = Number(last, "gems_spent");
    }
    return true;
}

// _order remembers when a player first appeared, because the map would list them by name.
void BalanceReport::Add(const std::string& player, BalanceRunRecord run) {
    if (_players.count(player) == 0) {
        _order.push_back(player);
    }
    _players[player].push_back(std::move(run));
}

std::string BalanceReport::Markdown() const {
    std::string md = "# Balance over many seeds\n\n"
                     "Percentiles over the seeds: 10th / 50th / 90th; \"never\" where fewer runs than that "
                     "got there.\n";
    for (const std::string& player : _order) {
        const auto& runs = _players.at(player);
        md += fmt::format("\n## {} ({} seeds)\n\n", player, runs.size());

        std::vector<double> early, played, calendar, earned, spent, earnedPerDay, spentPerDay;
        for (const BalanceRunRecord& run : runs) {
            early.push_back(LongestEarlyGap(run));
            played.push_back(run.Played);
            calendar.push_back(run.Calendar);
            // The tiny lower bound keeps a run of zero length from dividing by zero. Five gems in
            // 1800 seconds give 5 / 0.5 = 10 per hour.
            const double hours = std::max(run.Played / 3600, 1e-9);
            earned.push_back(run.GemsEarned / hours);
            spent.push_back(run.GemsSpent / hours);
            const double days = std::max(run.Calendar / 86400, 1e-9);
            earnedPerDay.push_back(run.GemsEarned / days);
            spentPerDay.push_back(run.GemsSpent / days);
        }
        auto numbers = [](const std::vector<double>& v) {
            return fmt::format("{:.1f} / {:.1f} / {:.1f}", Percentile(v, 10), Percentile(v, 50),
                               Percentile(v, 90));
        };
        md += "| figure | 10th / 50th / 90th percentile |\n|---|---|\n";
        md += fmt::format("| the longest stall in the first 3 hours of play | {} |\n", Bands(early));
        md += fmt::format("| time played | {} |\n", Bands(played));
        md += fmt::format("| calendar time | {} |\n", Bands(calendar));
        md += fmt::format("| gems earned per hour of play | {} |\n", numbers(earned));
        md += fmt::format("| gems spent per hour of play | {} |\n", numbers(spent));
        md += fmt::format("| gems earned per calendar day | {} |\n", numbers(earnedPerDay));
        md += fmt::format("| gems spent per calendar day | {} |\n", numbers(spentPerDay));

        // Milestones in the order of their median play time.
        struct Milestone {
            std::string Label;
            std::vector<double> Played, Calendar;
        };
        // Collects the milestones of all runs before any time is entered, so that the next loop
        // can also record the runs that missed one.
        std::map<std::string, Milestone> milestones;
        for (const BalanceRunRecord& run : runs) {
            for (const BalanceEvent& e : run.Openings) {
                Milestone& m = milestones[e.Object];
                if (m.Label.empty()) {
                    m.Label = e.Kind == "first_purchase" ? "first purchase" : Label(e);
                }
            }
        }
        for (auto& [object, m] : milestones) {
            for (const BalanceRunRecord& run : runs) {
                const auto it =
                    std::find_if(run.Openings.begin(), run.Openings.end(),
                                 [&key = object](const BalanceEvent& e) { return e.Object == key; });
                // Each run adds exactly one value, reached or not, so the percentiles are taken
                // over all seeds and not just the successful ones.
                m.Played.push_back(it != run.Openings.end() ? it->Played : Never);
                m.Calendar.push_back(it != run.Openings.end() ? it->Calendar() : Never);
            }
        }
        std::vector<const Milestone*> sorted;
        for (const auto& [object, m] : milestones) {
            // The pointers stay valid because the map isn't changed after this.
            sorted.push_back(&m);
        }
        // A milestone with an infinite median goes to the end; equal medians keep the order of the
        // object keys.
        std::stable_sort(sorted.begin(), sorted.end(), [](const Milestone* a, const Milestone* b) {
            return Percentile(a->Played, 50) < Percentile(b->Played, 50);
        });
        md += "\n| milestone | reached | time played | calendar time |\n|---|---|---|---|\n";
        for (const Milestone* m : sorted) {
            const auto reached =
                std::count_if(m->Played.begin(), m->Played.end(), [](double t) { return std::isfinite(t); });
            md += fmt::format("| {} | {}/{} | {} | {} |\n", m->Label, reached, runs.size(), Bands(m->Played),
                              Bands(m->Calendar));
        }

        // Stalls, gathered over the seeds by what ended them.
        struct Gathered {
            std::vector<double> Lengths, Starts;
            std::set<std::string> After;
            std::map<std::string, double> Waited;
        };
        std::map<std::string, Gathered> stalls;
        std::vector<std::string> order;
        for (const BalanceRunRecord& run : runs) {
            for (const BalanceStall& s : FindStalls(run)) {
                // The prefix keeps early and late stalls with the same ending in separate rows. It
                // is cut off again at the first space when the row is printed.
                const std::string key = (s.From < EarlySeconds ? "early " : "late ") + s.Ended;
                if (stalls.count(key) == 0) {
                    order.push_back(key);
                }
                Gathered& g = stalls[key];
                g.Lengths.push_back(s.Length());
                g.Starts.push_back(s.From);
                g.After.insert(s.After.empty() ? "(start)" : s.After);
                for (const auto& [name, seconds] : WaitSeconds(run, s)) {
                    // Seconds are summed, not percentages, so a long stall weighs more in the
                    // shares than a short one.
                    g.Waited[name] += seconds;
                }
            }
        }
        std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
            return Percentile(stalls[a].Starts, 50) < Percentile(stalls[b].Starts, 50);
        });
        md += "\n| stall ended by | seeds | length, 50th / 90th | starts at (play, 50th) | after | waited "
              "for |\n"
              "|---|---|---|---|---|---|\n";
        for (const std::string& key : order) {
            const Gathered& g = stalls[key];
            std::string after;
            for (const std::string& a : g.After) {
                after += (after.empty() ? "" : ", ") + a;
                // Keeps the cell short: the list ends after the name that takes it past 60
                // characters.
                if (after.size() > 60) {
                    after += ", ...";
                    break;
                }
            }
            md += fmt::format("| {} | {} | {} / {} | {} | {} | {} |\n", key.substr(key.find(' ') + 1),
                              g.Lengths.size(), Duration(Percentile(g.Lengths, 50)),
                              Duration(Percentile(g.Lengths, 90)), Duration(Percentile(g.Starts, 50)), after,
                              Shares(g.Waited));
        }
        if (order.empty()) {
            md += "| (none) | | | | | |\n";
        }
    }
    return md;
}

// The folder must exist already, since opening a file doesn't create it. Files left from an
// earlier report are overwritten.
bool BalanceReport::Write(const std::filesystem::path& dir, std::ostream& errors) const {
    std::ofstream report(dir / "report.md", std::ios::trunc);
    std::ofstream bands(dir / "bands.csv", std::ios::trunc);
    std::ofstream stalls(dir / "stalls.csv", std::ios::trunc);
    if (!report || !bands || !stalls) {
        errors << "idle-warden: cannot write the balance report in " << dir.string() << "\n";
        return false;
    }
    report << Markdown();
    bands << "player,kind,object,name,reached,runs,played_p10,played_p50,played_p90,calendar_p10,"
             "calendar_p50,calendar_p90\n";
    stalls << "player,seed,from,to,length,after,ended,waited_for\n";
    for (const std::string& player : _order) {
        const auto& runs = _players.at(player);
        std::map<std::string, BalanceEvent> seen;
        for (const BalanceRunRecord& run : runs) {
            for (const BalanceEvent& e : run.Openings) {
                // emplace keeps the entry already there, so kind and name come from the first run
                // that reached the object.
                seen.emplace(e.Object, e);
            }
        }
        for (const auto& [object, first] : seen) {
            std::vector<double> played, calendar;
            for (const BalanceRunRecord& run : runs) {
                const auto it =
                    std::find_if(run.Openings.begin(), run.Openings.end(),
                                 [&key = object](const BalanceEvent& e) { return e.Object == key; });
                played.push_back(it != run.Openings.end() ? it->Played : Never);
                calendar.push_back(it != run.Openings.end() ? it->Calendar() : Never);
            }
            const auto reached =
                std::count_if(played.begin(), played.end(), [](double t) { return std::isfinite(t); });
            // Writes an unreached percentile as "inf", so the column holds numbers and not the
            // report's "never".
            auto p = [](const std::vector<double>& v, double at) {
                const double value = Percentile(v, at);
                return std::isfinite(value) ? fmt::format("{:.1f}", value) : std::string("inf");
            };
            bands << fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}\n", player, first.Kind, object,
                                 first.Name, reached, runs.size(), p(played, 10), p(played, 50),
                                 p(played, 90), p(calendar, 10), p(calendar, 50), p(calendar, 90));
        }
        for (const BalanceRunRecord& run : runs) {
            for (const BalanceStall& s : FindStalls(run)) {
                // The last column is quoted because Shares puts commas between its blockers.
                stalls << fmt::format("{},{},{:.1f},{:.1f},{:.1f},{},{},\"{}\"\n", player, run.Seed, s.From,
                                      s.To, s.Length(), s.After, s.Ended, s.WaitedFor);
            }
        }
    }
    // A stream stays in its failed state, so this one check also reports writes that failed
    // anywhere above.
    if (!report || !bands || !stalls) {
        errors << "idle-warden: cannot write the balance report in " << dir.string() << "\n";
        return false;
    }
    return true;
}

} // namespace Game::App::Automation
