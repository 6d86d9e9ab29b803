// The offline earnings offer in the whole game, played through the script runner: the device clock
// moved with advance-clock while the game is "closed" (before it starts), and pauses while it runs.
// The save is a played game saved the moment the script's clock starts; at most 2 hours count.
#include "app/automation/ScriptCommand.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/ScriptedPlay.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/time/Clock.h"
#include "framework/Boosters/Booster.h"
#include "rewards/Reward/RewardAccrual.h"
#include "saving/Json/SaveJson.h"
#include "saving/Storage/SaveTransfer.h"
#include "saving/Storage/StartingSavedData.h"
#include "startup/Core/GameInfo.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"
#include "world_state/Core/OfflineEarnings.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Shared/GameCurrency.h"

#include "support/ScriptedGameHarness.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using namespace Game::App::Automation;
using Game::UI::Windows::OfflineEarnings::OfflineEarningsWindow;

constexpr double OfflineMultiplier = 0.5; // the base share of the income earned while away

class OfflineOfferScript : public Scenario::ScriptedGameHarness {
protected:
    OfflineOfferScript()
        : ScriptedGameHarness(
              Engine::DateTime::FromParts(2025, 6, 2, 9, 0, 0, 0, Engine::DateTimeKind::Utc)) {}
    void Start(bool tutorialDone) {
        OpenDataFolder("iw-offline", true);

        Game::Core::Data::GameInfoStateData record = Game::Core::Saving::StartingSavedData().GetData();
        record.IsNew = false;
        record.SystemInfo.IsNew = false;
        record.SystemInfo.TotalPlayTime = 600;
        record.SystemInfo.DateSaved = Engine::Clock::ToFileTime(clock.UtcNow());
        record.TutorialInfo.IsTutorialCompleted = tutorialDone;
        const std::string file = folder + "/record.json";
        std::ofstream(file) << Vorn::Saving::ToReadableJsonText(record);
        ASSERT_EQ(Game::Core::Saving::ImportSave(folder, file), "");

        LaunchApp();
        // The state is loaded with the preload scene: 2 hours off the 4 that count.
        auto* offline = Game::Core::GameInfo::Instance()->OfflineEarnings();
        ASSERT_NE(offline, nullptr);
        offline->TempBonusTime().Add(shorter);
        ASSERT_DOUBLE_EQ(offline->Time(), 7200.0);
    }
    void Play(const std::string& text) { ASSERT_EQ(RunScript(text), 0) << errors; }
    OfflineEarningsWindow& Window() { return *runtime->FindObjectOfType<OfflineEarningsWindow>(true); }
    double Money() { return Game::Core::GameInfo::Instance()->World()->Currency().Money().Value(); }
    // The offline reward for that many minutes of the full prison's profit.
    double RewardFor(double minutes) {
        return Game::Purchasing::Reward::RewardAccrual::Instance()->MoneyProfitCalculator()->Calculate(
            OfflineMultiplier * minutes);
    }

    Vorn::Boosters::Booster shorter{-7200.0, true}; // outlives the state that holds it (ended in TearDown)
};

TEST_F(OfflineOfferScript, ThreeHoursAwayWithATwoHourCapPayTwoHoursAndClosingPaysItOnce) {
    Start(true);
    Play("advance-clock 10800\n"
         "wait-until OfflineEarningsWindow/collect 15\n"
         "expect OfflineEarningsWindow/progress visible true\n");
    ASSERT_GT(RewardFor(120), 0.0);
    EXPECT_DOUBLE_EQ(Window().Money(), RewardFor(120));
    EXPECT_EQ(Window().Multiplier(), 1);
    const double before = Money();
    Play("click OfflineEarningsWindow/collect\nwait 0.5\nexpect OfflineEarningsWindow/collect visible "
         "false\n");
    EXPECT_DOUBLE_EQ(Money(), before + RewardFor(120));
    Play("wait 2\n");
    EXPECT_DOUBLE_EQ(Money(), before + RewardFor(120)); // paid once
}

// Quitting with the window open pays what it shows, and that pay is in the save the next start loads.
TEST_F(OfflineOfferScript, QuittingWithTheWindowOpenKeepsThePayInTheSave) {
    Start(true);
    Play("advance-clock 10800\nwait-until OfflineEarningsWindow/collect 15\n");
    const double expected = Money() + RewardFor(120);
    ASSERT_GT(RewardFor(120), 0.0);
    app->Shutdown();
    EXPECT_DOUBLE_EQ(Money(), expected);
    Game::Core::Data::GameInfoStateData saved;
    ASSERT_EQ(Game::Core::Saving::PeekSave(folder, saved), "");
    EXPECT_NEAR(saved.World.Currency.Money.ToDouble(), expected, 1e-6 * expected);
}

TEST_F(OfflineOfferScript, TheRewardButtonDoublesThePay) {
    Start(true);
    Play("advance-clock 1800\nwait-until OfflineEarningsWindow/double 15\n");
    const double reward = Window().Money();
    const double before = Money();
    Play("click OfflineEarningsWindow/double\nwait 0.5\n");
    EXPECT_EQ(Window().Multiplier(), 2);
    EXPECT_NEAR(Money(), before + 2 * reward, 1e-6 * reward);
}

TEST_F(OfflineOfferScript, NoWindowWithoutTheTutorial) {
    Start(false);
    Play("advance-clock 10800\nwait 6\nexpect OfflineEarningsWindow/collect visible false\n");
    EXPECT_EQ(Window().State(), Game::UI::Windows::StateWindow::Close);
}

TEST_F(OfflineOfferScript, AMinuteInTheBackgroundCountsFiftyNineSecondsDoNot) {
    Start(true);
    // Saved a moment ago: nothing at start.
    Play("wait 6\nexpect OfflineEarningsWindow/collect visible false\n"
         "pause 59\nwait 1\nexpect OfflineEarningsWindow/collect visible false\n"
         "pause 600\nwait-until OfflineEarningsWindow/collect 5\n");
    EXPECT_DOUBLE_EQ(Window().Money(), RewardFor(10));
}

// The script's dump-state writes what --dump-state writes, the scene's prisoners included (this
// fixture is the whole game under the script runner).
TEST_F(OfflineOfferScript, TheScriptsStateDumpCarriesTheScenesPrisoners) {
    Start(true);
    runner->SetStateDumper(GameStateJson);
    std::istringstream in("wait 6\ndump-state -\n");
    std::ostringstream out;
    runner->RunSteps(in, out);
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(answer.is_discarded()) << line;
    ASSERT_TRUE(answer["state"].contains("Scene")) << line.substr(0, 200);
    EXPECT_TRUE(answer["state"]["Scene"].contains("Admission"));
    EXPECT_TRUE(answer["state"]["Scene"].contains("Sectors"));
}

} // namespace
