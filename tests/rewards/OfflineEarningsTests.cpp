// The offline earnings offer: the time that counts, the tutorial and minimum-time rules, and what
// each way of closing the window pays.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "framework/Currencies/DoubleCurrency.h"
#include "framework/Currencies/IntCurrency.h"
#include "rewards/AdsButtonsState.h"
#include "rewards/Offers/OfflineEarningsOffer.h"
#include "rewards/Reward/Profit/MoneyProfitCalculator.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"
#include "ui/Windows/WindowFrame.h"
#include "world_state/Core/OfflineEarnings.h"

namespace {

using Game::UI::Windows::StateWindow;
using Game::UI::Windows::OfflineEarnings::OfflineEarningsWindow;

struct OfflineWorld {
    // The whole fixture runs on this clock, so the time away is exact. As members are destroyed in
    // reverse order, it outlives the runtime declared below it.
    Engine::FakeClock Clock{Engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::Runtime Runtime;
    // Half the income for at most two hours.
    Game::Core::OfflineEarnings Earnings{0.0, -7200};
    // An income of 3 a minute lies below the calculator's minimum of 10, so the amounts in these
    // tests are worked out from 10.
    Game::Purchasing::Reward::Profit::MoneyProfitCalculator Calculator{[] { return 3.0; }, nullptr};
    Vorn::Common::Currency::DoubleCurrency Money{0.0};
    Vorn::Common::Currency::IntCurrency Gems{50};
    OfflineEarningsWindow* Window = nullptr;
    Game::Purchasing::Offers::OfflineEarningsOffer* Offer = nullptr;
    // File time of the last save, read by the offer through a lambda. It stays 0 in the
    // first-start case, which stands for having no earlier save.
    std::int64_t Saved = 0;
    bool Tutorial = true;
    int Closed = 0;
    // Declared after the runtime so that it disconnects first, while the offer it listens to still
    // exists.
    Vorn::ScopedConnection ClosedConnection;

    OfflineWorld() {
        Engine::Clock::SetCurrent(&Clock);
        Engine::Runtime::BuildScope scope(Runtime);
        Game::UI::GameWindows::WindowFrame frame;
        Window = &Game::UI::GameWindows::AddFramedWindow<OfflineEarningsWindow>(
            Runtime, "OfflineEarningsWindow", Game::UI::Style::Icon::Money, 620, 360, frame);
        Window->Build(Runtime, frame);
        Window->Init(&Earnings, &Money, &Gems, 10);
        auto& ads = Window->DoubleButton()->GetGameObject().AddComponent<Vorn::Ads::UI::AdsButtonsState>();
        ads.Setup(nullptr, nullptr, Window->DoubleButton());
        Window->SetAdsWatching(&ads);
        Offer = &Runtime.CreateObject("Offer").AddComponent<Game::Purchasing::Offers::OfflineEarningsOffer>();
        // Both lambdas read the fixture's fields at the time of the call, so a test can change
        // them after construction. They capture `this`, so the fixture must stay where it was
        // built.
        Offer->Setup(
            Window, &Earnings, &Calculator, nullptr, [this] { return Saved; }, [this] { return Tutorial; });
        Offer->Init();
        ClosedConnection = Offer->Closed().Subscribe([this] { ++Closed; });
    }
    ~OfflineWorld() { Engine::Clock::SetCurrent(nullptr); }
    // Moves the clock and the frames by the same amount. The default 30 frames are half a second,
    // enough for the window to finish opening or closing.
    void Step(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            Clock.AdvanceSeconds(1.0 / 60);
            Runtime.StepFrame(1.0 / 60);
        }
    }
    // Backdates the save and opens the offer; 10800 seconds put the save at 09:00. TryMakeOffer
    // must be true even for an absence that shows no window, because Open decides that. A failed
    // assertion here leaves only this helper, and the test goes on.
    void AwayFor(double seconds) {
        Saved = Engine::Clock::ToFileTime(Engine::Clock::UtcNow().AddSeconds(-seconds));
        ASSERT_TRUE(Offer->TryMakeOffer());
        Offer->Open();
        Step();
    }
};

} // namespace

TEST(OfflineEarningsOffer, ThreeHoursWithATwoHourCapPayOneHundredTwentyMinutes) {
    OfflineWorld w;
    w.AwayFor(3 * 3600);
    ASSERT_EQ(w.Window->State(), StateWindow::Open);
    // 0.5 × 120 minutes of the minimum profit of 10.
    EXPECT_DOUBLE_EQ(w.Window->Money(), 600.0);
    EXPECT_FALSE(w.Offer->TryMakeOffer()); // offered once per start
    w.Window->CollectButton()->Click();
    w.Step();
    EXPECT_DOUBLE_EQ(w.Money.Value(), 600.0);
    EXPECT_EQ(w.Closed, 1);
}

TEST(OfflineEarningsOffer, TheRewardButtonDoublesAndGemsTriple) {
    {
        OfflineWorld w;
        w.AwayFor(600);
        w.Window->DoubleButton()->Click();
        w.Step();
        EXPECT_EQ(w.Window->State(), StateWindow::Close);
        EXPECT_DOUBLE_EQ(w.Money.Value(), 2 * 0.5 * 10 * 10);
    }
    {
        // A new world is needed, since the offer can be made only once per start.
        OfflineWorld w;
        w.AwayFor(600);
        w.Window->TripleButton()->Click();
        w.Step();
        EXPECT_DOUBLE_EQ(w.Money.Value(), 3 * 0.5 * 10 * 10);
        // Ten minutes at half of 10 make 50, so three times that is 150. The price of 10 gems
        // given to Init leaves 40 of 50.
        EXPECT_EQ(w.Gems.Value(), 40);
    }
}

TEST(OfflineEarningsOffer, NoWindowUnderAMinuteWithoutTheTutorialOrOnAFirstStart) {
    struct Case {
        double Away;
        bool Tutorial;
        bool FirstStart;
    };
    for (const Case c : {Case{59, true, false}, Case{3600, false, false}, Case{3600, true, true}}) {
        OfflineWorld w;
        // Has to be set before the offer opens, which is when the rule is applied.
        w.Tutorial = c.Tutorial;
        if (c.FirstStart) {
            w.Offer->Open();
        } else {
            w.AwayFor(c.Away);
        }
        EXPECT_EQ(w.Window->State(), StateWindow::Close) << c.Away;
        // Closed must be raised even though nothing was shown, because an offer queue moves on
        // only at that event. The first-start case runs no frame, so there the event comes from
        // inside Open.
        EXPECT_EQ(w.Closed, 1) << c.Away;
        EXPECT_DOUBLE_EQ(w.Money.Value(), 0.0);
    }
}

TEST(OfflineEarningsOffer, QuittingWithTheWindowOpenPaysOnce) {
    OfflineWorld w;
    w.AwayFor(600);
    ASSERT_EQ(w.Window->State(), StateWindow::Open);
    // Quitting counts as a plain collect: 0.5 × 10 minutes × 10 = 50. Closing the window
    // afterwards must find the reward already paid.
    w.Runtime.Quit();
    EXPECT_DOUBLE_EQ(w.Money.Value(), 50.0);
    w.Window->Close();
    w.Step();
    EXPECT_DOUBLE_EQ(w.Money.Value(), 50.0);
}
