#pragma once
// Number displays that follow a value while enabled: DoubleValueDisplay (abbreviated, "1.23K", with
// its digits), IntValueDisplay (grouped "#,#" as the ru-RU culture writes it, 0 as "0", for gems),
// ProgressBarDisplay (a bar that follows a timer's progress on every tick).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <cstdint>
#include <string>

namespace Game::UI {
class ILocalizedText;
}
namespace Vorn::Common::Values {
template <class T> class IValue;
}
namespace Vorn::Time::Timer {
class ITimer;
class IProgressive;
} // namespace Vorn::Time::Timer

namespace Vorn::UI {

class DoubleValueDisplay final : public Engine::Behaviour {
public:
    void SetText(Game::UI::ILocalizedText* text, int digits = 2) {
        _tmpValue = text;
        _rountToUp = digits;
    }
    void Init(Vorn::Common::Values::IValue<double>* valueObserver);

protected:
    void OnEnable() override;
    void OnDisable() override { _connection.Disconnect(); }

private:
    void Show(double value);

    Game::UI::ILocalizedText* _tmpValue = nullptr;
    int _rountToUp = 2;
    Vorn::Common::Values::IValue<double>* _valueObserver = nullptr;
    Vorn::ScopedConnection _connection;
};

class IntValueDisplay final : public Engine::Behaviour {
public:
    void SetText(Game::UI::ILocalizedText* text) { _tmpValue = text; }
    void Init(Vorn::Common::Values::IValue<std::int32_t>* valueObserver);
    // "#,#" in the ru-RU culture: groups of three split by a no-break space; 0 as "0".
    static std::string Format(std::int32_t value);

protected:
    void OnEnable() override;
    void OnDisable() override { _connection.Disconnect(); }

private:
    Game::UI::ILocalizedText* _tmpValue = nullptr;
    Vorn::Common::Values::IValue<std::int32_t>* _valueObserver = nullptr;
    Vorn::ScopedConnection _connection;
};

class ProgressBarDisplay final : public Engine::Behaviour {
public:
    void Setup(Vorn::Time::Timer::ITimer* timer, Vorn::Time::Timer::IProgressive* bar) {
        _timer = timer;
        _progressBar = bar;
    }

protected:
    void OnEnable() override;
    void OnDisable() override { _connection.Disconnect(); }

private:
    Vorn::Time::Timer::ITimer* _timer = nullptr;
    Vorn::Time::Timer::IProgressive* _progressBar = nullptr;
    Vorn::ScopedConnection _connection;
};

} // namespace Vorn::UI
