// The reward path, the profit-sized rewards, the money bonus pauses, the double-profit bonus and its
// cap, the free build reward's wait, and the prompts queued at start.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "rewards/Bonuses/FreeBuildReward.h"
#include "rewards/Bonuses/MoneyBonus.h"
#include "rewards/Bonuses/TemporaryMoneyBonus.h"
#include "rewards/Offers/OfferQueue.h"
#include "rewards/Reward/Profit/MoneyProfitCalculator.h"
#include "rewards/Reward/RewardAccrual.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Shared/GameCurrency.h"

#include <cmath>
#include <limits>

using Game::Purchasing::Bonuses::FreeBuildReward;
using Game::Purchasing::Bonuses::MoneyBonus;
using Game::Purchasing::Bonuses::TemporaryMoneyBonus;
using Game::Purchasing::Reward::RewardType;
using Game::Purchasing::Reward::Profit::MoneyProfitCalculator;

namespace {

// Makes a fixed clock current for one test. Declare it first, so that what reads the time is built
// after it and destroyed before it.
struct ClockScope {
    Engine::FakeClock Clock{Engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    ClockScope() { Engine::Clock::SetCurrent(&Clock); }
    ~ClockScope() { Engine::Clock::SetCurrent(nullptr); }
};

// Reads the fixture content from disk on each call and hands it out as shared and constant, the
// form WorldState takes.
std::shared_ptr<const Game::Core::World::ContentPack> Pack() {
    Game::Core::World::FolderContentSource source(std::string(IW_TEST_FIXTURES) + "/world_state/pack");
    return std::make_shared<const Game::Core::World::ContentPack>(
        Game::Core::World::ContentPack::Load(source));
}

} // namespace

TEST(MoneyProfitCalculator, RaisesToTheMinimumAndTakesTheDoubleOut) {
    ClockScope clock;
    TemporaryMoneyBonus bonus({});
    double profit = 3.0;
    // The profit is captured by reference, so the lines below change the calculator's income by
    // assigning the variable.
    MoneyProfitCalculator calculator([&] { return profit; }, &bonus);
    Engine::Random::SeedAll(3);
    MoneyBonus moneyBonus;
    for (int i = 0; i < 20; ++i) {
        // The size is drawn between 8 and 11 minutes. The profit of 3 is raised to 10, which gives
        // 80 to 110; twenty draws test the range and not one lucky value.
        const double reward = moneyBonus.GetReward(&calculator);
        EXPECT_GE(reward, 80.0);
        EXPECT_LE(reward, 110.0);
    }
    profit = 100.0;
    // Above the minimum the profit counts as it is: 2 minutes × 100.
    EXPECT_DOUBLE_EQ(calculator.Calculate(2.0), 200.0);
    bonus.Activate();
    profit = 200.0; // the prison's profit with the ×2 in it
    // The calculator halves the 200 while the bonus runs, so the result is the same as before.
    // Otherwise double profit would also double the rewards sized by it.
    EXPECT_DOUBLE_EQ(calculator.Calculate(2.0), 200.0);

    // Nothing that is not a number leaves it.
    profit = std::nan("");
    // A profit that is not a number falls back to the minimum, so one minute gives exactly that.
    EXPECT_DOUBLE_EQ(calculator.Calculate(1.0), MoneyProfitCalculator::Minimum);
    profit = 50.0;
    // An infinite number of minutes pays nothing, since an infinite amount would spoil the
    // player's money.
    EXPECT_DOUBLE_EQ(calculator.Calculate(std::numeric_limits<double>::infinity()), 0.0);
}

TEST(MoneyBonus, ReadyAMinuteAfterStartThenPausesByTheAnswer) {
    ClockScope clock;
    MoneyBonus bonus;
    int watched = 0;
    auto connection = bonus.Watched().Subscribe([&] { ++watched; });
    clock.Clock.AdvanceSeconds(59);
    EXPECT_FALSE(bonus.IsReady());
    // An answer during a wait must neither raise the event nor start the wait again.
    bonus.OnCanceled(); // not ready: nothing
    EXPECT_EQ(watched, 0);
    clock.Clock.AdvanceSeconds(1);
    // The bonus is ready at exactly 60 seconds, not only after them.
    ASSERT_TRUE(bonus.IsReady());

    bonus.OnCanceled(); // turned down: 60 s
    // The event is raised for a refusal as well, so a listener cannot take it to mean that the
    // bonus was paid.
    EXPECT_EQ(watched, 1);
    clock.Clock.AdvanceSeconds(59);
    EXPECT_FALSE(bonus.IsReady());
    clock.Clock.AdvanceSeconds(1);
    ASSERT_TRUE(bonus.IsReady());

    bonus.OnWatched(); // taken: 120 s; the window's closing after it changes nothing
    // Closing the window reports a refusal even after a take. The take has already started a
    // pause, so this call finds the bonus not ready and is ignored.
    bonus.OnCanceled();
    EXPECT_EQ(watched, 2);
    clock.Clock.AdvanceSeconds(119);
    EXPECT_FALSE(bonus.IsReady());
    clock.Clock.AdvanceSeconds(1);
    EXPECT_TRUE(bonus.IsReady());
}

TEST(TemporaryMoneyBonus, PressesStackAndARunningTimerIsActiveWhenLoaded) {
    ClockScope clock;
    Game::Purchasing::Data::TemporaryMoneyBonusStateData saved;
    {
        TemporaryMoneyBonus bonus({});
        EXPECT_FALSE(bonus.MoneyBonus().IsActive());
        bonus.Activate();
        bonus.Activate();
        EXPECT_TRUE(bonus.MoneyBonus().IsActive());
        EXPECT_NEAR(Engine::Clock::SecondsBetween(Engine::Clock::Now(), bonus.Timer().EndTime()), 2400.0,
                    1e-3);
        // A length that is not a number or is negative must leave the running time alone; adding
        // it could spoil or shorten the bonus.
        bonus.Activate(std::nan(""));
        bonus.Activate(-5);
        EXPECT_NEAR(Engine::Clock::SecondsBetween(Engine::Clock::Now(), bonus.Timer().EndTime()), 2400.0,
                    1e-3);
        saved = bonus.GetStateData();
    }
    // No bonus object exists during these ten minutes. The saved data holds the end of the timer
    // and not a remainder, so the time away counts: 2400 - 600 = 1800.
    clock.Clock.AdvanceSeconds(600);
    TemporaryMoneyBonus loaded(saved);
    EXPECT_TRUE(loaded.IsActive());
    // The booster has to be on straight after loading, without a press or a tick, or the player
    // would lose the doubling until then.
    EXPECT_TRUE(loaded.MoneyBonus().IsActive());
    EXPECT_DOUBLE_EQ(loaded.Value(), 2.0);
    EXPECT_NEAR(Engine::Clock::SecondsBetween(Engine::Clock::Now(), loaded.Timer().EndTime()), 1800.0, 1e-3);
}

TEST(MoneyBonus, IsTakenAtMostThreeTimesAnHour) {
    ClockScope clock;
    MoneyBonus bonus;
    clock.Clock.AdvanceSeconds(60);
    for (int i = 0; i < MoneyBonus::MostTakesPerHour; ++i) {
        ASSERT_TRUE(bonus.IsReady()) << i;
        // The takes fall at 0, 120 and 240 seconds after the first, each as soon as the pause
        // allows.
        bonus.OnWatched();
        clock.Clock.AdvanceSeconds(MoneyBonus::PauseTimeSeconds);
    }
    // Three takes within 4 minutes: the next comes an hour after the first.
    EXPECT_FALSE(bonus.IsReady());
    // The loop ends 360 seconds after the first take, so 3240 seconds are left until that take is
    // an hour old.
    EXPECT_NEAR(bonus.SecondsUntilReady(), 3600 - 3 * MoneyBonus::PauseTimeSeconds, 1e-3);
    clock.Clock.AdvanceSeconds(bonus.SecondsUntilReady());
    EXPECT_TRUE(bonus.IsReady());
    // Taken once every half hour, it never waits longer than its pause.
    for (int i = 0; i < 6; ++i) {
        clock.Clock.AdvanceSeconds(1800);
        ASSERT_TRUE(bonus.IsReady()) << i;
        bonus.OnWatched();
        // At this pace the take that would count against the limit is already an hour old when the
        // third one comes, so only the ordinary 120 seconds remain.
        EXPECT_NEAR(bonus.SecondsUntilReady(), MoneyBonus::PauseTimeSeconds, 1e-3) << i;
    }
}

// The free button cannot bank a day of ×2: presses stop adding at the cap, and a gift is cut to it.
TEST(TemporaryMoneyBonus, StacksUpToItsCapAndCountsFromNowOnceEnded) {
    ClockScope clock;
    TemporaryMoneyBonus bonus({});
    // The number of full presses that fill the cap, taken from the constants so that the test
    // follows a change to them.
    const int presses = int(TemporaryMoneyBonus::MaxStackedSeconds / TemporaryMoneyBonus::BonusTime);
    for (int i = 0; i < presses; ++i) {
        EXPECT_TRUE(bonus.CanActivate()) << i;
        bonus.Activate();
    }
    EXPECT_FALSE(bonus.CanActivate());
    bonus.Activate();
    // A gift goes through the same limit as a press, so a whole day added on top changes nothing.
    bonus.Activate(86400);
    EXPECT_NEAR(bonus.SecondsLeft(), TemporaryMoneyBonus::MaxStackedSeconds, 1e-3);
    clock.Clock.AdvanceSeconds(600); // a press adds what fits below the cap
    // Only 600 seconds have become free, less than a full press of 1200, so the button is refused.
    // Activate itself still adds the part that fits, which the next lines check.
    EXPECT_FALSE(bonus.CanActivate());
    bonus.Activate();
    EXPECT_NEAR(bonus.SecondsLeft(), TemporaryMoneyBonus::MaxStackedSeconds, 1e-3);
    clock.Clock.AdvanceSeconds(TemporaryMoneyBonus::MaxStackedSeconds + 60); // ended, the ticker not told
    EXPECT_TRUE(bonus.CanActivate());
    bonus.Activate();
    // Counting must start from now. Adding to the old end, 60 seconds ago, would leave only 1140
    // of the 1200 seconds.
    EXPECT_NEAR(bonus.SecondsLeft(), TemporaryMoneyBonus::BonusTime, 1e-3);
}

TEST(FreeBuildReward, WaitsBetweenTwoRewardsAcrossASaveAndCutsAWaitTooLong) {
    ClockScope clock;
    Game::Purchasing::Data::FreeBuildRewardStateData saved;
    {
        FreeBuildReward reward({});
        EXPECT_TRUE(reward.IsReady());
        EXPECT_TRUE(reward.Take());
        EXPECT_FALSE(reward.IsReady());
        EXPECT_FALSE(reward.Take()); // a second press in the wait gives nothing and moves nothing
        EXPECT_NEAR(reward.SecondsLeft(), FreeBuildReward::CooldownSeconds, 1e-3);
        saved = reward.GetStateData();
    }
    // Stops one second short of the end, so the loaded reward must still be waiting and become
    // ready on the next second.
    clock.Clock.AdvanceSeconds(FreeBuildReward::CooldownSeconds - 1);
    {
        FreeBuildReward loaded(saved);
        EXPECT_FALSE(loaded.IsReady());
        clock.Clock.AdvanceSeconds(1);
        EXPECT_TRUE(loaded.IsReady());
        EXPECT_TRUE(loaded.Take()); // the new wait counts from now
        EXPECT_NEAR(loaded.SecondsLeft(), FreeBuildReward::CooldownSeconds, 1e-3);
    }
    // A wait that ends in a year (a changed clock, a damaged save) is cut to one wait.
    Vorn::Time::Timer::TimeTimer far;
    far.Add(365 * 86400.0);
    // The far end time is cut when the state is loaded, so the reward cannot stay locked for
    // longer than one ordinary wait.
    FreeBuildReward cut({far.GetData()});
    EXPECT_NEAR(cut.SecondsLeft(), FreeBuildReward::CooldownSeconds, 1e-3);
}

TEST(RewardAccrual, PaysMoneyAndGemsAndRefusesWhatIsNotAnAmount) {
    ClockScope clock;
    Engine::Runtime runtime;
    Game::Core::World::WorldState world({}, Pack());
    auto& accrual = runtime.CreateObject("rewards").AddComponent<Game::Purchasing::Reward::RewardAccrual>();
    accrual.Setup(&world, nullptr);
    auto& money = world.Currency().Money();
    auto& gems = world.Currency().Gems();
    const double money0 = money.Value();
    const int gems0 = gems.Value();

    EXPECT_TRUE(accrual.Accrue(RewardType::SoftCurrency, 12.5));
    // The fraction is dropped and not rounded, so 3.9 pays 3 gems.
    EXPECT_TRUE(accrual.Accrue(RewardType::HardCurrency, 3.9)); // truncated
    // Accrue pays only amounts of a currency here; another kind of reward is refused, and the
    // false result tells the caller that nothing was given.
    EXPECT_FALSE(accrual.Accrue(RewardType::ManagerBonus, 5.0));
    EXPECT_DOUBLE_EQ(money.Value(), money0 + 12.5);
    EXPECT_EQ(gems.Value(), gems0 + 3);

    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        RewardType Type;
        double Amount;
    };
    // Infinity is in this list for gems only. For money it is accepted further down and limited to
    // a finite value.
    for (const Case c : {Case{RewardType::SoftCurrency, std::nan("")}, Case{RewardType::SoftCurrency, -1.0},
                         Case{RewardType::HardCurrency, std::nan("")}, Case{RewardType::HardCurrency, inf},
                         Case{RewardType::HardCurrency, -2.0}}) {
        EXPECT_FALSE(accrual.Accrue(c.Type, c.Amount)) << c.Amount;
    }
    EXPECT_DOUBLE_EQ(money.Value(), money0 + 12.5);
    EXPECT_EQ(gems.Value(), gems0 + 3);

