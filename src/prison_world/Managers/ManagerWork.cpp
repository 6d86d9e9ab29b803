/*
 * Runs a pay cycle: Init starts the timer for one period, and each stop pays and starts it again.
 */
#include "prison_world/Managers/ManagerWork.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <cmath>

namespace Game::GameWorld::Managers {

void ManagerWork::SetTime(float seconds) {
    // The negated comparison also catches NaN, which fails every ordering test; isfinite then
    // refuses infinity.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Engine::Log::Error("[Managers] A manager's period of {} s is no period; {} s is kept", seconds,
                           _time);
        return;
    }
    _time = seconds;
}

void ManagerWork::Init() {
    if (_calculator == nullptr || _money == nullptr) {
        Engine::Log::Error("[Managers] '{}' has no profit calculator or money; the manager pays nothing",
                           GetGameObject().Name());
        return;
    }
    _stopped = _timer.Stopped().Subscribe([this] { OnStopped(); });
    _timer.Start(_time, 0);
}

void ManagerWork::OnStopped() {
    double amount = _calculator->Calculate(ProfitShare);
    if (_moneyBonus != nullptr && _moneyBonus->IsActive()) {
        amount *= _moneyBonus->Value();
    }
    // With a calculated 50 and an active bonus of 2, 100 is paid. A zero, negative or non-finite
    // amount is skipped, yet the timer still restarts.
    if (amount > 0.0 && std::isfinite(amount)) {
        _money->Add(amount);
        if (_moneyParticle != nullptr) {
            _moneyParticle->Play();
        }
    }
    _timer.Start(_time, 0);
}

} // namespace Game::GameWorld::Managers
