/*
 * Builds the reward side of the game scene in one pass: rewards, missions, manager pay, the
 * offline earnings offer and the rating prompt. The rewards come first because their accrual
 * supplies the profit calculator that the managers and the offline offer take, and the rating
 * window takes the accrual itself. Configured values and pointers into the world state and the
 * purchases go in through setters, while the components call back through small lambdas. The
 * observer, the rating window and the offer are initialized last, once all three are wired.
 */
#include "app/scenes/RewardWindows.h"

#include "camera_input/Selectable/RoomSelectable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Initialization/Initializer.h"
#include "framework/Update/PauseGame.h"
#include "prison_world/Handlers/MissionSolveHandler.h"
#include "prison_world/Managers/ManagerWork.h"
#include "prison_world/Rooms/TotalRooms.h"
#include "rewards/AdsButtonsState.h"
#include "rewards/Bonuses/AdsBonuses.h"
#include "rewards/Offers/OfflineEarningsOffer.h"
#include "rewards/Offers/RateGameObserver.h"
#include "rewards/Offers/StartingOfferCreator.h"
#include "rewards/Purchases.h"
#include "rewards/Reward/RewardAccrual.h"
#include "rewards/RewardsScene.h"
#include "rewards/Windows/RateGameWindow.h"
#include "saving/SavingGame.h"
#include "startup/Core/GameInfo.h"
#include "ui/GameWindows/GameUi.h"
#include "ui/GameWindows/WindowsConfig.h"
#include "ui/Hud/Hud.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Missions/MissionsUi.h"
#include "ui/Windows/Missions/MissionsWindow.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"
#include "ui/Windows/WindowFrame.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Shared/GameCurrency.h"
#include "world_view/LevelSelection.h"

#include <memory>

