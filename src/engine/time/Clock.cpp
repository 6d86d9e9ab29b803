// Wall-clock readings, the system and fake clocks, and local/UTC/file-time conversions.
// See Clock.h for what is supported.
//
// Index (grep "\[SECTION\]"):
//   DateTime
//   Clocks
//   Clock

#include "engine/time/Clock.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

namespace Engine {

namespace {

// Must agree with UnixEpochTicks: 621,355,968,000,000,000 / TicksPerDay is exactly 719,162.
constexpr std::int64_t DaysTo1970 = 719'162; // 0001-01-01 .. 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so a leap day falls at the end of the year and month lengths follow
    // one formula. 1970-01-01 becomes day 306 of year 1969: era 4 and day 135,080 of that era, so
    // 4 * 146,097 + 135,080 - 719,468 = 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int Year;
    unsigned Month;
    unsigned Day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    // An era is 400 years, or 146,097 days. Subtracting 146,096 first makes the division round
    // down for negative values, so doe stays within 0..146,096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of doe before dividing by 365. For day 0 (1970-01-01), doe is
    // 135,080 and (135,080 - 92 + 3 - 0) / 365 gives 369, the March-based year 1969; the return
    // line adds the year back for January and February.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), m, d};
}

// Plain division rounds toward zero, which would put an instant just before 1970 in the wrong
// second: -1 tick is in second -1, not 0. b must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t DayNumber(std::int64_t ticks) {
    return FloorDiv(ticks, DateTime::TicksPerDay);
}
std::int64_t TimeOfDay(std::int64_t ticks) {
    return ticks - DayNumber(ticks) * DateTime::TicksPerDay;
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

// Re-reads the zone when TZ changed (tests set it). tzset itself is not called every time: without TZ
// it reloads /etc/localtime on each call, which costs microseconds.
// Returns how many times the zone was read, so answers kept for one zone are dropped with it.
std::uint64_t FollowZoneChanges() {
    static std::uint64_t reads = 0;
    static bool initialized = false;
    static bool hadTz = false;
    static std::string lastTz;
    const char* tz = std::getenv("TZ");
    // hadTz tells an unset TZ from a set one, and the text is compared only when there is a
    // pointer to read. The first call always reads the zone, so the returned count is at least 1.
    if (!initialized || hadTz != (tz != nullptr) || (tz != nullptr && lastTz != tz)) {
        initialized = true;
        hadTz = tz != nullptr;
        lastTz = tz != nullptr ? tz : "";
        ::tzset();
        ++reads;
    }
    return reads;
}

// Offset (seconds) of local time at a UTC instant given in ticks.
std::int64_t OffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond));
    std::tm tm{};
    // localtime_r is not required to look at TZ itself, so a changed zone has to be picked up
    // before the conversion.
    FollowZoneChanges();
    if (::localtime_r(&seconds, &tm) == nullptr) {
        return 0;
    }
    return tm.tm_gmtoff;
}

// Offsets in effect around an instant: enough to see both sides of any daylight-saving change.
void NearbyOffsets(std::int64_t utcTicks, std::int64_t (&out)[5]) {
    constexpr std::int64_t Hour = 3600 * DateTime::TicksPerSecond;
    const std::int64_t probes[5] = {0, -26 * Hour, 26 * Hour, -3 * Hour, 3 * Hour};
    for (int i = 0; i < 5; ++i) {
        // out[0] is the offset at the instant itself. Probes past either end of the calendar are
        // clamped and simply repeat the offset found there.
        out[i] = OffsetAt(ClampTicks(utcTicks + probes[i]));
    }
}

IClock* g_current = nullptr;

} // namespace

