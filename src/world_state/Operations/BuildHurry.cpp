/*
 * Shortens a running building timer, either by a number of seconds or to its end for gems. Each
 * action first asks its own query, which changes nothing and can be called alone, and goes on only
 * when the answer allows it. The class keeps no progress itself: it works on the timer passed in
 * and the gem currency it refers to.
 */
#include "world_state/Operations/BuildHurry.h"

#include "framework/Currencies/ICurrency.h"
#include "framework/Timers/ITimer.h"

#include <algorithm>
#include <cmath>

namespace Game::Operations {

OperationAnswer BuildHurry::QueryTakeTimeOff(const Vorn::Time::Timer::ITimer& building) {
    OperationAnswer answer;
    if (!building.IsActive()) {
        answer.Reason = Refusal::NotBuilding;
    }
    return answer;
}

OperationAnswer BuildHurry::TakeTimeOff(Vorn::Time::Timer::ITimer& building, double seconds) {
    OperationAnswer answer = QueryTakeTimeOff(building);
    if (answer.Allowed()) {
        building.Reduce(seconds);
    }
    return answer;
}

OperationAnswer BuildHurry::QueryFinishWithGems(const Vorn::Time::Timer::ITimer& building) const {
    OperationAnswer answer;
    if (!building.IsActive()) {
        answer.Reason = Refusal::NotBuilding;
        return answer;
    }
    // 100 seconds left give 13.9, so 13 gems; 5 seconds give 0, raised to 1.
    answer.Price = std::max(1.0, std::trunc(building.LeftTime() / SecondsPerGem));
    if (!_gems.CheckSpend(static_cast<int>(answer.Price))) {
        answer.Reason = Refusal::NoGems;
    }
    return answer;
}

int BuildHurry::Gems() const {
    return _gems.Value();
}

OperationAnswer BuildHurry::FinishWithGems(Vorn::Time::Timer::ITimer& building) {
    OperationAnswer answer = QueryFinishWithGems(building);
    if (!answer.Allowed()) {
        return answer;
    }
    // The gems go first, so a failed payment leaves the timer untouched.
    if (!_gems.TrySpend(static_cast<int>(answer.Price))) {
        answer.Reason = Refusal::NoGems;
        return answer;
    }
    // Taking off what is left lets the timer end as it would; one that still runs is stopped.
    building.Reduce(building.LeftTime());
    if (building.IsActive()) {
        building.Stop();
    }
    return answer;
}

} // namespace Game::Operations