namespace Game::App {

namespace {
constexpr float OfflineWidth = 640, OfflineHeight = 380; // layout units
constexpr float RateWidth = 640, RateHeight = 370;       // layout units
} // namespace

// Does nothing when the world, the purchases or the HUD is missing; that check precedes every
// creation, so no half-wired objects are left behind. Callbacks handed out here keep a pointer to
// gameInfo, which therefore has to outlive the components that call them.
void BuildRewardWindows(Engine::Runtime& runtime, Core::GameInfo& gameInfo, const UI::GameWindows::GameUi& ui,
                        const WorldView::LevelSelection& selection) {
    Core::World::WorldState* world = gameInfo.World();
    Purchasing::Purchases* purchases = gameInfo.Purchases();
    if (world == nullptr || purchases == nullptr || ui.Hud == nullptr) {
        return;
    }
    // Held until the function returns, so everything created below falls inside this one scope.
    Engine::Runtime::BuildScope scope(runtime);
    const UI::GameWindows::WindowsConfig& config = UI::GameWindows::WindowsConfig::Current();
    // The start-up steps below are the initializer's entries, spread over the first frames.
    auto* initializer = runtime.FindObjectOfType<Vorn::Initialization::Initializer>(true);
    Engine::GameObject& hud = ui.Hud->GetGameObject();
    purchases->AdsBonuses().MoneyBonus().SetMultiplierMinutes(config.MoneyBonusMinutes.first,
                                                              config.MoneyBonusMinutes.second);
    const Purchasing::RewardsScene rewards = Purchasing::BuildRewards(
        runtime, *world, *purchases, &hud,
        [] {
            // Looked up when the callback runs, not when it is made, so a saver that appears later
            // is still found and a missing one just skips the save.
            if (auto* saving = Game::Core::Saving::SavingGame::Instance()) {
                saving->Save();
            }
        },
        &gameInfo, initializer);

    // Missions: the window sets each group's first mission; "go there" selects the mission's room.
    const UI::Windows::Missions::MissionsUi missions = UI::Windows::Missions::BuildMissionsUi(
        runtime, hud, world->Missions(), initializer, config.MissionSlotCount);
    // A copy, so the lambda below does not depend on the caller's selection staying alive. The
    // room pointers in it are still borrowed.
    auto rooms = selection.Rooms;
    auto& solve = runtime.CreateObject("MissionSolveHandler").AddComponent<Handlers::MissionSolveHandler>();
    solve.Setup(missions.Window, runtime.FindObjectOfType<GameWorld::TotalRooms>(),
                [rooms](int roomId) -> Handlers::IRoomSelectable* {
                    // An id without a room on the field yields null instead of a selectable.
                    const auto it = rooms.find(roomId);
                    return it != rooms.end() ? it->second : nullptr;
                });

    // The managers pay a share of the profit the rewards' calculator sizes, and start with the scene.
    for (auto* manager : runtime.FindObjectsOfType<GameWorld::Managers::ManagerWork>(true)) {
        // The temporary bonus is passed by address, so the manager is tied to the purchases' own
        // bonus object, which has to outlive it.
        manager->SetProfitCalculator(rewards.Accrual->MoneyProfitCalculator(),
                                     &purchases->AdsBonuses().TemporaryMoneyBonus());
        if (initializer != nullptr) {
            initializer->AddInitializationComponent(manager);
        }
    }

    // The offline earnings: the window, its reward button and the offer at start and after pauses.
    UI::GameWindows::WindowFrame frame;
    auto& offline = UI::GameWindows::AddFramedWindow<UI::Windows::OfflineEarnings::OfflineEarningsWindow>(
        runtime, "OfflineEarningsWindow", UI::Style::Icon::Money, OfflineWidth, OfflineHeight, frame);
    offline.Build(runtime, frame);
    offline.Init(gameInfo.OfflineEarnings(), &world->Currency().Money(), &world->Currency().Gems(),
                 config.OfflinePrice);
    // The button is dereferenced at once, so this has to stay after the window's Build.
    auto& ads = offline.DoubleButton()->GetGameObject().AddComponent<Vorn::Ads::UI::AdsButtonsState>();
    ads.Setup(nullptr, nullptr, offline.DoubleButton());
    offline.SetAdsWatching(&ads);
    // One object carries the offline offer, the queue's creator and the rating observer.
    Engine::GameObject& offers = runtime.CreateObject("Starting offers");
    auto& offer = offers.AddComponent<Purchasing::Offers::OfflineEarningsOffer>();
    // The lambdas copy this pointer and ask for the system and tutorial info anew on each call.
    // While those are null, the saved date reads as 0 and the tutorial as not completed.
    Core::GameInfo* info = &gameInfo;
    // A new game has no tutorial done yet; the flag is read as the save holds it.
    offer.Setup(
        &offline, gameInfo.OfflineEarnings(), rewards.Accrual->MoneyProfitCalculator(),
        Vorn::Update::PauseGame::Instance(),
        [info] { return info->SystemInfo() != nullptr ? info->SystemInfo()->DateSaved() : 0; },
        [info] { return info->TutorialInfo() != nullptr && info->TutorialInfo()->IsTutorialCompleted(); });
    auto& creator = offers.AddComponent<Purchasing::Offers::Common::StartingOfferCreator>();
    // The event comes from the class, not from the instance found above, so the creator is wired
    // even when the scene has no initializer.
    creator.Setup({&offer}, &Vorn::Initialization::Initializer::Initialized());

    // Rate the game: offered when one of the target rooms starts building, through the same queue.
    UI::GameWindows::WindowFrame rateFrame;
    auto& rate = UI::GameWindows::AddFramedWindow<Purchasing::UI::Windows::RateGameWindow>(
        runtime, "RateGameWindow", UI::Style::Icon::Prestige, RateWidth, RateHeight, rateFrame);
    rate.SetOrder(220); // over a window open when a build starts
    rate.Build(runtime, rateFrame, config.GemsCount, config.BonusMoneySecondsCount, config.Url);
    rate.Setup(rewards.Accrual, &purchases->AdsBonuses().TemporaryMoneyBonus());
    auto& observer = offers.AddComponent<Purchasing::Offers::RateGameObserver>();
    // Takes the creator's queue by address, so the creator has to be made first. Without system
    // info the game counts as not rated, and a rating is not recorded.
    observer.Setup(
        &rate, &world->Business().Rooms(), config.TargetRooms, &creator.Queue(),
        [info] { return info->SystemInfo() != nullptr && info->SystemInfo()->IsGameRated(); },
        [info] {
            if (info->SystemInfo() != nullptr) {
                info->SystemInfo()->OnGameRated();
            }
        });

    // Both branches cover the same three components in the same order; a component added to one
    // belongs in the other too.
    if (initializer != nullptr) {
        initializer->AddThreadInitializationComponent(&observer);
        initializer->AddThreadInitializationComponent(&rate);
        initializer->AddThreadInitializationComponent(&offer);
    } else {
        // Without an initializer nothing would run these later, so they are initialized before the
        // function returns.
        observer.Init();
        rate.Init();
        offer.Init();
    }
}

} // namespace Game::App
