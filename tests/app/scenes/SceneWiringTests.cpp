// The scene's working parts in the whole game started headless and played through the script runner
// in-process on the fake clock: service points (their timer over them, a tap that speeds them up and
// shows the coins), the manager paying through the rewards' profit calculator, the missions' way to a
// room and the double profit reaching their real targets, the block and sector openers under the
// opening windows, and the time away after an app pause.
#include "app/automation/ScriptCommand.h"
#include "app/automation/ScriptRunner.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "camera_input/TapOnField/Tappable.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Clock.h"
#include "prison_world/Managers/ManagerWork.h"
#include "prison_world/Particles/MoneyParticle.h"
#include "prison_world/Prisonable/PrisonBlockOpener.h"
#include "prison_world/Prisonable/PrisonSectorOpener.h"
#include "prison_world/Rooms/Service/ServicePoint.h"
#include "prison_world/World.h"
#include "rewards/Purchases.h"
#include "rewards/Reward/RewardAccrual.h"
#include "startup/Core/GameInfo.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "ui/Core/UiDump.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"
#include "ui/Windows/Opening/PrisonBlockOpeningWindow.h"
#include "ui/Windows/Opening/PrisonSectorOpeningWindow.h"
#include "ui/Windows/Opening/RoomOpeningWindow.h"
#include "ui/Windows/Room/RoomWindow.h"
#include "world_state/Core/GlobalBonuses.h"
#include "world_state/Core/OfflineEarnings.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Service/ServicePointState.h"
#include "world_state/Shared/GameCurrency.h"
#include "world_state/Shared/WorldTime.h"
#include "world_view/PrisonPartCountdown.h"
#include "world_view/WorldProgressBar.h"

#include "support/ScriptedGameHarness.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using Game::App::Automation::ScriptRunner;
using Game::Selectable::StateWindow;
namespace Service = Game::GameWorld::Rooms::Service;

class ScriptedScene : public Scenario::ScriptedGameHarness {
protected:
    void SetUp() override {
        OpenDataFolder("iw-wiring", true);
        // The prison as a player has it after the tutorial: the clock runs, the field takes taps.
        Game::Tutorial::TutorialBeginner::SetSkipped(true);
        LaunchApp();
        ASSERT_EQ(RunScript("wait-until hud/money 20"), 0) << errors;
        auto started = [&] {
            auto* world = runtime->FindObjectOfType<Game::GameWorld::World>();
            return world != nullptr && world->IsStarted();
        };
        for (int i = 0; i < 100 && !started(); ++i) {
            ASSERT_EQ(RunScript("wait 0.1"), 0) << errors;
        }
        ASSERT_TRUE(started());
        state = Game::Core::GameInfo::Instance()->World();
        ASSERT_NE(state, nullptr);
    }

    // The UI dump's entry for a scene object.
    nlohmann::json Tappable(const std::string& id) {
        const nlohmann::json dump = nlohmann::json::parse(Game::UI::UiDumpJson());
        for (const auto& t : dump["tappables"]) {
            if (t["id"] == id) {
                return t;
            }
        }
        return {};
    }
    // The service point of a room with that point id.
    Service::ServicePoint& Point(int room, int id) {
        for (auto* point : runtime->FindObjectsOfType<Service::ServicePoint>(true)) {
            auto* tappable = point->GetGameObject().GetComponent<Game::TapOnField::Tappable>();
            if (tappable != nullptr &&
                tappable->Id() == "service:" + std::to_string(room) + "/" + std::to_string(id)) {
                return *point;
            }
        }
        throw std::runtime_error("no service point " + std::to_string(id) + " in room " +
                                 std::to_string(room));
    }
    void LookAt(float x, float z) { Engine::Camera::Main()->GetGameObject().SetPosition({x, 100, z}); }
    template <class T> T& Find() {
        T* found = runtime->FindObjectOfType<T>(true);
        if (found == nullptr) {
            throw std::runtime_error("missing scene object");
        }
        return *found;
    }
    double Money() { return state->Currency().Money().Value(); }
};

