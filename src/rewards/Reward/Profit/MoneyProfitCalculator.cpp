/*
 * Turns a multiplier, such as a number of minutes, into money by multiplying it with a base
 * profit. The base is read anew on each call, so it follows the prison's current state, and it is
 * cleared of the temporary bonus and checked before use.
 */
#include "rewards/Reward/Profit/MoneyProfitCalculator.h"

#include "engine/log/Log.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Prison/PrisonersProfit.h"

#include <algorithm>
#include <cmath>

namespace Game::Purchasing::Reward::Profit {

MoneyProfitCalculator::MoneyProfitCalculator(Core::World::BusinessState* businessState,
                                             const GameWorld::Managers::ITemporaryMoneyBonus* moneyBonus)
    : _moneyBonus(moneyBonus) {
    // The lambda keeps the plain pointer, so the business state must outlive this calculator.
    if (businessState != nullptr) {
        // With as many prisoners as there are places, not as many as are there now.
        _fullProfit = [businessState] {
            auto& prison = businessState->Prison();
            return prison.PrisonersProfit().GetProfitByPrisonerCount(prison.PlaceCounter().Value());
        };
    }
}

double MoneyProfitCalculator::Calculate(double multiplier) const {
    if (!std::isfinite(multiplier)) {
        Engine::Log::Error("[Rewards] A profit reward was asked with the multiplier {}; nothing is paid",
                           multiplier);
        return 0.0;
    }
    double profit = Minimum;
    if (_fullProfit) {
        profit = _fullProfit();
        if (_moneyBonus != nullptr && _moneyBonus->IsActive()) {
            const double bonus = _moneyBonus->Value();
            // A reading of 300 with a bonus of 2 becomes 150. A zero bonus is skipped, as dividing
            // by it would give no usable profit.
            if (std::isfinite(bonus) && bonus > 0.0) {
                profit /= bonus; // the ×2 is taken out again
            }
        }
    }
    if (!std::isfinite(profit) || profit < 0.0) {
        // The flag is not reset, so each calculator logs this once, however often rewards are
        // sized.
        if (!_loggedBadProfit) {
            Engine::Log::Error("[Rewards] The prison's full profit is {}; rewards use the minimum", profit);
            _loggedBadProfit = true;
        }
        profit = Minimum;
    }
    // The minimum applies before multiplying: a profit of 4 counts as 10, so a multiplier of 8
    // gives 80.
    return std::max(profit, Minimum) * multiplier;
}

} // namespace Game::Purchasing::Reward::Profit
