#pragma once
// ManagerWork: a manager who pays a little money on a fixed real-time period (30 s by default): a tenth
// of the reward accrual's money profit, times the temporary money bonus while it runs. The timer is a
// progress timer on the shared ticker, so the period only runs while the game does; it is not saved,
// and a restart begins a fresh period.
//
// The reward side lives above this layer: the manager reaches it through the small roles below, which
// the rewards' money profit calculator and temporary money bonus implement.
// Supports: no effect set (nothing is shown), periods that are not positive (refused, logged).
// Does not support: a manager without a calculator (it logs once and pays nothing).

#include "framework/Currencies/ICurrency.h"
#include "framework/Initialization/Interfaces.h"
#include "framework/Timers/ITemporary.h"
#include "framework/Timers/ProgressTimer.h"
#include "prison_world/Managers/IMoneyEffect.h"

#include <memory>

namespace Game::GameWorld::Managers {

// Money worth a share of the prisoners' profit (the reward accrual's money profit calculator).
class IMoneyProfitCalculator {
public:
    virtual ~IMoneyProfitCalculator() = default;
    virtual double Calculate(double multiplier) const = 0;
};

// The temporary money bonus as the managers see it.
class ITemporaryMoneyBonus {
public:
    virtual ~ITemporaryMoneyBonus() = default;
    virtual bool IsActive() const = 0;
    virtual double Value() const = 0; // the factor while active
};

class ManagerWork final : public Vorn::Time::Timer::TemporaryBehaviour,
                          public Vorn::Initialization::IInitiation {
public:
    static constexpr float DefaultTime = 30.0f; // seconds
    static constexpr double ProfitShare = 0.1;

    // Scene data, set before Init.
    void Setup(IMoneyProfitCalculator* calculator, ITemporaryMoneyBonus* moneyBonus,
               Vorn::Common::Currency::ICurrency<double>* money, IMoneyEffect* moneyParticle = nullptr) {
        _calculator = calculator;
        _moneyBonus = moneyBonus;
        _money = money;
        _moneyParticle = moneyParticle;
    }
    // The reward side, when it is built after the manager (the game scene's rewards).
    void SetProfitCalculator(IMoneyProfitCalculator* calculator, ITemporaryMoneyBonus* moneyBonus) {
        _calculator = calculator;
        _moneyBonus = moneyBonus;
    }
    IMoneyEffect* MoneyEffect() const { return _moneyParticle; }
    void SetTime(float seconds);
    float Time() const { return _time; }

    void Init() override;
    Vorn::Time::Timer::ITimer& Timer() override { return _timer; }

protected:
    void OnDestroy() override { _stopped.Disconnect(); }

private:
    void OnStopped();

    IMoneyProfitCalculator* _calculator = nullptr;
    ITemporaryMoneyBonus* _moneyBonus = nullptr;
    Vorn::Common::Currency::ICurrency<double>* _money = nullptr;
    IMoneyEffect* _moneyParticle = nullptr;
    float _time = DefaultTime; // seconds
    Vorn::Time::Timer::ProgressTimer _timer;
    Vorn::ScopedConnection _stopped;
};

} // namespace Game::GameWorld::Managers
