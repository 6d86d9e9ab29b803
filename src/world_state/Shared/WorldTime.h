#pragma once
// The in-game clock: 60 game seconds per second of (scaled) play, times SpeedMultiplier.
// Fires ValueChanged on every advance, HourChanged and MinuteChanged only when the hour or minute
// differs from the last one reported (a jump reports only the new value). The work of a new world
// minute hangs on its steps, which run in one written order (MinuteStep) before MinuteChanged. Its saved file
// time loads back as the same reading, also one in the hour a spring-forward skips (marked by half a
// millisecond). A clock started while no ticker exists (the state is built before the game scene) runs from
// the first ticker that appears; the time before it is not added.

#include "engine/time/Clock.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <array>
#include <cstdint>

namespace Game::Core::World {

class WorldTime final : public Vorn::Common::Values::IValue<Engine::DateTime> {
public:
    // The world minute's work, in the order it runs each minute.
    enum class MinuteStep { NightSpeed, Schedule, Releases, Accrual, Count };
    // fileTime: the saved in-game time (a file time of a local reading).
    explicit WorldTime(std::int64_t fileTime);
    ~WorldTime() override;
    WorldTime(const WorldTime&) = delete;
    WorldTime& operator=(const WorldTime&) = delete;

    // The first WorldTime made; later ones do not replace it.
    static WorldTime* Instance() { return _instance; }

    Vorn::Sink<Engine::DateTime>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<int>& HourChanged() { return _hourChanged; }
    // For those who only look at the clock; the game's own work subscribes to its step.
    Vorn::Sink<int>& MinuteChanged() { return _minuteChanged; }
    Vorn::Sink<int>& Step(MinuteStep step) { return _steps.at(static_cast<std::size_t>(step)); }

    Engine::DateTime Value() const override { return _value; } // local
    void SetValue(Engine::DateTime value);
    int Hour() const { return _hour; }
    int Minute() const { return _minute; }
    bool IsActive() const { return _isActive; }
    float SpeedMultiplier = 1.0f;

    void Start();
    void Stop();
    void AddTime(float seconds);
    // Reports the hour, then the minute, of the current value when they changed.
    void SetTime();
    std::int64_t GetStateData() const;

private:
    void OnTick();
    void ConnectTicker();

    static constexpr int SecondsInDay = 86400;
    static constexpr int SecondsInHour = 3600;
    static constexpr int SecondsInMinute = 60;
    static inline WorldTime* _instance = nullptr;

    Vorn::Event<Engine::DateTime> _valueChanged;
    Vorn::Event<int> _hourChanged;
    Vorn::Event<int> _minuteChanged;
    std::array<Vorn::Event<int>, static_cast<std::size_t>(MinuteStep::Count)> _steps;
    Engine::DateTime _value;
    int _minute = 0; // last minute of the hour reported
    int _hour = 0;   // last hour of the day reported
    bool _isActive = false;
    double _lastTime = 0; // engine seconds since start (scaled) at the last tick
    Vorn::ScopedConnection _tickConnection;
    Vorn::ScopedConnection _tickerAppeared; // while running: joins a ticker created later
};

} // namespace Game::Core::World
