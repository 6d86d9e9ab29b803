// The balance bot: plays a new game through the script's commands, the way a player would.
//
// Index (grep "\[SECTION\]"):
//   Helpers                         the world, short names, the opening windows
//   Driving the game                commands, frames, the money and the game clock
//   Tutorial, offers and missions   the first run, closing windows, the offers, the double profit, missions
//   Buying                          bringing an object into view, the room window, choosing and buying
//   Speeding up builds              the free reward, and gems for long builds
//   Time and sessions               the next game minute, time away
//   Records                         openings and the hourly rows
//   Run                             the whole run and its options

#include "app/automation/BalanceBot.h"

#include "app/automation/ScriptCommand.h"
#include "app/automation/ScriptRunner.h"
#include "camera_input/TapOnField/Tappable.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "rewards/Purchases.h"
#include "startup/Core/GameInfo.h"
#include "ui/Core/UiDump.h"
#include "ui/Core/UiRecorder.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Prison/PrisonerNeeds.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Service/ServiceState.h"
#include "world_state/Shared/GameCurrency.h"
#include "world_state/Shared/WorldTime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <vector>

namespace Game::App::Automation {

// [SECTION] Helpers

namespace {

// Seconds of game time in one frame. Waits and played time are both reckoned with it, so they
// count frames and not the host's clock.
constexpr double Step = ScriptRunner::FrameStep;
constexpr int WindowFrames = 24; // a window's opening or closing animation, with room to spare

// Null until the game state is loaded, so callers test the result before they use it.
Core::World::WorldState* World() {
    auto* info = Core::GameInfo::Instance();
    return info != nullptr && info->IsLoaded() ? info->World() : nullptr;
}

// "room.dining.name" as "dining".
std::string ShortName(const std::string& key) {
    const std::size_t first = key.find('.');
    const std::size_t last = key.rfind('.');
    if (first == std::string::npos || last == first) {
        return key;
    }
    // In "room.dining.name" the dots are at 4 and 11, so this takes 6 characters from 5: "dining".
    // A key with fewer than two dots comes back whole.
    return key.substr(first + 1, last - first - 1);
}

// The opening windows' free reward is not waiting for its next use.
bool FreeRewardReady() {
    auto* purchases = Purchasing::Purchases::Instance();
    return purchases != nullptr && purchases->AdsBonuses().FreeBuildReward().IsReady();
}

// The result is the first part of widget ids: "/buy", "/reward", "/timer" and "/gems" are added to
// it.
const char* OpeningWindow(PurchaseKind kind) {
    switch (kind) {
    case PurchaseKind::Block:
        return "PrisonBlockOpeningWindow";
    case PurchaseKind::Sector:
        return "PrisonSectorOpeningWindow";
    default:
        break;
    }
    return "RoomOpeningWindow";
}

} // namespace

// [SECTION] Driving the game

// Services counted per room, by listening to the rooms' services (the state is only read).
struct BalanceBot::Observers {
    // Services by room id: raised by the subscriptions that Run makes, then handed on and emptied
    // by Record.
    std::map<int, int> Services;
    // The handlers write to Services through the bot. Declared after it, the connections are
    // destroyed before the map they write to.
    std::vector<Vorn::ScopedConnection> Connections;
};

BalanceBot::BalanceBot(ScriptRunner& runner, BalanceOptions options)
    : _runner(runner), _options(std::move(options)), _observers(std::make_unique<Observers>()) {}

BalanceBot::~BalanceBot() = default;

// The bot acts on the game through this one door: the line is parsed and executed like a line of a
// script. False covers a line that does not parse, logged as a warning, and a command that failed,
// logged as information. A failure is ordinary here, and the callers use it to back out of a step.
bool BalanceBot::Do(const std::string& line) {
    const ParsedLine parsed = ParseScriptLine(line, 0);
    if (!parsed.Command) {
        Engine::Log::Warning("[Balance] cannot say '{}': {}", line, parsed.Error);
        return false;
    }
    const CommandResult result = _runner.Execute(*parsed.Command);
    if (!result.Ok) {
        Engine::Log::Info("[Balance] {}: {}", line, result.Error);
    }
    return result.Ok;
}

// A greyed-out button counts as not shown, so a true result means the widget can be pressed.
bool BalanceBot::Shown(const std::string& id) const {
    UI::WidgetRecord widget;
    return UI::UiRecorder::Find(id, widget) && widget.Visible && widget.Enabled;
}

// Lets the game run on for that many frames through the script's wait command; zero or fewer does
// nothing.
void BalanceBot::Frames(int count) {
    if (count > 0) {
        Do(fmt::format("wait {:.6f}", count * Step));
    }
}

double BalanceBot::Played() const {
    return double(_runner.Frames()) * Step;
}

double BalanceBot::Money() const {
    auto* world = World();
    return world != nullptr ? world->Currency().Money().Value() : 0.0;
}

double BalanceBot::GameHours() const {
    auto* world = World();
    if (world == nullptr || !_clockStarted) {
        return 0;
    }
    // The clock's ticks are 1e7 to the second, so 36,000,000,000 ticks make one hour. Until Run
    // has set the starting point the result is 0, which is why openings during the tutorial are
    // recorded at hour 0.
    return double(world->WorldTime().Value().Ticks() - _clockStart) / 1e7 / 3600.0;
}

// [SECTION] Tutorial, offers and missions

void BalanceBot::FollowTutorial() {
    const double until = Played() + TutorialSeconds;
    while (Played() < until && !_runner.Stopped()) {
        const nlohmann::json dump = nlohmann::json::parse(UI::UiDumpJson(), nullptr, false);
        if (dump.is_discarded() || !dump.contains("tutorial") || !dump["tutorial"].value("active", false)) {
            if (dump.contains("tutorial")) {
                Engine::Log::Info("[Balance] {:.1f} s: the tutorial is over", Played());
            }
            return; // no tutorial runs (or none is built into this game)
        }
        const std::string target = dump["tutorial"].value("target", std::string());
        bool done = false;
        const bool dialog = dump["tutorial"].value("dialog", true); // older dumps said nothing of it
        if (target.empty() && !dialog) {
            Frames(6); // the camera flies, a window opens: nothing to press yet
            continue;
        }
        if (target.empty()) {
            done = Do("click Tutorial/dialog");
        } else if (target.find('/') == std::string::npos && target.find(':') != std::string::npos) {
            done = TapObject(target);
        } else {
            done = Do("click " + target);
        }
        Frames(done ? WindowFrames : 6);
        NoteOpenings(); // the tutorial buys the first room
        NoteNews();
    }
    Engine::Log::Warning("[Balance] the tutorial did not end within {} s of play", TutorialSeconds);
}

void BalanceBot::CloseWindows() {
    // One window a round, because each click changes the list of widgets; the list is read afresh
    // after the wait. Four rounds bound the loop should a window refuse to close.
    for (int round = 0; round < 4; ++round) {
        std::string close;
        for (const UI::WidgetRecord& w : UI::UiRecorder::Widgets()) {
            // The id must end in "/close" with something before it. Widgets under "hud/" are left
            // alone. As the loop does not stop at a match, the last one in the list is clicked.
            const bool isClose = w.Id.size() > 6 && w.Id.compare(w.Id.size() - 6, 6, "/close") == 0;
            if (isClose && w.Visible && w.Enabled && w.Id.rfind("hud/", 0) != 0) {
                close = w.Id;
            }
        }
        if (close.empty()) {
            break;
        }
        Do("click " + close);
        Frames(WindowFrames);
    }
    // Cleared even when nothing was closed, so OpenRoomWindow never relies on a window from before
    // this call.
    _openRoom = 0;
}

void BalanceBot::RateTheGame() {
    if (Shown("RateGameWindow/rate")) {
        Do("click RateGameWindow/rate"); // once: its gems and double profit, and it never asks again
        Frames(WindowFrames);
    }
}

void BalanceBot::TakeOffers() {
    const double before = Money();
    // Reports from its destructor, after the function's last step, and stays silent when the money
    // did not rise.
    struct Said {
        const BalanceBot& Bot;
        double Before;
        ~Said() {
            if (Bot.Money() > Before) {
                Engine::Log::Info("[Balance] {:.1f} s: offers paid {:.0f}", Bot.Played(),
                                  Bot.Money() - Before);
            }
        }
    } said{*this, before};
    RateTheGame();
    CloseWindows(); // a room window opens by itself when its build ends
    if (Shown("OfflineEarningsWindow/double")) {
        Do("click OfflineEarningsWindow/double"); // the reward button: free, there are no ads
        Frames(WindowFrames);
    } else if (Shown("OfflineEarningsWindow/collect")) {
        Do("click OfflineEarningsWindow/collect");
        Frames(WindowFrames);
    }
    if (Shown("hud/moneybonus")) {
        CloseWindows();
        if (Do("click hud/moneybonus") && Do("wait-until MoneyBonusWindow/take 2")) {
            // Read again once the window is open, so that the bonus total holds what this offer
            // paid and not the offline earnings collected above.
            const double offered = Money();
            Do("click MoneyBonusWindow/take");
            Frames(WindowFrames);
            _moneyBonus += std::max(0.0, Money() - offered);
        }
        CloseWindows();
    }
}

void BalanceBot::TakeDoubleProfit() {
    auto* purchases = Purchasing::Purchases::Instance();
    if (purchases == nullptr || purchases->AdsBonuses().TemporaryMoneyBonus().IsActive() ||
        !Shown("hud/doubleprofit")) {
        return;
    }
    CloseWindows();
    // Each step runs only if the one before it worked; whatever was opened is closed below in
    // either case.
    if (Do("click hud/doubleprofit") && Do("wait-until TemporaryMoneyBonusWindow/activate 2")) {
        Do("click TemporaryMoneyBonusWindow/activate"); // the reward button: free, there are no ads
        Frames(2);
        // The state decides, not the click: the bonus is counted only once it is really active.
        if (purchases->AdsBonuses().TemporaryMoneyBonus().IsActive()) {
            ++_doubleProfits;
            Engine::Log::Info("[Balance] {:.1f} s: double profit for 20 minutes", Played());
        }
    }
    CloseWindows();
}

void BalanceBot::CollectMissions() {
    if (!Shown("hud/missions_badge") && !Shown("hud/missions")) {
        return;
    }
    UI::WidgetRecord badge;
    // The window is opened only while the badge is visible. Being enabled does not matter for the
    // badge, which is why Shown is not used here.
    if (!UI::UiRecorder::Find("hud/missions_badge", badge) || !badge.Visible) {
        return;
    }
    CloseWindows();
    const double before = Money();
    // The destructor also covers the early return below, when the window does not open.
    struct Said {
        const BalanceBot& Bot;
        double Before;
        ~Said() {
            if (Bot.Money() > Before) {
                Engine::Log::Info("[Balance] {:.1f} s: missions paid {:.0f}", Bot.Played(),
                                  Bot.Money() - Before);
            }
        }
    } said{*this, before};
    if (!Do("click hud/missions") || !Do("wait-until MissionsWindow/dismiss 2")) {
        CloseWindows();
        return;
    }
    for (int slot = 0; slot < 8; ++slot) {
        const std::string id = "MissionsWindow/collect/" + std::to_string(slot);
        // A slot whose button is still there after the click is pressed again, three times at
        // most.
        for (int again = 0; again < 3 && Shown(id); ++again) {
            Do("click " + id);
            Frames(6);
        }
    }
    if (Shown("MissionsWindow/dismiss")) {
        Do("click MissionsWindow/dismiss");
        Frames(WindowFrames);
    }
    CloseWindows();
}

// [SECTION] Buying

bool BalanceBot::TapObject(const std::string& id) {
    // An object off the screen comes into view as a player brings it: the view dragged towards it.
    for (int move = 0; move < 5; ++move) {
        // Looked up anew on each pass, since the zooming and dragging below run frames in which
        // the object or the camera may go.
        const TapOnField::Tappable* tappable = TapOnField::Tappable::Find(id);
        const Engine::Camera* camera = Engine::Camera::Main();
        if (tappable == nullptr || camera == nullptr) {
            return false;
        }
        const Engine::ScreenPoint p = camera->WorldToScreen(tappable->AimPoint());
        const float w = float(Engine::AppInfo::ScreenWidth()), h = float(Engine::AppInfo::ScreenHeight());
        const float margin = 60;
        // Within 60 pixels of an edge still counts as out of view.
        if (p.X >= margin && p.Y >= margin && p.X < w - margin && p.Y < h - margin) {
            break;
        }
        // A drag has to start on the screen, so the object's point is pulled inside the margin. At
        // 1280x720 an object at (2000, 300) gives a drag from (1220, 300) to the middle, (640,
        // 360). Two zooms and at most three drags are made; then the tap is tried wherever the
        // object is.
        const float fromX = std::clamp(p.X, margin, w - margin), fromY = std::clamp(p.Y, margin, h - margin);
        if (move < 2) {
            Do("wheel -3"); // zoomed out first: the view stops at the prison's edges
            Frames(WindowFrames);
            continue;
        }
        Do(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} 0.3", fromX, fromY, w / 2, h / 2));
        Frames(WindowFrames);
    }
    return Do("tap " + id);
}

bool BalanceBot::OpenRoomWindow(const Purchase& p) {
    // Several upgrades in one room use the same open window, so Buy leaves it open after a unit
    // and BuyWhatPays closes it at the end.
    if (_openRoom == p.Id && Shown("RoomWindow/upgrade")) {
        return true;
    }
    CloseWindows();
    if (!TapObject(p.Object)) {
        return false;
    }
    if (!Do("wait-until RoomWindow/close 2")) {
        CloseWindows();
        return false;
    }
    // Set only after the window has shown up; CloseWindows has reset it to 0 before, so a failed
    // try leaves no room noted as open.
    _openRoom = p.Id;
    return true;
}

namespace {

// How far the purchase has got, as the state says: the unit's level, or whether the room, block or
// sector is building or open.
int Progress(const Purchase& p) {
    // Buy compares this value before and after its clicks. -1 means that the purchase was not
    // found.
    auto* world = World();
    if (world == nullptr) {
        return -1;
    }
    auto& business = world->Business();
    if (p.Kind == PurchaseKind::Room || p.Kind == PurchaseKind::Unit) {
        auto* room = business.Rooms().GetItem(p.Id);
        if (room == nullptr) {
            return -1;
        }
        if (p.Kind == PurchaseKind::Room) {
            // A running build counts as bought, because the purchase starts the timer and the room
            // opens later.
            return room->IsOpen() || room->OpenTimer().IsActive() ? 1 : 0;
        }
        // Cards are numbered in this order: the room's improvement is 0, then the service places,
        // then the content. With two service places the content starts at card 3. Purchase::Item
        // must follow the same numbering as the cards in the room window.
        int card = 0, level = -1;
        auto look = [&](Improved::ImprovedState& unit) {
            if (card++ == p.Item) {
                level = unit.CurrentLevel();
            }
        };
        look(room->Improvement());
        for (auto& place : room->Service()) {
            look(place);
        }
        for (auto& item : room->Content()) {
            look(item);
        }
        return level;
    }
    for (auto& sector : business.Prison()) {
        if (p.Kind == PurchaseKind::Sector && sector.Id() == p.Id) {
            return sector.IsOpen() || sector.OpenTimer().IsActive() ? 1 : 0;
        }
        for (auto& block : sector) {
            if (p.Kind == PurchaseKind::Block && block.Id() == p.Id) {
                return block.IsOpen() || block.OpenTimer().IsActive() ? 1 : 0;
            }
        }
    }
    return -1;
}

// The time left on the build of "room:201", "block:4" or "sector:2"; 0 when it does not build.
double TimeLeft(const std::string& object) {
    auto* world = World();
    if (world == nullptr) {
        return 0;
    }
    auto& business = world->Business();
    const auto timer = [](auto& state) {
        return state.OpenTimer().IsActive() ? state.OpenTimer().LeftTime() : 0.0;
    };
    const std::size_t colon = object.find(':');
    const std::string kind = object.substr(0, colon);
    // For "room:201" the kind is the text before the colon and atoi reads 201 after it.
    const int id = std::atoi(object.c_str() + colon + 1);
    if (kind == "room") {
        auto* room = business.Rooms().GetItem(id);
        return room != nullptr ? timer(*room) : 0.0;
    }
    for (auto& sector : business.Prison()) {
        if (kind == "sector" && sector.Id() == id) {
            return timer(sector);
        }
        for (auto& block : sector) {
            if (kind == "block" && block.Id() == id) {
                return timer(block);
            }
        }
    }
    return 0;
}

} // namespace

namespace {

// The name of the unit a room window's card upgrades ("yard.gym"), as news.csv names it; empty for
// the room's own improvement and cards that do not exist.
std::string UnitName(Core::World::WorldState& world, const Purchase& p) {
    auto* room = world.Business().Rooms().GetItem(p.Id);
    if (room == nullptr || p.Item <= 0) {
        return {};
    }
    int card = 1;
    std::string name;
    auto visit = [&](auto& unit) {
        if (card++ == p.Item && unit.CurrentLevel() == 0) {
            name = unit.Config().Name;
        }
    };
    for (auto& place : room->Service()) {
        visit(place);
    }
    for (auto& content : room->Content()) {
        visit(content);
    }
    return name.size() > 5 && name.ends_with(".name") ? name.substr(0, name.size() - 5) : name;
}

} // namespace

bool BalanceBot::Buy(const Purchase& p) {
    const double before = Money();
    const int progress = Progress(p);
    if (p.Kind == PurchaseKind::Unit) {
        if (!OpenRoomWindow(p)) {
            return false;
        }
        const std::string item = "RoomWindow/item/" + std::to_string(p.Item);
        // Cards below the list's edge come into view by scrolling the list.
        for (int scroll = 0; scroll < 8 && !Shown(item); ++scroll) {
            UI::WidgetRecord list;
            if (!UI::UiRecorder::Find("RoomWindow/list", list)) {
                break;
            }
            Do(fmt::format("wheel -2 {:.0f} {:.0f}", list.Rect.CenterX(), list.Rect.CenterY()));
            Frames(6);
        }
        if (!Do("click " + item)) {
            CloseWindows();
            return false;
        }
        Frames(2);
        if (!Do("click RoomWindow/upgrade")) {
            CloseWindows();
            return false;
        }
        Frames(2);
    } else {
        const std::string window = OpeningWindow(p.Kind);
        CloseWindows();
        if (!TapObject(p.Object) || !Do("wait-until " + window + "/buy 2") ||
            !Do("click " + window + "/buy")) {
            CloseWindows();
            return false;
        }
        Frames(6);
        RateTheGame(); // the prompt comes when some rooms start building
        if (FreeRewardReady() && TimeLeft(p.Object) >= RewardFromSeconds && Shown(window + "/reward")) {
            Do("click " + window + "/reward"); // 30 minutes off, free, then a wait for the next
            Frames(6);
        }
        CloseWindows();
    }
    if (Progress(p) <= progress) {
        Engine::Log::Info("[Balance] {} card {} was not bought", p.Object, p.Item);
        return false;
    }
    const double paid = std::max(0.0, before - Money());
    Engine::Log::Info("[Balance] {:.1f} s: bought {} card {} for {:.0f} (gain {:.2f}/h)", Played(), p.Object,
                      p.Item, paid, p.Gain);
    _spent += paid;
    NoteNews(); // at the second it was bought: a round of buys takes several seconds of play
    ++_purchases;
    ++_purchasesThisHour;
    if (_purchases == 1) {
        _milestones << fmt::format("{:.1f},{:.0f},{:.3f},first_purchase,{},{}\n", Played(), _away,
                                   GameHours(), p.Id, p.Object);
    }
    return true;
}

void BalanceBot::BuyWhatPays() {
    auto* world = World();
    if (world == nullptr) {
        return;
    }
    std::set<std::string> failed;
    for (int n = 0; n < MostPurchasesPerMinute && !_runner.Stopped(); ++n) {
        std::vector<Purchase> candidates = _choice.Candidates(*world);
        const double money = Money();
        // What comes in per game hour from every source, as the last hours showed it.
        const double income =
            std::max({1.0, world->Business().Prison().PrisonersProfit().Value(), _earnedLastHour});
        // The small buys go by the prisoners' steady profit: the lumps (the money bonus, a return's offline
        // earnings) in the recent hours' mean would spend what the saving needs.
        const double steady = std::max(1.0, world->Business().Prison().PrisonersProfit().Value());
        const Purchase* best = nullptr;
        const Purchase* bestAffordable = nullptr;
        const Purchase* goal = nullptr;    // the cheapest new room, block or sector on offer
        const Purchase* newUnit = nullptr; // the cheapest first level of a kind of unit not had yet
        for (const Purchase& p : candidates) {
            const std::string key = p.Object + "/" + std::to_string(p.Item);
            if (failed.count(key) != 0 || TapOnField::Tappable::Find(p.Object) == nullptr) {
                continue;
            }
            const bool opening = p.Kind != PurchaseKind::Unit && p.Object.rfind("room:3", 0) != 0;
            if (opening && (goal == nullptr || p.Price < goal->Price)) {
                goal = &p;
            }
            if (p.Kind == PurchaseKind::Unit && p.Price <= money && p.Price <= steady * NewUnitHours &&
                (newUnit == nullptr || p.Price < newUnit->Price)) {
                const std::string name = UnitName(*world, p);
                if (!name.empty() && _new.count("unit:" + name) == 0) {
                    newUnit = &p;
                }
            }
            if (p.Gain <= 0) {
                continue;
            }
            if (best == nullptr || p.Ratio() > best->Ratio()) {
                best = &p;
            }
            if (p.Price <= money && (bestAffordable == nullptr || p.Ratio() > bestAffordable->Ratio())) {
                bestAffordable = &p;
            }
        }
        // A kind of furniture or place the prison has not had is tried as soon as it is cheap.
        if (newUnit != nullptr && (goal == nullptr || goal->Price > money)) {
            if (!Buy(*newUnit)) {
                failed.insert(newUnit->Object + "/" + std::to_string(newUnit->Item));
            }
            continue;
        }
        // Something new is what a player saves for, once it is in reach.
        if (goal != nullptr && goal->Price <= money) {
            bestAffordable = goal;
        } else if (goal != nullptr &&
                   (goal->Object == _savingFor || goal->Price - money <= income * GoalHours ||
                    best == nullptr || best->Ratio() * PaybackHours < 1)) {
            _savingFor = goal->Object; // once saving for it, a player keeps saving
            // A cell of an open block that pays back sooner than the block or sector saved for is bought
            // first: its places earn while the saving goes on.
            const Purchase* cell = nullptr;
            if (goal->Kind == PurchaseKind::Block || goal->Kind == PurchaseKind::Sector) {
                for (const Purchase& p : candidates) {
                    const bool isCell = p.Kind == PurchaseKind::Room && p.Object.rfind("room:3", 0) == 0;
                    if (isCell && p.Price <= money && p.Ratio() > goal->Ratio() &&
                        TapOnField::Tappable::Find(p.Object) != nullptr &&
                        failed.count(p.Object + "/0") == 0 &&
                        (cell == nullptr || p.Ratio() > cell->Ratio())) {
                        cell = &p;
                    }
                }
            }
            if (cell != nullptr) {
                if (!Buy(*cell)) {
                    failed.insert(cell->Object + "/0");
                }
                continue;
            }
            // Saving, but the prison is kept up: one small buy a minute.
            if (n > 0 || bestAffordable == nullptr || bestAffordable->Price > steady * SmallBuyHours) {
                break;
            }
            if (!Buy(*bestAffordable)) {
                failed.insert(bestAffordable->Object + "/" + std::to_string(bestAffordable->Item));
            }
            break;
        }
        if (bestAffordable == nullptr) {
            break;
        }
        if (bestAffordable != goal && best != bestAffordable && best->Price - money <= income * SaveHours) {
            break; // the better buy is near: save for it
        }
        if (!Buy(*bestAffordable)) {
            failed.insert(bestAffordable->Object + "/" + std::to_string(bestAffordable->Item));
        }
    }
    if (_openRoom != 0) {
        CloseWindows();
    }
}

// [SECTION] Speeding up builds

void BalanceBot::SpeedUpBuilds() {
    auto* world = World();
    if (world == nullptr) {
        return;
    }
    // What builds now, with its opening window and the time left on its timer.
    struct Build {
        std::string Object;
        PurchaseKind Kind;
        double Left;
    };
    std::vector<Build> builds;
    auto& business = world->Business();
    for (auto& room : business.Rooms()) {
        if (!room.IsOpen() && room.OpenTimer().IsActive()) {
            builds.push_back(
                {"room:" + std::to_string(room.Id()), PurchaseKind::Room, room.OpenTimer().LeftTime()});
        }
    }
    for (auto& sector : business.Prison()) {
        if (!sector.IsOpen() && sector.OpenTimer().IsActive()) {
            builds.push_back({"sector:" + std::to_string(sector.Id()), PurchaseKind::Sector,
                              sector.OpenTimer().LeftTime()});
        }
        for (auto& block : sector) {
            if (!block.IsOpen() && block.OpenTimer().IsActive()) {
                builds.push_back({"block:" + std::to_string(block.Id()), PurchaseKind::Block,
                                  block.OpenTimer().LeftTime()});
            }
        }
    }
    // The longest build first: gems are scarce and save the most there.
    std::sort(builds.begin(), builds.end(), [](const Build& a, const Build& b) { return a.Left > b.Left; });
    for (const Build& build : builds) {
        const int gems = world->Currency().Gems().Value();
        const double price = std::max(1.0, std::trunc(build.Left / GemSecondsEach));
        // The free reward waits between two presses: it goes to the longest build (a prompt may have
        // covered the window at the buy).
        const bool reward = FreeRewardReady() && build.Left >= RewardFromSeconds;
        const bool pay = build.Left >= GemsFromSeconds && price <= gems;
        if (!reward && !pay) {
            continue;
        }
        const std::string window = OpeningWindow(build.Kind);
        CloseWindows();
        if (!TapObject(build.Object) || !Do("wait-until " + window + "/timer 2")) {
            CloseWindows();
            continue;
        }
        if (reward && Shown(window + "/reward")) {
            Do("click " + window + "/reward"); // 30 minutes off, free
            Frames(6);
        }
        const double left = TimeLeft(build.Object);
        if (left >= GemsFromSeconds && std::max(1.0, std::trunc(left / GemSecondsEach)) <= gems &&
            Shown(window + "/gems")) {
            Do("click " + window + "/gems");
            Frames(6);
            const int paid = gems - world->Currency().Gems().Value();
            if (paid > 0) {
                _gemsSpent += paid;
                Engine::Log::Info("[Balance] {:.1f} s: finished {} for {} gems ({:.0f} s left)", Played(),
                                  build.Object, paid, left);
            }
        }
        CloseWindows();
    }
}

// [SECTION] Time and sessions

void BalanceBot::WaitForNextMinute() {
    auto* world = World();
    const int minute = world != nullptr ? world->WorldTime().Minute() : -1;
    // Goes frame by frame to stop right after the minute changes. The limit of 60 frames lets the
    // main loop go on if the game clock stands still.
    for (int i = 0; i < 60 && !_runner.Stopped(); ++i) {
        Frames(1);
        world = World();
        if (world != nullptr && world->WorldTime().Minute() != minute) {
            return;
        }
    }
}

void BalanceBot::GoAway() {
    CloseWindows();
    Do(fmt::format("pause {:.0f}", _options.AwaySeconds));
    // Time away is added up apart from the played time and has its own column in both reports.
    _away += _options.AwaySeconds;
    Frames(WindowFrames * 2);
    TakeOffers();
    // Set after the offers are taken, so the welcome back does not use up the new session's play
    // time.
    _sessionStart = Played();
}

// [SECTION] Records

void BalanceBot::NoteOpenings() {
    auto* world = World();
    if (world == nullptr) {
        return;
    }
    auto note = [&](const std::string& kind, int id, const std::string& name) {
        const std::string key = kind + ":" + std::to_string(id);
        // insert tells whether the key is new. This runs at least once a game minute, yet each
        // opening gets a single row.
        if (_opened.insert(key).second) {
            _milestones << fmt::format("{:.1f},{:.0f},{:.3f},{},{},{}\n", Played(), _away, GameHours(), kind,
                                       id, name);
        }
    };
    auto& business = world->Business();
    // Cells are rooms too. Their ids are known only from the blocks' ranges, so the prison is
    // walked before the rooms and closed blocks are included.
    std::set<int> cells;
    for (auto& sector : business.Prison()) {
        if (sector.IsOpen()) {
            note("sector", sector.Id(), ShortName(sector.Config().Name));
        }
        for (auto& block : sector) {
            // Starting values that make the loop below run zero times unless a range is read. Both
            // ends belong to it: 5 to 8 adds four ids.
            int first = 0, last = -1;
            Core::World::Prisonable::Data::TryParseCellIds(block.Config().CellIds, first, last);
            for (int id = first; id <= last; ++id) {
                cells.insert(id);
            }
            if (block.IsOpen()) {
                note("block", block.Id(), ShortName(block.Config().Name));
            }
        }
    }
    for (auto& room : business.Rooms()) {
        if (room.IsOpen()) {
            const bool cell = cells.count(room.Id()) != 0;
            note(cell ? "cell" : "room", room.Id(), ShortName(room.Config().Name));
        }
    }
}

void BalanceBot::NoteNews() {
    auto* world = World();
    if (world == nullptr) {
        return;
    }
    auto note = [&](const std::string& kind, const std::string& object, const std::string& name) {
        if (_new.insert(kind == "unit" ? "unit:" + name : object).second) {
            _news << fmt::format("{:.1f},{:.0f},{:.3f},{},{},{}\n", Played(), _away, GameHours(), kind,
                                 object, name);
        }
    };
    auto& business = world->Business();
    std::set<int> cells;
    for (auto& sector : business.Prison()) {
        if (sector.IsOpen() || sector.OpenTimer().IsActive()) {
            note("sector", "sector:" + std::to_string(sector.Id()), ShortName(sector.Config().Name));
        }
        for (auto& block : sector) {
            int first = 0, last = -1;
            Core::World::Prisonable::Data::TryParseCellIds(block.Config().CellIds, first, last);
            for (int id = first; id <= last; ++id) {
                cells.insert(id);
            }
            if (block.IsOpen() || block.OpenTimer().IsActive()) {
                note("block", "block:" + std::to_string(block.Id()), ShortName(block.Config().Name));
            }
        }
    }
    // A cell is one more of the same; its furniture counts once, by the unit's name.
    for (auto& room : business.Rooms()) {
        const std::string object = "room:" + std::to_string(room.Id());
        if (cells.count(room.Id()) == 0 && (room.IsOpen() || room.OpenTimer().IsActive())) {
            note("room", object, ShortName(room.Config().Name));
        }
        if (!room.IsOpen()) {
            continue;
        }
        auto unit = [&](auto& u) {
            if (u.CurrentLevel() > 0) {
                const std::string& key = u.Config().Name;
                note("unit", object,
                     key.size() > 5 && key.ends_with(".name") ? key.substr(0, key.size() - 5) : key);
            }
        };
        for (auto& place : room.Service()) {
            unit(place);
        }
        for (auto& content : room.Content()) {
            unit(content);
        }
    }
}

void BalanceBot::NoteWaits() {
    auto* world = World();
    if (world == nullptr) {
        return;
    }
    auto& business = world->Business();
    const int prestige = business.Prestige().Value();
    const double money = Money();
    auto note = [&](const std::string& object, const std::string& blocker) {
        std::string& last = _blockers[object];
        if (last != blocker) {
            last = blocker;
            _waits << fmt::format("{:.1f},{:.0f},{},{}\n", Played(), _away, object, blocker);
        }
    };
    // What an opening still needs, in the order a player meets it: what must come first, then its
    // prestige, then its price.
    auto needs = [&](bool bought, const char* before, int gate, double price) -> std::string {
        if (bought) {
            return "bought";
        }
        if (before != nullptr) {
            return before;
        }
        if (prestige < gate) {
            return "prestige";
        }
        return money < price ? "money" : "ready";
    };
    std::set<int> cells;
    for (auto& sector : business.Prison()) {
        const bool sectorBought = sector.IsOpen() || sector.OpenTimer().IsActive();
        note("sector:" + std::to_string(sector.Id()),
             needs(sectorBought, nullptr, sector.Config().RequiredPrestige, sector.Config().OpenPrice));
        for (auto& block : sector) {
            int first = 0, last = -1;
            Core::World::Prisonable::Data::TryParseCellIds(block.Config().CellIds, first, last);
            for (int id = first; id <= last; ++id) {
                cells.insert(id);
            }
            const char* before = sector.IsOpen() ? nullptr : sectorBought ? "build" : "sector";
            note("block:" + std::to_string(block.Id()),
                 needs(block.IsOpen() || block.OpenTimer().IsActive(), before,
                       block.Config().RequiredPrestige, block.Config().OpenPrice));
        }
    }
    for (auto& room : business.Rooms()) {
        if (cells.count(room.Id()) != 0) {
            continue;
        }
        const auto& config = room.Config();
        const char* before = nullptr;
        if (config.RequiredRoomId != Core::World::Rooms::Data::RoomConfig::NoRequiredRoom) {
            auto* required = business.Rooms().GetItem(config.RequiredRoomId);
            if (required != nullptr && !required->IsOpen()) {
                before = required->OpenTimer().IsActive() ? "build" : "room";
            }
        }
        note("room:" + std::to_string(room.Id()), needs(room.IsOpen() || room.OpenTimer().IsActive(), before,
                                                        config.RequiredPrestige, config.OpenPrice));
    }
}

void BalanceBot::Record() {
    auto* world = World();
    if (world == nullptr) {
        return;
    }
    auto& business = world->Business();
    auto& prison = business.Prison();
    int rooms = 0, cells = 0, blocks = 0, sectors = 0;
    std::set<int> cellIds;
    for (auto& sector : prison) {
        sectors += sector.IsOpen() ? 1 : 0;
        for (auto& block : sector) {
            blocks += block.IsOpen() ? 1 : 0;
            int first = 0, last = -1;
            Core::World::Prisonable::Data::TryParseCellIds(block.Config().CellIds, first, last);
            for (int id = first; id <= last; ++id) {
                cellIds.insert(id);
            }
        }
    }
    for (auto& room : business.Rooms()) {
        if (room.IsOpen()) {
            (cellIds.count(room.Id()) != 0 ? cells : rooms) += 1;
        }
    }
    const double money = Money();
    const double earned = money - _moneyAtHour + (_spent - _spentAtHour);
    _earned += std::max(0.0, earned);
    // What the last hours brought in, the offline earnings of a return among them.
    _recentEarnings.push_back(std::max(0.0, earned));
    if (_recentEarnings.size() > RecentHours) {
        _recentEarnings.pop_front();
    }
    _earnedLastHour = 0;
    for (const double e : _recentEarnings) {
        _earnedLastHour += e / double(_recentEarnings.size());
    }
    _moneyAtHour = money;
    _spentAtHour = _spent;
    auto* purchases = Purchasing::Purchases::Instance();
    const bool doubled = purchases != nullptr && purchases->AdsBonuses().TemporaryMoneyBonus().IsActive();
    _hours << fmt::format(
        "{},{:.1f},{:.0f},{:.2f},{:.2f},{:.2f},{},{},{:.4f},{},{},{},{},{},{},{},{:.2f},{},{},{},{}\n",
        _recordedHours, Played(), _away, money, prison.PrisonersProfit().Value(), earned,
        prison.VisitorCount().Value(), prison.PlaceCounter().Value(),
        prison.PrisonerNeeds().Satisfaction().Value(), business.Prestige().Value(), rooms, cells, blocks,
        sectors, _purchasesThisHour, _purchases, _moneyBonus - _moneyBonusAtHour, doubled ? 1 : 0,
        world->Currency().Gems().Value(), _gemsSpent,
        world->Currency().Gems().Value() + _gemsSpent - _gemsAtStart);
    _moneyBonusAtHour = _moneyBonus;
    _hours.flush();
    _milestones.flush();
    _news.flush();
    _waits.flush();
    _purchasesThisHour = 0;
    {
        auto c = _choice.Candidates(*world);
        std::sort(c.begin(), c.end(),
                  [](const Purchase& a, const Purchase& b) { return a.Ratio() > b.Ratio(); });
        for (std::size_t i = 0; i < c.size() && i < 6; ++i) {
            Engine::Log::Info("[Balance] top {} card {} price {:.0f} bundle {:.0f} gain {:.2f}", c[i].Object,
                              c[i].Item, c[i].Price, c[i].Bundle, c[i].Gain);
        }
        for (auto& p : c) {
            if (p.Kind != PurchaseKind::Unit && p.Object.rfind("room:3", 0) != 0) {
                Engine::Log::Info("[Balance] part {} price {:.0f} bundle {:.0f} gain {:.2f}", p.Object,
                                  p.Price, p.Bundle, p.Gain);
            }
        }
    }
    // The services each room made in this hour rank the next hour's upgrades.
    std::map<int, double> rates;
    for (const auto& [room, count] : _observers->Services) {
        rates[room] = count;
    }
    _observers->Services.clear();
    _choice.NoteServiceRates(rates);
}

// [SECTION] Run

int BalanceBot::Run(std::ostream& errors) {
    const std::filesystem::path out(_options.OutDir);
    _hours.open(out / "balance.csv", std::ios::trunc);
    _milestones.open(out / "milestones.csv", std::ios::trunc);
    _news.open(out / "news.csv", std::ios::trunc);
    _waits.open(out / "waits.csv", std::ios::trunc);
    if (!_hours || !_milestones || !_news || !_waits) {
        errors << "idle-warden: cannot write the balance reports in " << out.string() << "\n";
        return 1;
    }
    _hours
        << "game_hour,real_seconds,away_seconds,money,profit_per_hour,earned,prisoners,places,satisfaction,"
           "prestige,rooms_open,cells_open,blocks_open,sectors_open,purchases,purchases_total,money_bonus,"
           "double_profit,gems,gems_spent,gems_earned\n";
    _milestones << "real_seconds,away_seconds,game_hours,kind,id,name\n";
    _news << "real_seconds,away_seconds,game_hours,kind,object,name\n";
    _waits << "real_seconds,away_seconds,object,blocker\n";

    // The first screen: the game scene with its HUD.
    if (!Do("wait-until hud/money 60")) {
        errors << "idle-warden: the game never showed its first screen\n";
        return 1;
    }
    FollowTutorial();
    // Without a tutorial the world clock starts by itself; with one, at its end.
    for (int i = 0; i < 600 && !_runner.Stopped(); ++i) {
        auto* world = World();
        if (world != nullptr && world->WorldTime().IsActive()) {
            break;
        }
        Frames(6);
    }
    auto* world = World();
    if (world == nullptr || !world->WorldTime().IsActive()) {
        errors << "idle-warden: the world clock never started\n";
        return 1;
    }
    _clockStarted = true;
    _clockStart = world->WorldTime().Value().Ticks();
    _moneyAtHour = Money();
    for (auto& room : world->Business().Rooms()) {
        const int id = room.Id();
        _observers->Connections.emplace_back(
            room.Service().Serviced().Subscribe([this, id] { ++_observers->Services[id]; }));
    }
    _sessionStart = Played();
    _gemsAtStart = world->Currency().Gems().Value();
    NoteOpenings();
    NoteNews();
    NoteWaits();

    while (!_runner.Stopped() && GameHours() < _options.Hours) {
        if (_options.PlaySeconds > 0 && Played() - _sessionStart >= _options.PlaySeconds) {
            GoAway();
        }
        TakeOffers();
        TakeDoubleProfit();
        CollectMissions();
        BuyWhatPays();
        SpeedUpBuilds();
        NoteOpenings();
        NoteNews();
        NoteWaits();
        WaitForNextMinute();
        while (GameHours() >= _recordedHours + 1) {
            ++_recordedHours;
            Record();
        }
    }
    _hours.flush();
    _milestones.flush();
    _news.flush();
    _waits.flush();
    return 0;
}

bool PrepareBalanceRun(AppOptions& options, std::ostream& errors) {
    // The bot's own folder is cleared only when an earlier run marked it as its own: a folder of the
    // same name that holds something else is never deleted.
    constexpr const char* Marker = ".idle-warden-balance";
    std::error_code error;
    const std::filesystem::path out(options.Balance.OutDir);
    const std::filesystem::path data = out / "game";
    std::filesystem::create_directories(out, error);
    if (std::filesystem::exists(data, error)) {
        const bool ours = std::filesystem::exists(data / Marker, error);
        // The folder test comes first because is_empty is also true for a file of zero length.
        const bool empty =
            std::filesystem::is_directory(data, error) && std::filesystem::is_empty(data, error);
        if (!ours && !empty) {
            errors << "idle-warden: " << data.string()
                   << " exists and is not a balance run's folder; choose another --out\n";
            return false;
        }
        // Only the "game" folder goes; the CSV files lie beside it in the --out folder.
        std::filesystem::remove_all(data, error);
    }
    std::filesystem::create_directories(data, error);
    // Written before the game starts, so even a run that breaks off leaves a folder the next one
    // recognises. Finding the marker below also shows that the folder can be written to.
    std::ofstream(data / Marker) << "made by idle-warden balance; cleared at its next run\n";
    if (error || !std::filesystem::exists(data / Marker)) {
        errors << "idle-warden: cannot make the balance folder " << data.string()
               << (error ? ": " + error.message() : std::string()) << "\n";
        return false;
    }
    // Replaces any --data-dir that was given, so the bot plays a new game and leaves the player's
    // save alone.
    options.DataDir = data.string();
    options.Headless = true;
    return true;
}

} // namespace Game::App::Automation
