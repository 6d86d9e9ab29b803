// The whole game started headless (preload scene, then the game scene on the shipped content), as a
// player starts it: the clocks run, builds finish, the prison earns, every template builds cleanly.
#include "app/scenes/GameScene.h"
#include "app/scenes/HudAnswers.h"
#include "app/scenes/PreloadScene.h"
#include "camera_input/Selectable/RoomSelectable.h"
#include "engine/animation/Animator.h"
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
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/VisitorAnimation.h"
#include "prison_world/Acruals/ProfitAccrual.h"
#include "prison_world/Prisonable/Arrival/PrisonArrival.h"
#include "prison_world/Prisonable/PrisonSector.h"
#include "prison_world/Rooms/Room.h"
#include "prison_world/Rooms/RoomOpener.h"
#include "prison_world/World.h"
#include "rewards/Purchases.h"
#include "rewards/Reward/RewardAccrual.h"
#include "startup/Core/GameInfo.h"
#include "support/Frame.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "ui/Audio/Audio.h"
#include "ui/Hud/ProfitAccrualDisplay.h"
#include "ui/Localization/LocalizedCountdown.h"
#include "ui/Settings/GameSettings.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"
#include "ui/Windows/Window.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Missions/GeneralMissions.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_view/ArrivalEffects.h"
#include "world_view/LevelViews.h"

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
    // Meanwhile its site shows the time left, once and inside the site; the countdown goes with it.
    Game::GameWorld::Rooms::Common::RoomOpener* opener = nullptr;
    for (auto* candidate : runtime->FindObjectsOfType<Game::GameWorld::Rooms::Common::RoomOpener>()) {
        opener = candidate->GetRoom()->Id() == 102 ? candidate : opener;
    }
    ASSERT_TRUE(opener != nullptr && opener->GetTimerDisplay() != nullptr);
    EXPECT_EQ(opener->GetTimerDisplay()->GetGameObject().GetComponent<Engine::LabelRenderer>(), nullptr);
    Engine::GameObject* shown = nullptr;
    int countdowns = 0;
    for (auto* candidate : runtime->FindObjectsOfType<Game::UI::LocalizedCountdown>()) {
        if (candidate->Timer() == &dining->OpenTimer()) {
            shown = &candidate->GetGameObject();
            ++countdowns;
        }
    }
    ASSERT_EQ(countdowns, 1);
    Engine::GameObject& countdown = *shown;
    auto* label = countdown.GetComponent<Engine::LabelRenderer>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(countdown.ActiveInHierarchy());
    EXPECT_FALSE(label->Text().empty());
    const Engine::Vector3 at = countdown.Position() + label->Offset();
    EXPECT_GT(at.z, opener->GetGameObject().Position().z - 6.0f); // the dining room is 12 m deep
    EXPECT_TRUE(
        RunUntil([&] { return dining->IsOpen(); }, int((dining->Config().OpenTime + 2) / Scenario::Frame)));
    EXPECT_FALSE(countdown.ActiveInHierarchy());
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
    auto* display = runtime->FindObjectOfType<Game::UI::Hud::ProfitAccrualDisplay>();
    ASSERT_NE(display, nullptr);
    const int played = display->PlayCount();
    RunUntil([] { return false; }, int(60 / Scenario::Frame)); // a game hour
    ASSERT_EQ(payments.size(), 4u);
    EXPECT_EQ(display->PlayCount() - played, 4); // each payment flies to the money once
    EXPECT_GT(payments.front(), 0.0);
    EXPECT_GE(state->Currency().Money().Value(), money + payments.front() * 4 - 1e-6);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
}

// Headless the sounds are silent, but every clip started is recorded.
TEST_F(GameSceneRun, TheVanIsHeardAndSeenOnArrivalAndEveryPaidRewardPlaysTheCollectAndFliesItsCoins) {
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
    // Seen where it happens: a ring at the van as it stops, a small one at its door per prisoner.
    auto* effects = runtime->FindObjectOfType<Game::WorldView::ArrivalEffects>();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->VanEffects(), 1);
    EXPECT_GE(effects->Playing(), 1);
    EXPECT_TRUE(RunUntil([&] { return !arrival->IsVanSending(); }, int(60 / Scenario::Frame)));
    EXPECT_GT(arrival->LastUnloadCount(), 0);
    EXPECT_EQ(effects->StepOutEffects(), arrival->LastUnloadCount());
    EXPECT_EQ(effects->VanEffects(), 1); // driving away is no arrival
    EXPECT_EQ(effects->Playing(), 0);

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
    auto* display = runtime->FindObjectOfType<Game::UI::Hud::ProfitAccrualDisplay>();
    ASSERT_NE(display, nullptr);
    const int flights = display->PlayCount();
    offline->Open(30.0, 40.0);
    RunUntil([] { return false; }, 30);
    offline->Close();
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(state->Currency().Money().Value(), money + 40.0);
    EXPECT_EQ(played("Audio/Collect"), 2u);
    EXPECT_EQ(display->PlayCount() - flights, 1); // the collect flies its coins to the money once

    Game::Sounds::Audio::Instance()->SetActiveSound(false);
    rewards->Accrue(Game::Purchasing::Reward::RewardType::SoftCurrency, 50.0);
    EXPECT_EQ(played("Audio/Collect"), 2u);
}

