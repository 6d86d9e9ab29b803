/*
 * Turns steps of the world clock into payments. Init fixes the share per window and the first
 * window to pay from the bounds it finds, so the bounds and multiplier must be set before it; each
 * later step is tested against the single window that _index points to.
 */
#include "prison_world/Acruals/ProfitAccrual.h"

#include "engine/log/Log.h"
#include "world_state/Shared/WorldTime.h"

#include <cmath>

namespace Game::Acruals {

void ProfitAccrual::SetTargetMinutes(std::vector<int> minutes) {
    bool valid = minutes.size() >= 2;
    for (std::size_t i = 0; valid && i < minutes.size(); ++i) {
        valid = minutes[i] >= 0 && minutes[i] <= 60 && (i == 0 || minutes[i] > minutes[i - 1]);
    }
    if (!valid) {
        Engine::Log::Error(
            "[ProfitAccrual] The payment windows must be ascending minutes from 0 to 60, at least "
            "two; the default quarters are kept");
        return;
    }
    _targetMinutes = std::move(minutes);
}

void ProfitAccrual::Init() {
    if (_worldTime == nullptr || _moneyCurrency == nullptr || _prisonersProfit == nullptr) {
        Engine::Log::Error("[ProfitAccrual] No world time, money or profit set; nothing is paid");
        return;
    }
    const int length = static_cast<int>(_targetMinutes.size());
    _profitMultiplier = _profitMultiplier / (length - 1); // each payment is one window's share
    // The window in progress is skipped: the first payment falls in the window after it.
    const int minute = _worldTime->Minute();
    // With the default bounds, minute 20 lies in 15-30 (i = 1), so _index becomes 3 and 30-45 pays
    // first. Minute 50 gives 5, past the end, which wraps to 1.
    for (int i = 0; i <= length - 2; ++i) {
        if (_targetMinutes[i] <= minute && minute < _targetMinutes[i + 1]) {
            _index = i + 2;
        }
    }
    if (_index >= length) {
        _index = 1;
    }
    _minuteChanged = _worldTime->Step(Core::World::WorldTime::MinuteStep::Accrual).Subscribe([this](int m) {
        OnMinuteChanged(m);
    });
}

void ProfitAccrual::OnMinuteChanged(int minute) {
    if (minute < _targetMinutes[_index - 1] || minute >= _targetMinutes[_index]) {
        return;
    }
    // Moving on before the amount is checked uses the window up even when nothing is paid.
    _index = _index + 1 < static_cast<int>(_targetMinutes.size()) ? _index + 1 : 1;
    const double amount = _prisonersProfit->Value() * _profitMultiplier / _worldTime->SpeedMultiplier;
    // The negated comparison also rejects NaN, as from zero divided by zero.
    if (!(amount > 0.0) || !std::isfinite(amount)) {
        return; // no prisoners, or a clock that stands still, pays nothing
    }
    _moneyCurrency->Add(amount);
    _accrued.Invoke(amount);
}

} // namespace Game::Acruals
