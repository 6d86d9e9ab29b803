// The money bonus and double-profit windows as a player uses them: the side button, the reward
// buttons, the pauses and the save request.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "rewards/Purchases.h"
#include "rewards/Reward/RewardAccrual.h"
#include "rewards/RewardsScene.h"
#include "rewards/Windows/MoneyBonusOfferChecker.h"
#include "rewards/Windows/MoneyBonusWindow.h"
#include "rewards/Windows/TemporaryMoneyBonusWindow.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Widgets/Button.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/GlobalBonuses.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Prison/PrisonersProfit.h"
#include "world_state/Shared/GameCurrency.h"

namespace {

using Game::UI::Windows::StateWindow;

struct RewardsWorld {
    Engine::FakeClock Clock{Engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::Runtime Runtime;
    std::unique_ptr<Game::Core::World::WorldState> World;
    std::unique_ptr<Game::Purchasing::Purchases> Purchases;
    std::unique_ptr<Game::Core::GlobalBonuses> Bonuses;
    Game::Purchasing::RewardsScene Scene;
    int Saves = 0;

    RewardsWorld() {
        Engine::Clock::SetCurrent(&Clock);
        // The bonus is drawn at random, so a fixed seed makes each run get the same amounts.
        Engine::Random::SeedAll(5);
        Game::Core::World::FolderContentSource source(std::string(IW_TEST_FIXTURES) + "/world_state/pack");
        World = std::make_unique<Game::Core::World::WorldState>(
            Game::Core::World::Data::WorldStateData{}, std::make_shared<const Game::Core::World::ContentPack>(
                                                           Game::Core::World::ContentPack::Load(source)));
        Purchases =
            std::make_unique<Game::Purchasing::Purchases>(Game::Purchasing::Data::PurchasesStateData{});
        Bonuses = std::make_unique<Game::Core::GlobalBonuses>(*World);
        Engine::GameObject& hud = Runtime.CreateObject("HUD");
        // The callback stands in for the game's save request and only counts, so a test can tell
        // how often a save was asked for.
        Scene = Game::Purchasing::BuildRewards(Runtime, *World, *Purchases, &hud, [this] { ++Saves; });
        // Lets the new components run their first frames before a test touches them. It also means
        // a test begins about a tenth of a second after the start.
        Run(0.1);
    }
    ~RewardsWorld() {
        // Released first, while the world it was built on and the current clock are both still
        // there.
        Bonuses.reset();
        Engine::Clock::SetCurrent(nullptr);
    }

    // Summing 1/60 can round to one frame more than expected. Tests therefore check waits a second
    // or more away from the limit, not exactly on it.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Clock.AdvanceSeconds(1.0 / 60);
            Runtime.StepFrame(1.0 / 60);
        }
    }
};

} // namespace

TEST(MoneyBonusWindow, TakingPaysAndPausesTwoMinutesDecliningOne) {
    RewardsWorld w;
    auto& checker = *w.Scene.MoneyBonusChecker;
    auto& window = *w.Scene.MoneyBonusWindow;
    EXPECT_FALSE(checker.IsReady());
    checker.OpenBonus(); // not ready yet: nothing
    w.Run(0.5);
    EXPECT_EQ(window.State(), StateWindow::Close);
    // With the half second above this passes the first wait of 60 seconds.
    w.Run(61);
    ASSERT_TRUE(checker.IsReady());

    checker.OpenBonus();
    w.Run(1);
    ASSERT_EQ(window.State(), StateWindow::Open);
    // Read while the window is open. The amount is drawn once, and the same number must reach the
    // player's money below.
    const double reward = window.Reward();
    // 8 to 11 minutes of the full-places profit.
    const double perMinute = w.Scene.Accrual->MoneyProfitCalculator()->Calculate(1.0);
    // The bounds follow from the profit of this world, so they hold if the fixture's income
    // changes. The 1e-9 only absorbs rounding.
    EXPECT_GE(reward, 8.0 * perMinute - 1e-9);
    EXPECT_LE(reward, 11.0 * perMinute + 1e-9);
    auto& money = w.World->Currency().Money();
    const double before = money.Value();
    window.TakeButton()->Click();
    w.Run(1);
    EXPECT_DOUBLE_EQ(money.Value(), before + reward);
    EXPECT_EQ(window.State(), StateWindow::Close);
    EXPECT_FALSE(checker.IsReady());
    // With the second run after the click this makes 118 of the 120 seconds; three more pass the
    // limit. The window's own closing must not shorten the pause to the 60 seconds of a refusal.
    w.Run(117);
    EXPECT_FALSE(checker.IsReady());
    w.Run(3);
    ASSERT_TRUE(checker.IsReady());

    // Closed without taking it: nothing paid, back after a minute.
    checker.OpenBonus();
    w.Run(1);
    window.Close();
    w.Run(1);
    EXPECT_DOUBLE_EQ(money.Value(), before + reward);
    EXPECT_FALSE(checker.IsReady());
    // Here the pause is 60 seconds: 58 have passed at this check and 61 at the last one.
    w.Run(57);
    EXPECT_FALSE(checker.IsReady());
    w.Run(3);
    EXPECT_TRUE(checker.IsReady());
}

TEST(TemporaryMoneyBonusWindow, TwoPressesGiveFortyMinutesAndAskForASaveEachTime) {
    RewardsWorld w;
    auto& window = *w.Scene.DoubleProfitWindow;
    auto& bonus = w.Purchases->AdsBonuses().TemporaryMoneyBonus();
    // Taken before the presses as the base for the doubling checked at the end.
    const double profit = w.World->Business().Prison().PrisonersProfit().TotalProfitBoosters().Value();
    window.Open();
    w.Run(1);
    // No frame runs between the presses, so each must add its time and ask for its save directly
    // in the click.
    window.ActivateButton()->Click();
    window.ActivateButton()->Click();
    EXPECT_EQ(w.Saves, 2);
    EXPECT_TRUE(bonus.MoneyBonus().IsActive());
    // Two presses of 1200 seconds add up to 2400. Only the time stacks: the profit below is
    // doubled once, not multiplied by four.
    EXPECT_NEAR(Engine::Clock::SecondsBetween(Engine::Clock::Now(), bonus.Timer().EndTime()), 2400.0, 1e-3);
    // The booster reached the prison's profit through the global bonus.
    EXPECT_DOUBLE_EQ(w.World->Business().Prison().PrisonersProfit().TotalProfitBoosters().Value(),
                     profit * 2);
}