    // Beyond what the currencies hold: clamped, never wrapped.
    EXPECT_TRUE(accrual.Accrue(RewardType::HardCurrency, 1e12));
    // 1e12 is far above the largest int, and converting such a double directly would be undefined
    // in C++. The limit therefore has to be applied before the conversion.
    EXPECT_EQ(gems.Value(), std::numeric_limits<int>::max());
    EXPECT_TRUE(accrual.Accrue(RewardType::SoftCurrency, inf));
    EXPECT_TRUE(std::isfinite(money.Value()));
}

namespace {

// A prompt with a fixed answer that counts how often it was opened. With closesAtOnce it raises
// Closed from inside Open, so the queue is called back before its own call has returned.
class FakeOffer final : public Game::Purchasing::Offers::Common::IOfferMaker {
public:
    explicit FakeOffer(bool canMake, bool closesAtOnce = false)
        : _canMake(canMake), _closesAtOnce(closesAtOnce) {}
    Vorn::Sink<>& Closed() override { return _closed; }
    bool TryMakeOffer() override { return _canMake; }
    void Open() override {
        // Counted before the event, because the event can already lead the queue on to the next
        // prompt.
        ++Opened;
        if (_closesAtOnce) {
            _closed.Invoke();
        }
    }
    void Close() { _closed.Invoke(); }
    int Opened = 0;

private:
    bool _canMake, _closesAtOnce;
    Vorn::Event<> _closed;
};

} // namespace

