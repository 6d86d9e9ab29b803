#pragma once
// Wall-clock readings and the device's local clock.
//
// Supports:
//  - DateTime: 100-ns ticks since 0001-01-01 00:00 with a kind (Utc, Local or Unspecified), calendar
//    parts, adding seconds or ticks, comparison by ticks;
//  - IClock with a system implementation (the real clock) and a fake one for tests (set, advance);
//  - Clock: the process-wide current clock, Windows file times (100-ns ticks since 1601-01-01 UTC),
//    conversions between local time and UTC that follow the process time zone (TZ, including POSIX
//    rule strings such as "CET-1CEST,M3.5.0,M10.5.0/3") and round-trip across daylight-saving changes:
//    a local reading in the repeated hour remembers whether it was the daylight-saving one;
//  - SecondsBetween computed on UTC, so a daylight-saving change never moves a duration by an hour.
// Does not support: leap seconds, years outside 1..9999, time zones other than the process one.

#include <compare>
#include <cstdint>

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400LL * TicksPerSecond;
    // Ticks of 1970-01-01 00:00 and of 1601-01-01 00:00 (the file-time origin).
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
    static constexpr std::int64_t FileTimeEpochTicks = 504'911'232'000'000'000LL;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}
    // Calendar constructor; out-of-range parts are clamped into range (and logged).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Local);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    // True for a local reading in the hour that repeats when daylight saving ends, when it is the
    // first (daylight-saving) pass of that hour.
    constexpr bool IsAmbiguousDaylight() const { return _ambiguousDaylight; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const; // 0 = Sunday
    int DayOfYear() const; // 1-based

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    friend class Clock;
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    bool _ambiguousDaylight = false;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;    // local
    virtual DateTime UtcNow() const = 0; // UTC
};

class SystemClock final : public IClock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

// A clock that only moves when told; keeps UTC and derives local time from the process zone.
class FakeClock final : public IClock {
public:
    FakeClock();                      // 2024-01-01 12:00 UTC
    explicit FakeClock(DateTime now); // a local or UTC reading
    DateTime Now() const override;
    DateTime UtcNow() const override;
    void Set(DateTime now); // a local or UTC reading
    void AdvanceSeconds(double seconds);
    void AdvanceTicks(std::int64_t ticks);

private:
    std::int64_t _utcTicks;
};

class Clock {
public:
    // The clock in use; the system clock unless a test set another.
    static IClock& Current();
    // nullptr restores the system clock. The caller keeps ownership and must reset it before the
    // clock goes away.
    static void SetCurrent(IClock* clock);

    static DateTime Now() { return Current().Now(); }
    static DateTime UtcNow() { return Current().UtcNow(); }

    // Windows file time of a reading; a local (or unspecified) reading is converted to UTC first.
    // Readings before 1601 give 0.
    static std::int64_t ToFileTime(DateTime time);
    // A file time as a local reading; negative or out-of-range values give the minimum reading (logged).
    static DateTime FromFileTime(std::int64_t fileTime);
    static DateTime FromFileTimeUtc(std::int64_t fileTime);

    static DateTime ToUniversal(DateTime time); // Utc stays, Local and Unspecified are converted
    static DateTime ToLocal(DateTime time);     // Local stays, Utc and Unspecified are converted

    // (b - a) in seconds with the fraction, both taken as UTC instants.
    static double SecondsBetween(DateTime a, DateTime b);

    // Offset of local time from UTC at a UTC instant, in seconds (positive east of Greenwich).
    static std::int64_t UtcOffsetSeconds(DateTime utc);
};

} // namespace Engine