// [SECTION] DateTime

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    const int y = std::clamp(year, 1, 9999);
    const int m = std::clamp(month, 1, 12);
    static constexpr int MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int maxDay = MonthDays[m - 1] + (m == 2 && leap ? 1 : 0);
    // The day is clamped last because its limit depends on the clamped year and month: 2023-02-30
    // becomes February 28, and 2024-02-30 becomes February 29.
    const int d = std::clamp(day, 1, maxDay);
    const int h = std::clamp(hour, 0, 23);
    const int mi = std::clamp(minute, 0, 59);
    const int s = std::clamp(second, 0, 59);
    const int ms = std::clamp(millisecond, 0, 999);
    if (y != year || m != month || d != day || h != hour || mi != minute || s != second ||
        ms != millisecond) {
        Log::Warning("[Clock] Date {}-{}-{} {}:{}:{}.{} is out of range; clamped", year, month, day, hour,
                     minute, second, millisecond);
    }
    const std::int64_t days =
        DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) + DaysTo1970;
    // The LL factors keep the product in 64 bits; one day in ticks is far beyond a 32-bit int. A
    // millisecond is 10,000 ticks.
    const std::int64_t ticks =
        days * TicksPerDay + ((h * 60LL + mi) * 60LL + s) * TicksPerSecond + ms * 10'000LL;
    return DateTime(ticks, kind);
}

