#pragma once
// ProfitAccrual: pays the prisoners' profit into the money four times per in-game hour.
//
// Each payment window is a range of minutes of the hour (by default 0-15, 15-30, 30-45, 45-60); the
// first world minute seen in the window pays profit × multiplier ÷ (windows) ÷ the clock's speed
// multiplier, so a faster clock (night time) pays more often but less each time and the money per real
// second stays the same. The window in progress at start is skipped. A window whose every minute the
// clock jumps over is lost.
//
// Supports: the designers' window bounds and multiplier (a bad list is logged and the default kept),
// Accrued(amount) after each payment, nothing paid and nothing fired for a zero profit.
// Does not support: catching up windows missed while the clock stood still.

#include "engine/core/Behaviour.h"
#include "framework/Currencies/ICurrency.h"
#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"
#include "framework/Values/IValue.h"

#include <vector>

namespace Game::Core::World {
class WorldTime;
}

namespace Game::Acruals {

class ProfitAccrual final : public Engine::Behaviour, public Vorn::Initialization::IThreadInitiation {
public:
    static std::vector<int> DefaultTargetMinutes() { return {0, 15, 30, 45, 60}; }

    // Scene data, set before Init.
    void Setup(Core::World::WorldTime* worldTime, Vorn::Common::Currency::ICurrency<double>* money,
               Vorn::Common::Values::IValue<double>* prisonersProfit) {
        _worldTime = worldTime;
        _moneyCurrency = money;
        _prisonersProfit = prisonersProfit;
    }
    void SetProfitMultiplier(double multiplier) { _profitMultiplier = multiplier; }
    // Ascending minutes of the hour from 0 to 60, at least two; another list is refused (logged).
    void SetTargetMinutes(std::vector<int> minutes);

    void Init() override;

    Vorn::Sink<double>& Accrued() { return _accrued; }
    int Index() const { return _index; }
    double ProfitMultiplier() const { return _profitMultiplier; } // per payment, once Init ran

protected:
    void OnDestroy() override { _minuteChanged.Disconnect(); }

private:
    void OnMinuteChanged(int minute);

    Vorn::Event<double> _accrued;
    Core::World::WorldTime* _worldTime = nullptr;
    Vorn::Common::Currency::ICurrency<double>* _moneyCurrency = nullptr;
    Vorn::Common::Values::IValue<double>* _prisonersProfit = nullptr;
    int _index = 1; // into _targetMinutes: the upper bound of the next payment window
    double _profitMultiplier = 1.0;
    std::vector<int> _targetMinutes = DefaultTargetMinutes(); // minutes of the hour
    Vorn::ScopedConnection _minuteChanged;
};

} // namespace Game::Acruals
