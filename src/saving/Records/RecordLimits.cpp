/*
 * Brings the numbers of a loaded or built save tree within bounds, in place, and reports how many
 * it had to change. Apply walks the tree from the root down and hands values to one Limiter, whose
 * helpers each enforce one kind of range and add to a shared counter. Ids, flags, settings and
 * tutorial state are not touched. A result of 0 means the record is exactly as it was passed in.
 */
#include "saving/Records/RecordLimits.h"

#include "engine/log/Log.h"

#include <cmath>
#include <limits>

namespace Vorn::Saving {
namespace {

struct Limiter {
    // Counts corrected values, not records: a room with a bad level and a negative visitor count
    // adds 2.
    int Changed = 0;

    void Count(std::int32_t& value) { Clamp(value, 0, RecordLimits::MaxCount); }
    void Level(std::int32_t& value) { Clamp(value, 0, RecordLimits::MaxLevel); }
    // Moves an outlier to the nearest bound, so a level of -3 becomes 0 and one above MaxLevel
    // becomes MaxLevel.
    void Clamp(std::int32_t& value, std::int32_t lo, std::int32_t hi) {
        const std::int32_t clamped = value < lo ? lo : (value > hi ? hi : value);
        Changed += clamped != value ? 1 : 0;
        value = clamped;
    }
    void Finite(double& value) {
        if (!std::isfinite(value)) {
            value = 0.0;
            ++Changed;
        }
    }
    void Seconds(double& value) {
        // Must come before the sign test: NaN compares false with everything and would pass it.
        // Negative infinity is already 0 afterwards, so it is counted once.
        Finite(value);
        if (value < 0.0) {
            value = 0.0;
            ++Changed;
        }
    }
    // Unlike Clamp, a date past the upper limit falls back to 0, not to the limit.
    void FileTime(std::int64_t& value) {
        if (value < 0 || value > RecordLimits::MaxFileTime) {
            value = 0;
            ++Changed;
        }
    }
    void Timer(Vorn::Time::Timer::TimerData& timer) {
        FileTime(timer.StartDate);
        FileTime(timer.EndDate);
    }
    void Timer(Vorn::Time::Timer::ProgressTimerData& timer) {
        Seconds(timer.TargetTime);
        Seconds(timer.LeftTime);
    }
    void Improved(Game::Improved::Data::ImprovedStateData& item) { Level(item.Level); }
    // An amount kept as mantissa and order: whatever the order, it loads as a finite value (at most the
    // largest double, and not below 0 when `nonNegative`), never as an infinity the next save writes 0.
    void Amount(Vorn::ScientificNotation::ScientificNotationData& amount, bool nonNegative,
                const char* path) {
        constexpr double Largest = std::numeric_limits<double>::max();
        const double value = std::isnan(amount.Mantissa) ? 0.0 : amount.ToDouble();
        const double clamped = std::fmax(nonNegative ? 0.0 : -Largest, std::fmin(value, Largest));
        // NaN was replaced by 0 above, so the comparison alone would find nothing changed and
        // leave the NaN mantissa in the record.
        if (clamped == value && !std::isnan(amount.Mantissa)) {
            return;
        }
        // Logged before the overwrite, while the amount still holds its original mantissa and
        // order.
        Engine::Log::Warning("[Saving] {} of {} x 10^{} is out of range; it loads as {}", path,
                             amount.Mantissa, amount.Order, clamped);
        amount = Vorn::ScientificNotation::ScientificNotationData(clamped);
        ++Changed;
    }
};

} // namespace

int RecordLimits::Apply(Game::Core::Data::GameInfoStateData& data) {
    Limiter l;
    l.FileTime(data.SystemInfo.DateSaved);
    if (data.SystemInfo.TotalPlayTime < 0) {
        data.SystemInfo.TotalPlayTime = 0;
        ++l.Changed;
    }
    // Only finiteness is enforced here; a negative multiplier stays.
    l.Finite(data.OfflineEarnings.Multiplier);
    if (data.OfflineEarnings.Time < 0) {
        data.OfflineEarnings.Time = 0;
        ++l.Changed;
    }
    auto& world = data.World;
    l.FileTime(world.WorldTime.Value);
    if (world.Currency.Gems < 0) {
        world.Currency.Gems = 0;
        ++l.Changed;
    }
    l.Amount(world.Currency.Money, true, "World.Currency.Money");
    // Reputation may be negative, so -5 is kept, while the same value in Money becomes 0.
    l.Amount(world.Currency.Reputation, false, "World.Currency.Reputation");
    // The loops bind by reference because the helpers write into the record itself.
    for (auto& room : world.Business.Rooms.Content) {
        l.Improved(room.Improvement);
        for (auto& place : room.Service.Places) {
            l.Improved(place);
        }
        for (auto& point : room.Service.Points) {
            l.Count(point.VisitorCount);
            l.Timer(point.Timer);
        }
        l.Count(room.Content.VisitorCount);
        for (auto& item : room.Content.Content) {
            l.Improved(item);
        }
        l.Timer(room.OpenTimer);
    }
    l.Count(world.Business.Prison.AdmissionVisitorCount);
    for (auto& sector : world.Business.Prison.Content) {
        l.Count(sector.VisitorCount);
        l.Timer(sector.OpenTimer);
        for (auto& block : sector.Content) {
            l.Timer(block.OpenTimer);
        }
    }
    for (auto& group : world.Missions.GeneralMissions.Groups) {
        l.Finite(group.Mission.Progress);
    }
    l.Timer(data.Purchases.AdsBonuses.TemporaryMoneyBonus.TimerData);
    l.Timer(data.Purchases.AdsBonuses.FreeBuildReward.Cooldown);
    if (l.Changed > 0) {
        Engine::Log::Warning(
            "[Saving] The save record held {} values out of range; they were set within bounds", l.Changed);
    }
    return l.Changed;
}

} // namespace Vorn::Saving
