/*
 * Checks the balance rules and the event order of the int, long and double currencies. Adding
 * fires ValueChanged and then Added, a silent add only ValueChanged, and a refused spend only
 * FailedSpend with the missing amount. The whole-number types share one spending table; the double
 * has its own because it charges whole units. Most tests record events as text and compare the
 * full list, so an extra or misplaced event fails too.
 */
#include "engine/log/Log.h"
#include "framework/Currencies/DoubleCurrency.h"
#include "framework/Currencies/IntCurrency.h"
#include "framework/Currencies/LongCurrency.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorn::Common::Currency;

namespace {

// Every event of a currency, in the order fired.
template <class T> struct Log {
    std::vector<std::string> Lines;
    // Declared after Lines, so it is destroyed first and no handler can write to a list that is
    // gone.
    std::vector<Vorn::ScopedConnection> Connections;
    // The handlers keep this pointer, so the log must stay at one address while it is connected.
    explicit Log(ICurrency<T>& currency) {
        Connections.emplace_back(
            currency.ValueChanged().Subscribe([this](T v) { Lines.push_back("changed " + Text(v)); }));
        Connections.emplace_back(
            currency.Added().Subscribe([this](T v) { Lines.push_back("added " + Text(v)); }));
        Connections.emplace_back(
            currency.FailedSpend().Subscribe([this](T v) { Lines.push_back("failed " + Text(v)); }));
    }
    static std::string Text(T v) {
        std::string s = std::to_string(v);
        // std::to_string writes six decimals, so 3.75 arrives as 3.750000 and loses its zeros.
        // Whole numbers must skip this: 10 would turn into 1.
        if constexpr (std::is_floating_point_v<T>) {
            s.erase(s.find_last_not_of('0') + 1);
            // 10.000000 is down to "10." here and loses the point as well.
            if (s.back() == '.') {
                s.pop_back();
            }
        }
        return s;
    }
};

} // namespace

TEST(Currencies, AddFiresValueThenAddedAndSilentOnlyValue) {
    IntCurrency gems(10);
    Log<std::int32_t> log(gems);
    // Adding zero is not skipped: both events fire with the balance still at 10. The silent 5 then
    // gives 15, and the last 3 gives 18.
    gems.Add(0);
    gems.AddSilent(5);
    gems.Add(3);
    EXPECT_EQ(log.Lines,
              (std::vector<std::string>{"changed 10", "added 0", "changed 15", "changed 18", "added 3"}));

    DoubleCurrency money(1.5);
    Log<double> moneyLog(money);
    money.Add(2.25);
    money.AddSilent(1);
    EXPECT_EQ(moneyLog.Lines, (std::vector<std::string>{"changed 3.75", "added 2.25", "changed 4.75"}));
}

// Money that would pass the largest double stays there: an infinite balance would be saved as nothing.
TEST(Currencies, DoubleAddStopsAtTheLargestFiniteAmountAndSaysSoOnce) {
    constexpr double Largest = std::numeric_limits<double>::max();
    Engine::Log::Capture capture;
    DoubleCurrency money(Largest * 0.75);
    Log<double> events(money);
    // 0.75 and 0.5 of Largest make 1.25 of it, which would be infinity, so the balance stops at
    // Largest.
    money.Add(Largest * 0.5);
    EXPECT_EQ(money.Value(), Largest);
    EXPECT_EQ(events.Lines.size(), 2u); // changed, then added, as for any add
    money.AddSilent(Largest);
    money.Add(std::numeric_limits<double>::infinity());
    EXPECT_EQ(money.Value(), Largest);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 1u); // on reaching it, not on every payment
    EXPECT_TRUE(money.TrySpend(Largest * 0.5));                // the balance is still a number to spend
    EXPECT_EQ(money.Value(), Largest * 0.5);

    // A second currency warns for itself, which brings the count to 2.
    DoubleCurrency reputation;
    reputation.AddSilent(std::numeric_limits<double>::infinity());
    EXPECT_EQ(reputation.Value(), Largest);
    // Takes the balance off the limit, so the next Add reaches it anew and the unchanged warning
    // count means something.
    reputation.Set(3.0);
    reputation.Add(Largest); // rounds to the Largest without passing it: nothing to say
    EXPECT_EQ(reputation.Value(), Largest);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 2u);
}

TEST(Currencies, NegativeAddIsRefusedForIntAndDoubleButNotLong) {
    IntCurrency gems(10);
    DoubleCurrency money(10);
    Log<std::int32_t> gemsLog(gems);
    Log<double> moneyLog(money);
    // 10 - 1e-300 rounds back to 10, so the last call can only be caught by looking at the sign of
    // the amount, not at the new balance.
    const std::vector<std::function<void()>> refused = {
        [&] { gems.Add(-1); },          [&] { gems.AddSilent(-1); }, [&] { money.Add(-0.5); },
        [&] { money.AddSilent(-0.5); }, [&] { money.Add(-1e-300); },
    };
    for (const auto& call : refused) {
        // Caught by hand rather than with EXPECT_THROW because the message is compared as well.
        try {
            call();
            ADD_FAILURE() << "a negative amount must be refused";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "The value cannot be less than zero");
        }
    }
    // A refused call must leave no trace: same balance, no event.
    EXPECT_EQ(gems.Value(), 10);
    EXPECT_EQ(money.Value(), 10.0);
    EXPECT_TRUE(gemsLog.Lines.empty());
    EXPECT_TRUE(moneyLog.Lines.empty());

    LongCurrency coins(10);
    Log<std::int64_t> coinsLog(coins);
    // The long currency takes negative amounts as they come: 10 - 4 is 6, then 6 - 1 is 5, with
    // the usual events.
    coins.Add(-4);
    coins.AddSilent(-1);
    EXPECT_EQ(coins.Value(), 5);
    EXPECT_EQ(coinsLog.Lines, (std::vector<std::string>{"changed 6", "added -4", "changed 5"}));
}

