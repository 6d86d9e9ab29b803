// The whole game started headless (preload scene, then the game scene on the shipped content), as a
// player starts it: the clocks run, builds finish, the prison earns, every template builds cleanly.
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Clock.h"
#include "framework/Initialization/Initializer.h"
#include "framework/Timers/TemporaryTimerDisplay.h"
#include "framework/Timers/TimerTicker.h"
#include "prison_world/Acruals/ProfitAccrual.h"
#include "prison_world/Prisonable/Arrival/PrisonArrival.h"
#include "prison_world/Prisonable/PrisonSector.h"
#include "prison_world/Rooms/Room.h"
#include "prison_world/Rooms/RoomOpener.h"
#include "prison_world/World.h"
#include "rewards/Reward/RewardAccrual.h"
#include "startup/Core/GameInfo.h"
#include "support/Frame.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "ui/Audio/Audio.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"
#include "ui/Windows/Window.h"
#include "world_state/Core/WorldState.h"

#include "support/ScriptedGameHarness.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Game::Core::World::WorldState;

class GameSceneRun : public Scenario::ScriptedGameHarness {
protected:
    void SetUp() override {
        OpenDataFolder("iw-game", false);
        // The prison's walks, vans and choices draw on the game's random sources: a fixed seed makes
        // every run of the game the same run.
        Engine::Random::SeedAll(7);
        // The game as a player has it after the tutorial: the clock runs from the start.
        Game::Tutorial::TutorialBeginner::SetSkipped(true);
        MakeRuntime();
    }
};

TEST_F(GameSceneRun, TheClocksRunABuildFinishesAndThePrisonEarnsFourTimesAGameHour) {
    Engine::Log::Capture log;
    StartNewGame();
    auto* ticker = Vorn::Time::Timer::TimerTicker::Instance();
    ASSERT_NE(ticker, nullptr);
    EXPECT_TRUE(ticker->IsActive());
    EXPECT_TRUE(state->WorldTime().IsActive());

    // The world clock: one game minute per second of play.
    const Engine::DateTime started = state->WorldTime().Value();
    RunUntil([] { return false; }, 120);
    EXPECT_NEAR(Engine::Clock::SecondsBetween(started, state->WorldTime().Value()), 120.0, 6.0);

    // The dining room is bought and built on its timer.
    auto* dining = state->Business().Rooms().GetItem(102);
    ASSERT_NE(dining, nullptr);
    ASSERT_FALSE(dining->IsOpen());
    dining->Build();
    RunUntil([] { return false; }, 30);
    // Meanwhile its site shows the time left; the countdown goes with the site.
    Game::GameWorld::Rooms::Common::RoomOpener* opener = nullptr;
    for (auto* candidate : runtime->FindObjectsOfType<Game::GameWorld::Rooms::Common::RoomOpener>()) {
        opener = candidate->GetRoom()->Id() == 102 ? candidate : opener;
    }
    ASSERT_TRUE(opener != nullptr && opener->GetTimerDisplay() != nullptr);
    Engine::GameObject& countdown = opener->GetTimerDisplay()->GetGameObject();
    auto* label = countdown.GetComponent<Engine::LabelRenderer>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(countdown.ActiveSelf());
    EXPECT_FALSE(label->Text().empty());
    EXPECT_TRUE(
        RunUntil([&] { return dining->IsOpen(); }, int((dining->Config().OpenTime + 2) / Scenario::Frame)));
    EXPECT_FALSE(countdown.ActiveSelf());
    EXPECT_FALSE(opener->IsConstruction());

    // With prisoners in the cells, money comes in four payments per game hour.
    // (through the scene's sector, which owns the count: vans arriving meanwhile only add to it)
    auto* sector = runtime->FindObjectOfType<Game::GameWorld::Prisonable::PrisonSector>();
    ASSERT_NE(sector, nullptr);
    sector->SetVisitorCount(8);
    auto* accrual = runtime->FindObjectOfType<Game::Acruals::ProfitAccrual>();
    ASSERT_NE(accrual, nullptr);
    std::vector<double> payments;
    Vorn::ScopedConnection paid =
        accrual->Accrued().Subscribe([&](double amount) { payments.push_back(amount); });
    const double money = state->Currency().Money().Value();
    RunUntil([] { return false; }, int(60 / Scenario::Frame)); // a game hour
    ASSERT_EQ(payments.size(), 4u);
    EXPECT_GT(payments.front(), 0.0);
    EXPECT_GE(state->Currency().Money().Value(), money + payments.front() * 4 - 1e-6);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
}

