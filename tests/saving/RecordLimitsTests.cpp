/*
 * Checks that RecordLimits::Apply edits a saved record in place and returns how many values it
 * changed. A normal record must come back equal with a count of 0, while a damaged one is brought
 * within bounds field by field. Currency amounts are tested apart, because money and reputation
 * share a number type but differ in whether a negative amount may stand.
 */
#include "engine/log/Log.h"
#include "saving/Records/RecordLimits.h"
#include "saving/Storage/StartingSavedData.h"

#include <gtest/gtest.h>
#include <limits>

using Game::Core::Data::GameInfoStateData;
using Vorn::Saving::RecordLimits;

namespace {

TEST(RecordLimits, LeavesEveryValueAGameWritesAlone) {
    GameInfoStateData d = Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData();
    d.SystemInfo.TotalPlayTime = 86400;
    d.World.Currency.Money = Vorn::ScientificNotation::ScientificNotationData(3.5e40);
    d.World.Business.Prison.Content.push_back(
        {1, true, {true, 133'000'000'000'000'000LL, 133'000'000'100'000'000LL}, 48, {}});
    d.World.Business.Rooms.Content.emplace_back().Service.Points.push_back({1, 3, {true, 12.0, 4.5}});
    // The whole record is compared with this copy, so a change that the returned count missed
    // would still fail the test.
    const GameInfoStateData before = d;
    EXPECT_EQ(RecordLimits::Apply(d), 0);
    EXPECT_EQ(d, before);
}

TEST(RecordLimits, BringsDamagedValuesWithinBounds) {
    GameInfoStateData d;
    d.SystemInfo.DateSaved = -5;
    d.World.WorldTime.Value = std::numeric_limits<std::int64_t>::max();
    d.OfflineEarnings.Multiplier = std::numeric_limits<double>::quiet_NaN();
    d.World.Business.Prison.AdmissionVisitorCount = -1;
    d.World.Business.Prison.Content.push_back({1, true, {}, std::numeric_limits<std::int32_t>::max(), {}});
    d.World.Business.Rooms.Content.emplace_back().Service.Points.push_back(
        {1, -7, {true, -1.0, std::numeric_limits<double>::infinity()}});
    // Eight fields are damaged and each counts once, the two doubles of the timer separately. The
    // replacement depends on the kind of value: a time out of range or a non-finite double becomes
    // 0, whereas a count that is too large is cut to MaxCount and a negative one is raised to 0.
    EXPECT_EQ(RecordLimits::Apply(d), 8);
    EXPECT_EQ(d.SystemInfo.DateSaved, 0);
    EXPECT_EQ(d.World.WorldTime.Value, 0);
    EXPECT_EQ(d.OfflineEarnings.Multiplier, 0.0);
    EXPECT_EQ(d.World.Business.Prison.AdmissionVisitorCount, 0);
    EXPECT_EQ(d.World.Business.Prison.Content[0].VisitorCount, RecordLimits::MaxCount);
    const auto& point = d.World.Business.Rooms.Content[0].Service.Points[0];
    EXPECT_EQ(point.VisitorCount, 0);
    EXPECT_EQ(point.Timer.TargetTime, 0.0);
    EXPECT_EQ(point.Timer.LeftTime, 0.0);
}

TEST(RecordLimits, KeepsMoneyAndReputationFiniteWhateverTheOrderAndMoneyNotBelowZero) {
    using Vorn::ScientificNotation::ScientificNotationData;
    constexpr double Largest = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    // {1.5e14, 400} stands for 1.5e414, past the largest double of about 1.8e308, so it is capped
    // at Largest. With a minus sign, reputation is capped at -Largest, but money goes to 0.
    const struct {
        const char* name;
        ScientificNotationData saved;
        double money;      // as the money record then loads
        double reputation; // the same amount saved as reputation
    } cases[] = {
        {"a huge order", {1.5e14, 400}, Largest, Largest},
        {"the Largest order an int holds", {2.0, std::numeric_limits<std::int32_t>::max()}, Largest, Largest},
        {"a negative amount", {-5.0, 0}, 0.0, -5.0},
        {"a huge negative amount", {-1.5e14, 400}, 0.0, -Largest},
        {"an infinite mantissa", {inf, 0}, Largest, Largest},
        {"no number", {std::numeric_limits<double>::quiet_NaN(), 3}, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        GameInfoStateData d;
        d.World.Currency.Money = c.saved;
        d.World.Currency.Reputation = c.saved;
        Engine::Log::Capture log;
        RecordLimits::Apply(d);
        EXPECT_EQ(d.World.Currency.Money.ToDouble(), c.money) << c.name;
        EXPECT_EQ(d.World.Currency.Reputation.ToDouble(), c.reputation) << c.name;
        EXPECT_TRUE(log.Contains("World.Currency.Money of")) << c.name;
    }
    // An order past a double's powers of ten is kept when the amount itself fits.
    GameInfoStateData d;
    // 10^400 alone overflows a double, yet 1e-100 times 10^400 is 1e300, so the limit has to judge
    // the combined amount and not the order by itself.
    d.World.Currency.Money = {1e-100, 400};
    EXPECT_EQ(RecordLimits::Apply(d), 0);
    EXPECT_DOUBLE_EQ(d.World.Currency.Money.ToDouble(), 1e300);
}

} // namespace