int DateTime::Year() const {
    return CivilFromDays(DayNumber(_ticks) - DaysTo1970).Year;
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(DayNumber(_ticks) - DaysTo1970).Month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(DayNumber(_ticks) - DaysTo1970).Day);
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(_ticks) / (3600 * TicksPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay(_ticks) / (60 * TicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(_ticks) / TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay(_ticks) / 10'000 % 1000);
}
int DateTime::DayOfWeek() const {
    // Day 0 has to give 1 (Monday), hence the + 1. For 1970-01-01, 719,163 % 7 is 4, a Thursday.
    return static_cast<int>((DayNumber(_ticks) + 1) % 7);
} // 0001-01-01 was a Monday
int DateTime::DayOfYear() const {
    const Civil c = CivilFromDays(DayNumber(_ticks) - DaysTo1970);
    return static_cast<int>(DayNumber(_ticks) - DaysTo1970 - DaysFromCivil(c.Year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t result = 0;
    // After an overflow, result holds a wrapped value, so the end to clamp to is chosen by the
    // sign of the added ticks. The sum is made on the stored ticks whatever the kind, without a
    // zone lookup.
    if (__builtin_add_overflow(_ticks, ticks, &result) || result < 0 || result > MaxTicks) {
        Log::Warning("[Clock] Date arithmetic out of range; clamped");
        result = ticks < 0 ? 0 : MaxTicks;
    }
    return DateTime(result, _kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Checked before the cast, since converting a NaN or too large double to an integer is
    // undefined. Negative infinity gives the minimum date; NaN fails the ticks < 0 test and so
    // gives the maximum.
    if (!std::isfinite(ticks) || std::fabs(ticks) > static_cast<double>(MaxTicks)) {
        Log::Warning("[Clock] Cannot add {} seconds to a date; clamped", seconds);
        return DateTime(ticks < 0 ? 0 : MaxTicks, _kind);
    }
    return AddTicks(static_cast<std::int64_t>(ticks));
}

// [SECTION] Clocks

DateTime SystemClock::UtcNow() const {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return DateTime(DateTime::UnixEpochTicks +
                        static_cast<std::int64_t>(ts.tv_sec) * DateTime::TicksPerSecond + ts.tv_nsec / 100,
                    DateTimeKind::Utc);
}

DateTime SystemClock::Now() const {
    return Clock::ToLocal(UtcNow());
}

FakeClock::FakeClock() : _utcTicks(DateTime::FromParts(2024, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc).Ticks()) {}
// Stored as UTC, so an Unspecified reading is taken as local time here, as it is in Set.
FakeClock::FakeClock(DateTime now) : _utcTicks(Clock::ToUniversal(now).Ticks()) {}
DateTime FakeClock::Now() const {
    return Clock::ToLocal(UtcNow());
}
DateTime FakeClock::UtcNow() const {
    return DateTime(_utcTicks, DateTimeKind::Utc);
}
void FakeClock::Set(DateTime now) {
    _utcTicks = Clock::ToUniversal(now).Ticks();
}
void FakeClock::AdvanceSeconds(double seconds) {
    // Advancing in UTC lets the fake clock cross a daylight-saving change by the true elapsed
    // time; the local reading makes the jump. Negative values move it back, and AddSeconds keeps
    // it within the calendar.
    _utcTicks = UtcNow().AddSeconds(seconds).Ticks();
}
void FakeClock::AdvanceTicks(std::int64_t ticks) {
    _utcTicks = UtcNow().AddTicks(ticks).Ticks();
}

// [SECTION] Clock

IClock& Clock::Current() {
    static SystemClock system;
    return g_current != nullptr ? *g_current : system;
}

void Clock::SetCurrent(IClock* clock) {
    g_current = clock;
}

std::int64_t Clock::UtcOffsetSeconds(DateTime utc) {
    // The ticks are read as UTC whatever the kind says, so a local reading must be converted
    // first.
    return OffsetAt(utc.Ticks());
}

DateTime Clock::ToLocal(DateTime time) {
    if (time.Kind() == DateTimeKind::Local) {
        return time;
    }
    const std::int64_t utc = time.Ticks();
    // The offset and the pass through a repeated hour change only on whole seconds: the answer for
    // the last second asked is kept (the clock asks every frame, and the zone's rules take several
    // conversions to read).
    struct Kept {
        // Zone 0 never matches a real count from FollowZoneChanges, so the first call on each
        // thread does the full conversion.
        std::uint64_t Zone = 0;
        std::int64_t Second = -1;
        std::int64_t Offset = 0;
        bool Ambiguous = false;
    };
    thread_local Kept kept;
    const std::uint64_t zone = FollowZoneChanges();
    const std::int64_t second = FloorDiv(utc, DateTime::TicksPerSecond);
    if (kept.Zone == zone && kept.Second == second) {
        // The offset is added to the full tick value, so the fraction of a second stays exact
        // although the kept answer is per second. The mark must be copied as well, because the
        // constructor leaves it false.
        DateTime local(ClampTicks(utc + kept.Offset * DateTime::TicksPerSecond), DateTimeKind::Local);
        local._ambiguousDaylight = kept.Ambiguous;
        return local;
    }
    const std::int64_t offset = OffsetAt(utc);
    DateTime local(ClampTicks(utc + offset * DateTime::TicksPerSecond), DateTimeKind::Local);
    // In the repeated hour after daylight saving ends, remember which pass this reading is.
    std::int64_t nearby[5];
    NearbyOffsets(utc, nearby);
    for (std::int64_t other : nearby) {
        if (other == offset) {
            continue;
        }
        // Looks for a second UTC instant showing the same local reading. With
        // CET-1CEST,M3.5.0,M10.5.0/3, 00:30 UTC on 2024-10-27 reads 02:30 at +2 h; trying +1 h
        // gives 01:30 UTC, where +1 h does apply. As 00:30 is the earlier one, the reading is
        // marked. Without the OffsetAt check, an ordinary reading a few hours from the change
        // would match too.
        const std::int64_t otherUtc = local.Ticks() - other * DateTime::TicksPerSecond;
        if (otherUtc != utc && OffsetAt(otherUtc) == other) {
            local._ambiguousDaylight = utc < otherUtc;
            break;
        }
    }
    kept = {zone, second, offset, local._ambiguousDaylight};
    return local;
}

DateTime Clock::ToUniversal(DateTime time) {
    if (time.Kind() == DateTimeKind::Utc) {
        return time;
    }
    const std::int64_t local = time.Ticks();
    std::int64_t nearby[5];
    // The UTC instant is not known yet, so the local ticks are first treated as UTC to get a rough
    // offset. The guess only centres the probes; each candidate is verified below.
    NearbyOffsets(local - OffsetAt(local) * DateTime::TicksPerSecond, nearby);
    // Every UTC instant that shows this local reading (none in a skipped hour, two in a repeated one).
    std::int64_t found[2];
    int count = 0;
    std::int64_t standard = nearby[0];
    for (std::int64_t offset : nearby) {
        // Must come before the continue statements: in a skipped hour no offset passes the check,
        // yet the smallest one is still needed afterwards.
        standard = std::min(standard, offset);
        const std::int64_t utc = local - offset * DateTime::TicksPerSecond;
        // An offset counts only if it is really in effect at the instant it leads to.
        if (OffsetAt(utc) != offset) {
            continue;
        }
        // Several probes usually return the same offset and so the same instant. Skipping repeats
        // keeps count equal to the number of distinct instants, and the limit keeps writes inside
        // found.
        if ((count == 1 && found[0] == utc) || count == 2) {
            continue;
        }
        found[count++] = utc;
    }
    std::int64_t utc;
    if (count == 0) {
        // In the same zone, 02:30 on 2024-03-31 does not exist. Taking +1 h gives 01:30 UTC, which
        // converts back to 03:30 local.
        utc = local - standard * DateTime::TicksPerSecond; // a skipped reading: take the standard offset
    } else if (count == 1) {
        utc = found[0];
    } else {
        // found follows the order of the probes, not time, so the two are sorted. For 02:30 on
        // 2024-10-27, a marked reading gives 00:30 UTC and an unmarked one 01:30 UTC.
        const std::int64_t first = std::min(found[0], found[1]);
        const std::int64_t second = std::max(found[0], found[1]);
        utc =
            time.IsAmbiguousDaylight() ? first : second; // a repeated reading is standard time unless marked
    }
    return DateTime(ClampTicks(utc), DateTimeKind::Utc);
}

std::int64_t Clock::ToFileTime(DateTime time) {
    const std::int64_t utc = ToUniversal(time).Ticks();
    if (utc < DateTime::FileTimeEpochTicks) {
        Log::Warning("[Clock] Date before 1601 has no file time; using 0");
        return 0;
    }
    return utc - DateTime::FileTimeEpochTicks;
}

DateTime Clock::FromFileTimeUtc(std::int64_t fileTime) {
    // The limit is moved to the other side of the comparison so that adding the epoch below cannot
    // overflow.
    if (fileTime < 0 || fileTime > DateTime::MaxTicks - DateTime::FileTimeEpochTicks) {
        Log::Warning("[Clock] File time {} is out of range; using the minimum date", fileTime);
        return DateTime(0, DateTimeKind::Utc);
    }
    return DateTime(fileTime + DateTime::FileTimeEpochTicks, DateTimeKind::Utc);
}

DateTime Clock::FromFileTime(std::int64_t fileTime) {
    // Tested here rather than left to FromFileTimeUtc, so a bad value gives exactly tick 0 as
    // Local, not a minimum date shifted by the zone offset.
    if (fileTime < 0 || fileTime > DateTime::MaxTicks - DateTime::FileTimeEpochTicks) {
        Log::Warning("[Clock] File time {} is out of range; using the minimum date", fileTime);
        return DateTime(0, DateTimeKind::Local);
    }
    return ToLocal(DateTime(fileTime + DateTime::FileTimeEpochTicks, DateTimeKind::Utc));
}

double Clock::SecondsBetween(DateTime a, DateTime b) {
    // Subtracts whole ticks before turning to double, so no precision is lost on the large
    // absolute values. From 01:30 to 03:30 local on 2024-10-27 in that zone is 10,800 seconds,
    // though the readings differ by two hours. The result is negative when b is earlier.
    return static_cast<double>(ToUniversal(b).Ticks() - ToUniversal(a).Ticks()) /
           static_cast<double>(DateTime::TicksPerSecond);
}

} // namespace Engine