TEST(OfferQueue, ShowsOneAtATimeAndSkipsWhatCannotBeMade) {
    FakeOffer first(true), second(false), third(true), fourth(true, true), fifth(true);
    Game::Purchasing::Offers::Common::OfferQueue queue;
    for (FakeOffer* offer : {&first, &second, &third, &fourth, &fifth}) {
        // The first prompt opens during its Add; the others wait. The queue keeps the pointers, so
        // the offers are declared before it and outlive it.
        queue.Add(offer);
    }
    EXPECT_EQ(first.Opened, 1);
    EXPECT_EQ(third.Opened, 0);
    first.Close();
    // The second prompt refuses when its turn comes, so it must be passed over without being
    // opened and without stopping the queue.
    EXPECT_EQ(second.Opened, 0);
    EXPECT_EQ(third.Opened, 1);
    EXPECT_EQ(queue.Current(), &third);
    first.Close(); // a prompt that is no longer current moves nothing
    EXPECT_EQ(fourth.Opened, 0);
    third.Close(); // the fourth closes inside its own opening: the fifth follows at once
    EXPECT_EQ(fourth.Opened, 1);
    // Both have opened exactly once, so the nested Closed moved the queue one step and neither
    // skipped nor repeated a prompt.
    EXPECT_EQ(fifth.Opened, 1);
    EXPECT_EQ(queue.Current(), &fifth);
    fifth.Close();
    EXPECT_EQ(queue.Current(), nullptr);
}