TEST(Currencies, WholeNumberSpending) {
    // Each row runs on both whole-number currencies, so balances and prices must fit 32 bits.
    struct Case {
        std::int64_t balance, price;
        bool ok;
        std::int64_t after;
        std::vector<std::string> lines;
    };
    // Balance 5 against price 12 reports the missing 7. A price of 0 succeeds and still fires
    // ValueChanged, though the balance stays 5.
    const Case cases[] =
        {
            {100, 100, true, 0, {"changed 0"}}, {0, 1, false, 0, {"failed 1"}},
            {5, 12, false, 5, {"failed 7"}},    {5, 0, true, 5, {"changed 5"}},
            {5, -3, true, 8, {"changed 8"}}, // a negative price raises the balance, without Added
        };
    for (const Case& c : cases) {
        IntCurrency gems(static_cast<std::int32_t>(c.balance));
        Log<std::int32_t> gemsLog(gems);
        // CheckSpend runs while the log is listening, so the expected lines also prove that it
        // fires nothing and charges nothing.
        EXPECT_EQ(gems.CheckSpend(static_cast<std::int32_t>(c.price)), c.ok);
        EXPECT_EQ(gems.TrySpend(static_cast<std::int32_t>(c.price)), c.ok);
        EXPECT_EQ(gems.Value(), c.after);
        EXPECT_EQ(gemsLog.Lines, c.lines);

        LongCurrency coins(c.balance);
        Log<std::int64_t> coinsLog(coins);
        EXPECT_EQ(coins.CheckSpend(c.price), c.ok);
        EXPECT_EQ(coins.TrySpend(c.price), c.ok);
        EXPECT_EQ(coins.Value(), c.after);
        EXPECT_EQ(coinsLog.Lines, c.lines);
    }
    // The shortfall of an int currency wraps like its sums instead of overflowing.
    IntCurrency debt(-10);
    std::int32_t missing = 0;
    debt.FailedSpend().Subscribe([&](std::int32_t v) { missing = v; });
    // The shortfall is 2147483647 + 10 = 2147483657. Less 2^32 that is -2147483639, the smallest
    // int plus 9.
    EXPECT_FALSE(debt.TrySpend(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(missing, std::numeric_limits<std::int32_t>::min() + 9);
}

TEST(Currencies, DoubleSpendingCountsWholeUnits) {
    struct Case {
        double balance, price;
        bool ok;
        double after;
        double missing; // only when refused
    };
    // The charge is floor(price), and a shortfall is counted between floors: 3.2 against 5.7 lacks
    // 5 - 3 = 2, not 1.8. Results are written as subtractions because 10.9 - 10.0 is not exactly
    // the literal 0.9 and the comparison is exact.
    const Case cases[] = {
        {10.9, 10.99, true, 10.9 - 10.0, 0}, // the price's fraction is free, the balance's stays
        {99.5, 100.0, false, 99.5, 1.0},     {100.2, 99.9, true, 100.2 - 99.0, 0},
        {0.99, 0.5, true, 0.99, 0},      // floor(0.5) is 0: nothing is charged
        {3.2, 5.7, false, 3.2, 2.0},     // shortfall in whole units
        {5.0, -2.5, true, 5.0 + 3.0, 0}, // floor(-2.5) = -3 raises the balance by 3
    };
    for (const Case& c : cases) {
        DoubleCurrency money(c.balance);
        std::vector<double> changed, failed, added;
        money.ValueChanged().Subscribe([&](double v) { changed.push_back(v); });
        money.FailedSpend().Subscribe([&](double v) { failed.push_back(v); });
        money.Added().Subscribe([&](double v) { added.push_back(v); });
        EXPECT_EQ(money.CheckSpend(c.price), c.ok) << c.balance << " pays " << c.price;
        EXPECT_EQ(money.TrySpend(c.price), c.ok) << c.balance << " pays " << c.price;
        EXPECT_EQ(money.Value(), c.after) << c.balance << " pays " << c.price;
        // A successful spend fires ValueChanged once even when nothing is charged, as with 0.99
        // and price 0.5.
        EXPECT_EQ(changed, c.ok ? std::vector<double>{c.after} : std::vector<double>{});
        EXPECT_EQ(failed, c.ok ? std::vector<double>{} : std::vector<double>{c.missing});
        // Holds for the negative price too, although the balance grows.
        EXPECT_TRUE(added.empty());
    }
}
