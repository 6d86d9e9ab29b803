// The quarter-hour accrual and the night time's clock speed, on a world clock driven tick by tick.
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "framework/Currencies/DoubleCurrency.h"
#include "framework/Values/DoubleValue.h"
#include "prison_world/Acruals/ProfitAccrual.h"
#include "prison_world/NightTime.h"
#include "world_state/Shared/WorldTime.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Game::Acruals::ProfitAccrual;
using Game::Core::World::WorldTime;

// Every clock starts on the same fixed date, so cases differ only by hour and minute. The clock
// lives on the heap and keeps its address while the accrual and the night time hold a pointer to
// it.
std::unique_ptr<WorldTime> ClockAt(int hour, int minute) {
    return std::make_unique<WorldTime>(
        Engine::Clock::ToFileTime(Engine::DateTime::FromParts(2024, 3, 1, hour, minute)));
}

// Wires one ProfitAccrual to a caller's clock and to its own money and profit, and records each
// payment in order. The subscription captures this, so an Accrual must stay where it was built and
// not be copied or moved.
struct Accrual {
    explicit Accrual(WorldTime& time, double profitValue) : profit(profitValue) {
        accrual = &runtime.CreateObject("Accrual").AddComponent<ProfitAccrual>();
        accrual->Setup(&time, &money, &profit);
        // Subscribed before Init, so a payment made during Init itself would be recorded too.
        accrual->Accrued().Subscribe([this](double amount) { payments.push_back(amount); });
        accrual->Init();
    }
    Engine::Runtime runtime;
    Vorn::Common::Currency::DoubleCurrency money;
    Vorn::Common::Values::DoubleValue profit;
    ProfitAccrual* accrual = nullptr;
    std::vector<double> payments;
};

// The minutes of the hour at which the accrual paid while the clock moved minute by minute.
TEST(ProfitAccrual, PaysAtTheFirstMinuteOfEachQuarterAndSkipsTheQuarterInProgress) {
    struct Case {
        int StartMinute;
        std::vector<int> Paid; // over the next hour
    };
    // A start at minute 7 lies inside 0 to 14, so the first payment comes at 15. A start exactly
    // on a boundary counts as a quarter already in progress: from minute 0 the first payment is at
    // 15, and minute 0 pays only as the last of the hour.
    for (const Case& c : {Case{7, {15, 30, 45, 0}}, Case{50, {0, 15, 30, 45}}, Case{0, {15, 30, 45, 0}},
                          Case{45, {0, 15, 30, 45}}}) {
        auto time = ClockAt(12, c.StartMinute);
        Accrual a(*time, 400);
        std::vector<int> paid;
        // Sixty steps of one minute visit each minute of the hour once, so every boundary is met
        // exactly one time.
        for (int i = 0; i < 60; ++i) {
            const std::size_t before = a.payments.size();
            time->AddTime(60);
            if (a.payments.size() > before) {
                // The minute is read after the clock has moved, so it is the minute just reached
                // that triggered the payment.
                paid.push_back(time->Value().Minute());
            }
        }
        EXPECT_EQ(paid, c.Paid) << "start at minute " << c.StartMinute;
    }
}

TEST(ProfitAccrual, EachPaymentIsAQuarterOfTheProfitDividedByTheClockSpeed) {
    // A quarter of 400 is 100; at speed 1 that is paid whole, at speed 4 it is 100 / 4 = 25.
    for (const auto& [speed, payment] : {std::pair{1.0f, 100.0}, std::pair{4.0f, 25.0}}) {
        auto time = ClockAt(12, 7);
        time->SpeedMultiplier = speed;
        Accrual a(*time, 400);
        // AddTime takes clock seconds and does not apply the multiplier itself, so eight minutes
        // reach 12:15 at either speed.
        time->AddTime(8 * 60); // to 12:15
        // Must stop the test on failure, because front() on an empty vector is undefined.
        ASSERT_EQ(a.payments.size(), 1u);
        EXPECT_DOUBLE_EQ(a.payments.front(), payment);
        EXPECT_DOUBLE_EQ(a.money.Value(), payment);
    }
}

TEST(ProfitAccrual, NoProfitPaysNothingAndFiresNothing) {
    auto time = ClockAt(12, 7);
    Accrual a(*time, 0);
    time->AddTime(60 * 60);
    // Checked apart from the money: a payment of 0 would leave the money at 0 but would still add
    // an entry here.
    EXPECT_TRUE(a.payments.empty());
    EXPECT_EQ(a.money.Value(), 0.0);
}

// One real minute of ticks (0.05 s each) by day and by night brings the same money.
TEST(ProfitAccrual, TheMoneyPerRealMinuteIsTheSameByDayAndByNight) {
    std::vector<double> earned;
    // By day, 1200 ticks of 3 clock seconds make one hour: 4 quarters of 100. By night each tick
    // is 12 seconds, which makes four hours, 0:07 to 4:07: 16 quarters of 25. Both give 400, and
    // the night run ends before the speed changes at 6.
    for (int startHour : {12, 0}) {
        auto time = ClockAt(startHour, 7);
        Engine::Runtime runtime;
        auto& night = runtime.CreateObject("Night").AddComponent<Game::GameWorld::NightTime>();
        night.SetWorldTime(time.get());
        // Init already sets the multiplier for the starting hour, so the first tick runs at the
        // right speed.
        night.Init();
        Accrual a(*time, 400);
        for (int tick = 0; tick < 20 * 60; ++tick) {
            // The caller scales the step by the current multiplier, read anew on each tick so that
            // a change of speed takes effect at once.
            time->AddTime(time->SpeedMultiplier * 0.05f * 60.0f);
        }
        earned.push_back(a.money.Value());
    }
    EXPECT_DOUBLE_EQ(earned[0], 400.0);
    EXPECT_DOUBLE_EQ(earned[1], 400.0);
}

