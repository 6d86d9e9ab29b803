#pragma once
// Hurrying a building that runs (a room's, block's or sector's opening timer).
//
// TakeTimeOff: a reward's minutes off (refused when no building runs).
// FinishWithGems: the price is the seconds left / 7.2 per gem, truncated, at least 1; refused when
// no building runs or the gems are short; done, the building ends at once.

#include "world_state/Operations/OperationAnswer.h"

namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}
namespace Vorn::Time::Timer {
class ITimer;
}

namespace Game::Operations {

class BuildHurry {
public:
    static constexpr double SecondsPerGem = 7.2;

    explicit BuildHurry(Vorn::Common::Currency::ICurrency<int>& gems) : _gems(gems) {}

    static OperationAnswer QueryTakeTimeOff(const Vorn::Time::Timer::ITimer& building);
    static OperationAnswer TakeTimeOff(Vorn::Time::Timer::ITimer& building, double seconds);
    OperationAnswer QueryFinishWithGems(const Vorn::Time::Timer::ITimer& building) const;
    // The gems there are to pay with.
    int Gems() const;
    OperationAnswer FinishWithGems(Vorn::Time::Timer::ITimer& building);

private:
    Vorn::Common::Currency::ICurrency<int>& _gems;
};

} // namespace Game::Operations