TEST_F(ScriptedScene, AServingPointShowsItsTimerAndATapSpeedsItUpWithTheCoins) {
    Service::ServicePoint& point = Point(101, 1);
    auto* bar = runtime->FindObjectOfType<Game::WorldView::WorldProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    auto& coins = *point.GetGameObject().GetComponent<Game::Particles::MoneyParticle>();
    auto& roomWindow = Find<Game::UI::Windows::Room::RoomWindow>();
    EXPECT_EQ(Tappable("service:101/1")["state"], "idle");
    EXPECT_FALSE(point.GetGameObject().GetComponent<Engine::BoxCollider>()->Enabled());

    point.State()->Serve();
    const double serviceTime = point.Timer().LeftTime();
    ASSERT_GT(serviceTime, 2.0);
    ASSERT_EQ(RunScript("wait 1"), 0) << errors;
    nlohmann::json entry = Tappable("service:101/1");
    EXPECT_EQ(entry["state"], "serving");
    EXPECT_EQ(entry["kind"], "service");
    EXPECT_GT(entry["progress"].get<double>(), 0.0);
    EXPECT_LT(entry["progress"].get<double>(), 1.0);
    // The bar over the point shows while it serves and fills as the service runs.
    Game::WorldView::WorldProgressBar* shown = nullptr;
    for (auto* b : runtime->FindObjectsOfType<Game::WorldView::WorldProgressBar>()) {
        if (b->GetGameObject().ActiveInHierarchy()) {
            shown = b;
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->Filled(), entry["progress"].get<double>(), 0.05);

    // A tap takes a second off and shows the coins; the room's window stays shut.
    const double before = point.Timer().LeftTime();
    const auto played = coins.PlayCount();
    ASSERT_EQ(RunScript("tap service:101/1"), 0) << errors;
    EXPECT_NEAR(point.Timer().LeftTime(), before - 1.0 - 2 * ScriptRunner::FrameStep, 0.06);
    EXPECT_EQ(coins.PlayCount(), played + 1);
    EXPECT_EQ(roomWindow.State(), StateWindow::Close);

    // Done serving: no bar, no collider; a tap there falls through to the room and opens its window.
    ASSERT_EQ(RunScript("wait " + std::to_string(serviceTime)), 0) << errors;
    EXPECT_FALSE(point.Timer().IsActive());
    EXPECT_EQ(Tappable("service:101/1")["state"], "idle");
    EXPECT_FALSE(shown->GetGameObject().ActiveInHierarchy());
    ASSERT_EQ(RunScript("tap service:101/1\nwait-until RoomWindow/close"), 0) << errors;
    EXPECT_EQ(Tappable("service:101/1")["progress"], 0.0);
}

TEST_F(ScriptedScene, TheManagerPaysATenthOfTheFullPrisonsProfitEachPeriodAndShowsItsCoinsWhenTapped) {
    auto& manager = Find<Game::GameWorld::Managers::ManagerWork>();
    auto& coins = *manager.GetGameObject().GetComponent<Game::Particles::MoneyParticle>();
    auto* calculator = Find<Game::Purchasing::Reward::RewardAccrual>().MoneyProfitCalculator();
    ASSERT_NE(calculator, nullptr);
    ASSERT_TRUE(manager.Timer().IsActive());
    EXPECT_EQ(Tappable("manager:1")["kind"], "manager");

    // The double-profit bonus multiplies the pay; the calculator has already taken it out.
    Game::Core::GameInfo::Instance()->Purchases()->AdsBonuses().TemporaryMoneyBonus().Activate();
    std::vector<double> paid;
    Vorn::ScopedConnection added =
        state->Currency().Money().Added().Subscribe([&](double amount) { paid.push_back(amount); });
    const auto played = coins.PlayCount();
    ASSERT_EQ(RunScript("wait " + std::to_string(manager.Time() + 0.2)), 0) << errors;
    const double pay = calculator->Calculate(0.1) * 2.0;
    EXPECT_EQ(std::count_if(paid.begin(), paid.end(), [&](double a) { return std::abs(a - pay) < 1e-9; }), 1)
        << "the manager's pay is " << pay;
    EXPECT_EQ(coins.PlayCount(), played + 1);
    EXPECT_TRUE(manager.Timer().IsActive()); // the next period runs

    // A tap on the manager shows the coins and opens nothing (it stands in admission).
    ASSERT_EQ(RunScript("tap manager:1\nwait 0.5"), 0) << errors;
    EXPECT_EQ(coins.PlayCount(), played + 2);
    EXPECT_EQ(Find<Game::UI::Windows::Room::RoomWindow>().State(), StateWindow::Close);
}

TEST_F(ScriptedScene, AMissionsGoThereReachesTheRoomsOwnSelectableAndTheDoubleProfitDoublesTheProfitBonus) {
    // The first mission of the first group asks for the dining hall: "go there" opens its opening window.
    auto& opening = Find<Game::UI::Windows::Opening::RoomOpeningWindow>();
    ASSERT_EQ(
        RunScript("click hud/missions\nwait-until MissionsWindow/solve/0\nclick MissionsWindow/solve/0\n"
                  "wait-until RoomOpeningWindow/close"),
        0)
        << errors;
    ASSERT_NE(opening.ShownRoom(), nullptr);
    EXPECT_EQ(opening.ShownRoom()->Id(), 102);

    const auto& bonus = Game::Core::GlobalBonuses::Instance()->ProfitBonus();
    EXPECT_DOUBLE_EQ(bonus.Value(), 1.0);
    Game::Core::GameInfo::Instance()->Purchases()->AdsBonuses().TemporaryMoneyBonus().Activate();
    EXPECT_DOUBLE_EQ(bonus.Value(), 2.0);
}

TEST_F(ScriptedScene, ClosedBlocksAndSectorsOpenTheirWindowsAndTheirOpenersCountDownOnTheField) {
    auto& blockWindow = Find<Game::UI::Windows::Opening::PrisonBlockOpeningWindow>();
    auto& sectorWindow = Find<Game::UI::Windows::Opening::PrisonSectorOpeningWindow>();
    Game::GameWorld::Prisonable::PrisonBlockOpener* opener = nullptr;
    for (auto* o : runtime->FindObjectsOfType<Game::GameWorld::Prisonable::PrisonBlockOpener>(true)) {
        opener = o->PartId() == 2 ? o : opener;
    }
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(runtime->FindObjectsOfType<Game::GameWorld::Prisonable::PrisonSectorOpener>(true).size(), 3u);
    EXPECT_FALSE(opener->IsOpenShown());
    auto& countdown =
        *opener->GetTimerDisplay()->GetGameObject().GetComponent<Game::WorldView::PrisonPartCountdown>();
    auto& label = *opener->GetTimerDisplay()->GetGameObject().GetComponent<Engine::LabelRenderer>();

    LookAt(92, 16);
    ASSERT_EQ(RunScript("tap sector:2\nwait-until PrisonSectorOpeningWindow/close"), 0) << errors;
    ASSERT_NE(sectorWindow.Shown(), nullptr);
    EXPECT_EQ(sectorWindow.Shown()->Id(), 2);
    ASSERT_EQ(RunScript("click PrisonSectorOpeningWindow/close\nwait 1\ntap block:2\nwait-until "
                        "PrisonBlockOpeningWindow/close"),
              0)
        << errors;
    ASSERT_NE(blockWindow.Shown(), nullptr);
    EXPECT_EQ(blockWindow.Shown()->Id(), 2);
    EXPECT_EQ(Tappable("block:2")["state"], "closed");

    // Being built: the field counts down under the block; once open the countdown goes and the window
    // closes.
    Game::Core::World::Prisonable::PrisonBlockState& block = *blockWindow.Shown();
    block.Build();
    ASSERT_EQ(RunScript("wait 1.5"), 0) << errors;
    EXPECT_EQ(Tappable("block:2")["state"], "building");
    EXPECT_TRUE(countdown.IsShown());
    EXPECT_TRUE(label.Visible());
    EXPECT_FALSE(label.Text().empty());
    ASSERT_EQ(RunScript("advance-clock " + std::to_string(block.Config().OpenTime) + "\nwait 1"), 0)
        << errors;
    EXPECT_TRUE(block.IsOpen());
    EXPECT_TRUE(opener->IsOpenShown());
    EXPECT_FALSE(countdown.IsShown());
    EXPECT_FALSE(label.Visible());
    EXPECT_NE(blockWindow.State(), StateWindow::Open);
}

// The HUD names the cheapest thing the player can open next, with what it still needs, and steps aside
// while a window is open.
TEST_F(ScriptedScene, TheHudNamesTheNextGoalWhileNoWindowIsOpen) {
    auto* loc = Game::UI::Localization::Instance();
    auto goal = [&](const char* key, int room, const std::string& price) {
        const std::string name = loc->GetValue(state->Business().Rooms().GetItem(room)->Config().Name);
        const Game::UI::FormatArg values[] = {name, price};
        return Game::UI::TextFormat::Format(loc->GetValue(key), values);
    };
    ASSERT_EQ(RunScript("wait 1\nexpect hud/goal text \"" + goal("hud.goal_ready", 102, "0") + "\""), 0)
        << errors;
    ASSERT_EQ(RunScript("tap room:102\nwait 1\nexpect hud/goal visible false"), 0) << errors;
    ASSERT_EQ(RunScript("click RoomOpeningWindow/buy\nwait 20\nclick RoomWindow/close\nwait 2\n"
                        "expect hud/goal text \"" +
                        goal("hud.goal_money", 103, "250") + "\""),
              0)
        << errors;
}

TEST_F(ScriptedScene, ThePauseCountsTheTimeAwayAsARestartWould) {
    auto* info = Game::Core::GameInfo::Instance();
    info->TutorialInfo()->SetComplete();
    auto& offline = Find<Game::UI::Windows::OfflineEarnings::OfflineEarningsWindow>();
    auto& doubleProfit = info->Purchases()->AdsBonuses().TemporaryMoneyBonus();
    Game::Core::World::Rooms::RoomState& dining = *state->Business().Rooms().GetItem(102);
    ASSERT_FALSE(dining.IsOpen());
    ASSERT_LT(dining.Config().OpenTime, 3 * 3600.0);

    // Under a minute away: nothing to offer.
    ASSERT_EQ(RunScript("pause 59\nwait 1"), 0) << errors;
    EXPECT_EQ(offline.State(), StateWindow::Close);

    // Three hours away: the building and the double profit ran on the wall clock, the game's own clock
    // and the service timers did not, and the offer counts the time away up to its most.
    dining.Build();
    doubleProfit.Activate();
    const auto worldBefore = state->WorldTime().Value();
    const double counted = std::min(3.0 * 3600, info->OfflineEarnings()->Time());
    ASSERT_EQ(RunScript("pause 10800\nwait-until OfflineEarningsWindow/collect 2"), 0) << errors;
    EXPECT_TRUE(dining.IsOpen());
    EXPECT_FALSE(doubleProfit.IsActive());
    EXPECT_LT(Engine::Clock::SecondsBetween(worldBefore, state->WorldTime().Value()),
              5 * 60.0); // a few frames
    const double reward = Find<Game::Purchasing::Reward::RewardAccrual>().MoneyProfitCalculator()->Calculate(
        info->OfflineEarnings()->Multiplier() * counted / 60.0);
    EXPECT_DOUBLE_EQ(offline.Money(), reward);
    const double money = Money();
    ASSERT_EQ(RunScript("click OfflineEarningsWindow/collect\nwait 1"), 0) << errors;
    EXPECT_GE(Money() - money, reward * (1 - 1e-9)); // and whatever the prison earned meanwhile
    EXPECT_LT(Money() - money, reward * 1.05 + 1);
}

} // namespace
