#pragma once
// The balance bot: plays a new game headless as a player would, through the same taps and clicks a
// script makes, and writes what happened per game hour and when each room, block and sector opened.
//
// Supports: waiting for the first screen; following the tutorial's hand (its target tapped or
// clicked, its dialogs clicked on) while the UI dump says one runs; then once per game minute:
// taking the offline offer (doubled, it is free), the money bonus and finished missions, and buying:
// the first level of a kind of unit not had yet once it costs at most NewUnitHours of income; the cheapest
// new room, block or sector on offer once it is affordable (saving for it while it is at most GoalHours of
// income away or nothing else pays back within PaybackHours, and on until it is bought, income as the last
// RecentHours game hours brought in, with one buy a minute of at most SmallBuyHours of income meanwhile),
// otherwise the affordable purchase with the best estimated gain per price (BalanceChoice), saving instead
// for a better one that is at most SaveHours of income away; a building room, block or sector takes the free
// reward (30 minutes off). The double profit is switched on whenever it is off (its reward button is free);
// gems finish a build that has at least GemsFromSeconds left once they cover its price, the longest build
// first. Sessions: PLAY seconds of play, then AWAY in the background (the app pause path, so offline earnings
// and building timers apply), repeated. The rate-the-game prompt is rated the first time (its gems and double
// profit). Writes OUT/balance.csv, OUT/milestones.csv, OUT/news.csv (the first purchase of each room, block,
// sector and unit) and OUT/waits.csv (what keeps each opening from being bought), columns in docs/balance.md.
// Does not support: the offline offer's triple for gems (gems go to the builds), settings.

#include "app/AppOptions.h"
#include "app/automation/BalanceChoice.h"

#include <deque>
#include <fstream>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Game::App::Automation {

class ScriptRunner;

class BalanceBot {
public:
    static constexpr double SaveHours = 0.5;          // saves for a better buy this much income away
    static constexpr double GoalHours = 40;           // saves for a new room, block or sector this far away
    static constexpr double PaybackHours = 500;       // or when nothing else pays back within this
    static constexpr std::size_t RecentHours = 24;    // income is the average of this many game hours
    static constexpr double SmallBuyHours = 0.25;     // while saving, one buy a minute up to this much income
    static constexpr double NewUnitHours = 1;         // a kind of unit not had yet is tried up to this price
    static constexpr int MostPurchasesPerMinute = 12; // a game minute is one real second by day
    static constexpr double TutorialSeconds = 600;    // the longest the bot follows the tutorial
    static constexpr double GemsFromSeconds = 120;    // a build this long or longer is worth gems
    static constexpr double RewardFromSeconds = 300;  // and the free reward, which then waits a while
    static constexpr double GemSecondsEach = 7.2;     // the opening windows' gem price: a gem per 7.2 s

    BalanceBot(ScriptRunner& runner, BalanceOptions options);
    ~BalanceBot();
    BalanceBot(const BalanceBot&) = delete;
    BalanceBot& operator=(const BalanceBot&) = delete;

    // Plays until the world clock has run Hours game hours (or the game stops); 0, or 1 when the
    // reports cannot be written or the game never became playable (said on `errors`).
    int Run(std::ostream& errors);

    int Purchases() const { return _purchases; }
    int GemsSpent() const { return _gemsSpent; }
    int DoubleProfits() const { return _doubleProfits; }
    double MoneyEarned() const { return _earned; }

private:
    struct Observers;

    bool Do(const std::string& line);
    bool Shown(const std::string& id) const; // visible and enabled now
    void Frames(int count);
    double Played() const;
    double Money() const;
    double GameHours() const;

    void FollowTutorial();
    void CloseWindows();
    void RateTheGame();
    void TakeOffers();
    void TakeDoubleProfit();
    void CollectMissions();
    void SpeedUpBuilds();
    void BuyWhatPays();
    bool Buy(const Purchase& purchase);
    bool OpenRoomWindow(const Purchase& purchase);
    bool TapObject(const std::string& id);
    void WaitForNextMinute();
    void GoAway();
    void Record();
    void NoteOpenings();
    void NoteNews();
    void NoteWaits();

    ScriptRunner& _runner;
    BalanceOptions _options;
    BalanceChoice _choice;
    std::unique_ptr<Observers> _observers;
    std::ofstream _hours;
    std::ofstream _milestones;
    std::ofstream _news;
    std::ofstream _waits;
    std::set<std::string> _new;                   // what was bought or open already: rooms, units
    std::map<std::string, std::string> _blockers; // per opening, what kept it last
    int _gemsAtStart = 0;
    std::set<std::string> _opened;
    std::string _savingFor; // the opening the bot saves for ("sector:3"), empty for none
    int _openRoom = 0;      // the room whose window the bot left open, 0 for none
    int _purchases = 0;
    int _purchasesThisHour = 0;
    int _gemsSpent = 0;
    int _doubleProfits = 0;
    double _spent = 0;
    double _earned = 0;
    double _moneyBonus = 0; // money the money bonus paid so far
    double _moneyBonusAtHour = 0;
    double _earnedLastHour = 0;         // money from every source per game hour, over the recent hours
    std::deque<double> _recentEarnings; // the last RecentHours hours' earnings
    double _moneyAtHour = 0;
    double _spentAtHour = 0;
    double _away = 0;
    double _sessionStart = 0;
    int _recordedHours = 0;
    bool _clockStarted = false;
    std::int64_t _clockStart = 0; // world time ticks when the clock first ran
};

// `idle-warden balance`: the options a run needs (its own data folder OUT/game, cleared, so the
// bot always starts a new game); false with a message when it cannot be made, or when OUT/game
// exists without the mark of an earlier run (it is then left alone).
bool PrepareBalanceRun(AppOptions& options, std::ostream& errors);

} // namespace Game::App::Automation