// The HUD answers once per event: each mission completed pops the missions button, the ×2 bonus pops
// its status as it starts and as it ends.
TEST_F(GameSceneRun, AMissionCompletedAndTheBonusStartingAndEndingPopTheHudOnce) {
    StartNewGame();
    auto* answers = runtime->FindObjectOfType<Game::App::HudAnswers>();
    ASSERT_NE(answers, nullptr);
    int completed = 0;
    std::vector<Vorn::ScopedConnection> heard;
    for (auto& group : state->Missions().GeneralMissions()) {
        heard.push_back(group.Mission().Completed().Subscribe([&] { ++completed; }));
    }
    const int missionPops = answers->MissionPops();
    for (auto& room : state->Business().Rooms()) {
        if (!room.IsOpen()) {
            room.Build();
        }
    }
    RunUntil([] { return false; }, int(60 / Scenario::Frame));
    EXPECT_GT(completed, 0);
    EXPECT_EQ(answers->MissionPops() - missionPops, completed);

    auto* purchases = Game::Purchasing::Purchases::Instance();
    ASSERT_NE(purchases, nullptr);
    auto& bonus = purchases->AdsBonuses().TemporaryMoneyBonus();
    ASSERT_FALSE(bonus.IsActive());
    const int bonusPops = answers->BonusPops();
    bonus.Activate(30.0);
    EXPECT_EQ(answers->BonusPops() - bonusPops, 1);
    EXPECT_TRUE(RunUntil([&] { return !bonus.IsActive(); }, int(40 / Scenario::Frame)));
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(answers->BonusPops() - bonusPops, 2);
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

// Only a block's next closed cell is drawn and tappable; a bought cell stays shown and the one after
// it comes forward.
TEST_F(GameSceneRun, OnlyTheNextClosedCellOfABlockIsShownAndTappable) {
    StartNewGame();
    RunUntil([] { return false; }, 30); // the prison's cells are set up over the first frames
    auto* level = runtime->FindObjectOfType<Game::Level::LevelRoot>();
    ASSERT_NE(level, nullptr);
    const auto shown = [&](int id) {
        Engine::GameObject* drawn = level->FindRoom(id);
        auto* view = drawn != nullptr ? drawn->GetComponent<Game::WorldView::RoomView>() : nullptr;
        if (view == nullptr || view->Body() == nullptr || view->Walls() == nullptr) {
            ADD_FAILURE() << "cell " << id << " is not drawn as a cell";
            return false;
        }
        EXPECT_EQ(view->Body()->ActiveSelf(), view->Walls()->ActiveSelf()) << id;
        bool tappable = false;
        for (auto* selectable : runtime->FindObjectsOfType<Game::Selectable::RoomSelectable>(true)) {
            tappable =
                tappable || (selectable->CheckRoom(id) && selectable->GetGameObject().ActiveInHierarchy());
        }
        EXPECT_EQ(tappable, view->Body()->ActiveSelf()) << id;
        return view->Body()->ActiveSelf();
    };
    auto* state = Game::Core::GameInfo::Instance()->World();
    auto* next = state->Business().Rooms().GetItem(305);
    ASSERT_TRUE(next != nullptr && !next->IsOpen());
    EXPECT_TRUE(shown(304)); // open at start
    EXPECT_TRUE(shown(305)); // next on offer
    EXPECT_FALSE(shown(306));
    EXPECT_FALSE(shown(310));
    next->Improvement().Upgradable().Upgrade();
    EXPECT_TRUE(shown(305));
    EXPECT_TRUE(shown(306));
    EXPECT_FALSE(shown(307));
}

// The character-animations setting starts and stops every figure's walk cycle at once.
TEST_F(GameSceneRun, TheAnimationsSettingStartsAndStopsTheWalkCycles) {
    StartNewGame();
    RunUntil([] { return false; }, 30);
    auto* settings = Game::Settings::GameSettings::Instance();
    ASSERT_TRUE(settings != nullptr && Game::Settings::GameSettings::IsLoaded());
    const auto animating = [&] {
        int on = 0, off = 0;
        for (auto* animation : runtime->FindObjectsOfType<Game::Visitors::VisitorAnimation>(true)) {
            if (animation->Animator() != nullptr) {
                (animation->Animator()->Enabled() ? on : off) += 1;
            }
        }
        return std::pair{on, off};
    };
    ASSERT_TRUE(settings->Animations().Value());
    EXPECT_GT(animating().first, 0);
    EXPECT_EQ(animating().second, 0);
    settings->Animations().Set(false);
    EXPECT_EQ(animating().first, 0);
    EXPECT_GT(animating().second, 0);
    settings->Animations().Set(true);
    EXPECT_EQ(animating().second, 0);
}

} // namespace
