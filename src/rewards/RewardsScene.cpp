/*
 * Assembles the reward objects of a scene on one root object and returns pointers to the main
 * ones. The payer and the double-profit handler are built first and work without a HUD; the two
 * bonus windows, the side button's checker and the double-profit display follow when there is a
 * HUD root. The components receive plain pointers into the world and the purchases, so both must
 * outlive them.
 */
#include "rewards/RewardsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Initialization/Initializer.h"
#include "prison_world/Handlers/TemporaryMoneyBonusHandler.h"
#include "rewards/Purchases.h"
#include "rewards/Reward/RewardAccrual.h"
#include "rewards/Windows/MoneyBonusOfferChecker.h"
#include "rewards/Windows/MoneyBonusWindow.h"
#include "rewards/Windows/TemporaryMoneyBonusDisplay.h"
#include "rewards/Windows/TemporaryMoneyBonusWindow.h"
#include "ui/Windows/WindowFrame.h"

namespace Game::Purchasing {

namespace {
// Without a state root to wait on: the scene is only built once the state is loaded.
class LoadedGame final : public Engine::Behaviour, public Handlers::ILoadedGame {
public:
    bool IsLoaded() const override { return true; }
    Vorn::Sink<>& Loaded() override { return _loaded; }

private:
    Vorn::Event<> _loaded;
};

constexpr float BonusWidth = 560, BonusHeight = 330; // layout units
} // namespace

RewardsScene BuildRewards(Engine::Runtime& runtime, Core::World::WorldState& world, Purchases& purchases,
                          Engine::GameObject* hudRoot, std::function<void()> requestSave,
                          Handlers::ILoadedGame* game, Vorn::Initialization::Initializer* initializer) {
    Engine::Runtime::BuildScope scope(runtime);
    RewardsScene scene;
    Engine::GameObject& root = runtime.CreateObject("Rewards");
    // One bonus object is shared by the payer, the handler, the window and the display, so they
    // agree on the same timer and booster.
    Bonuses::TemporaryMoneyBonus& doubleProfit = purchases.AdsBonuses().TemporaryMoneyBonus();
    scene.Accrual = &root.AddComponent<Reward::RewardAccrual>();
    // Set up before the money window is built below, because that window is handed this object to
    // pay through.
    scene.Accrual->Setup(&world, &doubleProfit);
    if (game == nullptr) {
        game = &root.AddComponent<LoadedGame>();
    }
    auto& handler = root.AddComponent<Handlers::TemporaryMoneyBonusHandler>();
    // The handler gets the booster rather than the timer: it is the booster that carries the ×2
    // value and its on/off state.
    handler.Setup(game, &doubleProfit.MoneyBonus());
    // Without a HUD the function ends here: rewards can still be paid, but no window is made and
    // requestSave goes unused.
    if (hudRoot == nullptr) {
        return scene;
    }

    using Game::UI::GameWindows::AddFramedWindow;
    Game::UI::GameWindows::WindowFrame frame;
    // The frame is an output: AddFramedWindow receives it empty, and Build then takes it to place
    // the window's content. The second window has a frame of its own for the same reason.
    scene.MoneyBonusWindow = &AddFramedWindow<UI::Windows::MoneyBonusWindow>(
        runtime, "MoneyBonusWindow", Game::UI::Style::Icon::Money, BonusWidth, BonusHeight, frame);
    scene.MoneyBonusWindow->Build(runtime, frame, &purchases.AdsBonuses().MoneyBonus(), scene.Accrual);
    scene.MoneyBonusChecker = &root.AddComponent<UI::Windows::MoneyBonusOfferChecker>();
    scene.MoneyBonusChecker->Build(runtime, *hudRoot, scene.MoneyBonusWindow,
                                   &purchases.AdsBonuses().MoneyBonus());
    // Start-up step: the side button waits for the offer from the start, window or not.
    if (initializer != nullptr) {
        // Init runs exactly one way: handed to the initializer as a start-up step, or called at
        // once when there is none. Doing both would initialize the checker twice.
        initializer->AddThreadInitializationComponent(scene.MoneyBonusChecker);
    } else {
        scene.MoneyBonusChecker->Init();
    }

    Game::UI::GameWindows::WindowFrame doubleFrame;
    scene.DoubleProfitWindow = &AddFramedWindow<UI::Windows::TemporaryMoneyBonusWindow>(
        runtime, "TemporaryMoneyBonusWindow", Game::UI::Style::Icon::Timer, BonusWidth, BonusHeight,
        doubleFrame);
    // The save callback is moved, so it is empty afterwards; a later user in this function would
    // have to copy it before this call.
    scene.DoubleProfitWindow->Build(runtime, doubleFrame, &doubleProfit, std::move(requestSave));
    scene.DoubleProfitDisplay = &root.AddComponent<UI::Windows::TemporaryMoneyBonusDisplay>();
    // Built after the window because it takes the window's pointer, as the checker does with the
    // money window.
    scene.DoubleProfitDisplay->Build(runtime, *hudRoot, scene.DoubleProfitWindow, &doubleProfit);
    return scene;
}

} // namespace Game::Purchasing