// Headless the sounds are silent, but every clip started is recorded.
TEST_F(GameSceneRun, TheVanPlaysOnArrivalAndEveryPaidRewardPlaysTheCollect) {
    StartNewGame();
    const auto played = [](std::string_view clip) {
        std::size_t count = 0;
        for (const auto& sound : Engine::AudioDevice::Played()) {
            count += sound.Clip == clip ? 1 : 0;
        }
        return count;
    };
    Engine::AudioDevice::ClearPlayed();
    auto* arrival = runtime->FindObjectOfType<Game::GameWorld::Prisonable::Arrival::PrisonArrival>();
    ASSERT_NE(arrival, nullptr);
    arrival->SendVan();
    ASSERT_TRUE(arrival->IsVanSending());
    EXPECT_EQ(played("Audio/Van"), 0u); // on its way, not yet there
    EXPECT_TRUE(RunUntil([&] { return played("Audio/Van") > 0; }, int(60 / Scenario::Frame)));
    EXPECT_EQ(played("Audio/Van"), 1u);

    auto* rewards = Game::Purchasing::Reward::RewardAccrual::Instance();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->Accrue(Game::Purchasing::Reward::RewardType::SoftCurrency, 50.0));
    EXPECT_EQ(played("Audio/Collect"), 1u);
    EXPECT_FALSE(
        rewards->Accrue(Game::Purchasing::Reward::RewardType::SoftCurrency, -1.0)); // refused: silent
    EXPECT_EQ(played("Audio/Collect"), 1u);

    auto* offline =
        runtime->FindObjectOfType<Game::UI::Windows::OfflineEarnings::OfflineEarningsWindow>(true);
    ASSERT_NE(offline, nullptr);
    const double money = state->Currency().Money().Value();
    offline->Open(30.0, 40.0);
    RunUntil([] { return false; }, 30);
    offline->Close();
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(state->Currency().Money().Value(), money + 40.0);
    EXPECT_EQ(played("Audio/Collect"), 2u);

    Game::Sounds::Audio::Instance()->SetActiveSound(false);
    rewards->Accrue(Game::Purchasing::Reward::RewardType::SoftCurrency, 50.0);
    EXPECT_EQ(played("Audio/Collect"), 2u);
}

TEST_F(GameSceneRun, EveryRegisteredTemplateBuildsAndStepsWithoutAnError) {
    StartNewGame();
    Engine::Log::Capture log;
    Engine::GameObject& parent = runtime->CreateObject("Sweep");
    for (const std::string& name : runtime->TemplateNames()) {
        EXPECT_NE(runtime->Instantiate(name, &parent), nullptr) << name;
        runtime->StepFrame(Scenario::Frame);
        for (const auto& entry : log.Entries()) {
            EXPECT_NE(entry.Severity, Engine::Log::Level::Error) << name << ": " << entry.Message;
        }
        log.Clear();
    }
    EXPECT_FALSE(runtime->TemplateNames().empty());
}

// Every window of the game scene opens and closes cleanly on the started game.
TEST_F(GameSceneRun, EveryWindowOpensAndClosesWithoutAnError) {
    Engine::Log::Capture log;
    StartNewGame();
    const auto windows = runtime->FindObjectsOfType<Game::UI::Windows::Window>(true);
    ASSERT_FALSE(windows.empty());
    for (Game::UI::Windows::Window* window : windows) {
        window->ShowTarget(Game::Selectable::SelectionTarget::Room, 102);
        window->Open();
        RunUntil([&] { return window->State() == Game::Selectable::StateWindow::Open; }, 60);
        EXPECT_EQ(window->State(), Game::Selectable::StateWindow::Open) << window->TypeName();
        window->Close();
        RunUntil([&] { return window->State() == Game::Selectable::StateWindow::Close; }, 60);
        EXPECT_EQ(window->State(), Game::Selectable::StateWindow::Close) << window->TypeName();
        EXPECT_FALSE(window->GetGameObject().ActiveSelf()) << window->TypeName();
    }
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
}

} // namespace