// Across the night's edges, built as the game starts: the accrual set up and started before the
// night time. The night speed of a minute is set before that minute's payment, so a payment made on
// entering a window pays at the speed the window runs at.
TEST(ProfitAccrual, APaymentAtTheNightsEdgeUsesTheSpeedOfTheWindowItEnters) {
    struct Payment {
        int Hour, Minute;
        double Amount;
    };
    struct Case {
        int StartHour, StartMinute;
        std::vector<Payment> Paid; // to 40 minutes later
    };
    const Case cases[] = {
        {5, 40, {{5, 45, 25}, {6, 0, 100}, {6, 15, 100}}},
        {23, 40, {{23, 45, 100}, {0, 0, 25}, {0, 15, 25}}},
    };
    for (const Case& c : cases) {
        auto time = ClockAt(c.StartHour, c.StartMinute);
        Engine::Runtime runtime;
        auto& night = runtime.CreateObject("Night").AddComponent<Game::GameWorld::NightTime>();
        night.SetWorldTime(time.get());
        Accrual a(*time, 400); // started first, as the game's initializer does
        night.Init();
        std::vector<Payment> paid;
        for (int i = 0; i < 40; ++i) {
            const std::size_t before = a.payments.size();
            time->AddTime(60);
            if (a.payments.size() > before) {
                paid.push_back({time->Value().Hour(), time->Value().Minute(), a.payments.back()});
            }
        }
        ASSERT_EQ(paid.size(), c.Paid.size()) << c.StartHour << ":" << c.StartMinute;
        for (std::size_t i = 0; i < paid.size(); ++i) {
            EXPECT_EQ(paid[i].Hour, c.Paid[i].Hour);
            EXPECT_EQ(paid[i].Minute, c.Paid[i].Minute);
            EXPECT_DOUBLE_EQ(paid[i].Amount, c.Paid[i].Amount) << paid[i].Hour << ":" << paid[i].Minute;
        }
    }
}

TEST(ProfitAccrual, AWrongWindowListKeepsTheQuarters) {
    auto time = ClockAt(12, 7);
    Engine::Runtime runtime;
    auto& accrual = runtime.CreateObject("Accrual").AddComponent<ProfitAccrual>();
    // A lone value, a list that goes down from 30 to 20, and a value above 60. After all three the
    // multiplier is still 0.25, one of four equal windows.
    for (const std::vector<int>& minutes : {std::vector<int>{30}, {0, 30, 20, 60}, {0, 61}}) {
        accrual.SetTargetMinutes(minutes);
    }
    Vorn::Common::Currency::DoubleCurrency money;
    Vorn::Common::Values::DoubleValue profit(400);
    accrual.Setup(time.get(), &money, &profit);
    accrual.Init();
    EXPECT_DOUBLE_EQ(accrual.ProfitMultiplier(), 0.25);
    EXPECT_EQ(accrual.Index(), 2);
}

TEST(NightTime, TheClockRunsFourTimesFasterFromMidnightToSix) {
    struct Case {
        int Hour, Minute;
        float Multiplier;
    };
    // The night includes 0:00 but not 6:00, and 23:59 is still day. Each case reads the multiplier
    // right after Init, with no tick.
    for (const Case c : {Case{3, 0, 4}, Case{6, 0, 1}, Case{0, 0, 4}, Case{23, 59, 1}}) {
        auto time = ClockAt(c.Hour, c.Minute);
        Engine::Runtime runtime;
        auto& night = runtime.CreateObject("Night").AddComponent<Game::GameWorld::NightTime>();
        night.SetWorldTime(time.get());
        night.Init();
        EXPECT_EQ(time->SpeedMultiplier, c.Multiplier) << c.Hour << ":" << c.Minute;
    }
    // The change falls at the first minute of hour 6 and of hour 0.
    auto time = ClockAt(5, 59);
    Engine::Runtime runtime;
    auto& night = runtime.CreateObject("Night").AddComponent<Game::GameWorld::NightTime>();
    night.SetWorldTime(time.get());
    night.Init();
    // 5:59:30 is still in hour 5, so the fast speed must hold until the second half minute reaches
    // 6:00.
    time->AddTime(30);
    EXPECT_EQ(time->SpeedMultiplier, 4.0f);
    time->AddTime(30);
    EXPECT_EQ(time->SpeedMultiplier, 1.0f);
    // From 6:00, 18 hours less a minute is 23:59; the next 60 seconds cross into hour 0 of the
    // following day.
    time->AddTime(18 * 3600 - 60); // 23:59
    EXPECT_EQ(time->SpeedMultiplier, 1.0f);
    time->AddTime(60);
    EXPECT_EQ(time->SpeedMultiplier, 4.0f);
}

} // namespace
