#pragma once
// MoneyProfitCalculator: sizes the profit-based rewards. The profit the prison would make with every
// place taken, without the running ×2 bonus, raised to at least 10, times the multiplier.
//
// Supports: a missing prison (the minimum is used), a non-finite or negative profit (the minimum is
// used, logged once), a non-finite multiplier (0 is returned, logged), so no NaN ever leaves it.
// Does not support: other bonuses being taken out (only the temporary ×2 is).

#include "prison_world/Managers/ManagerWork.h"

#include <functional>

namespace Game::Core::World {
class BusinessState;
}

namespace Game::Purchasing::Reward::Profit {

class MoneyProfitCalculator final : public GameWorld::Managers::IMoneyProfitCalculator {
public:
    static constexpr double Minimum = 10.0;

    using FullProfit = std::function<double()>;

    // The prison's profit with every place taken, from the business state (null: the minimum).
    MoneyProfitCalculator(Core::World::BusinessState* businessState,
                          const GameWorld::Managers::ITemporaryMoneyBonus* moneyBonus);
    MoneyProfitCalculator(FullProfit fullProfit, const GameWorld::Managers::ITemporaryMoneyBonus* moneyBonus)
        : _fullProfit(std::move(fullProfit)), _moneyBonus(moneyBonus) {}

    double Calculate(double multiplier) const override;

private:
    FullProfit _fullProfit;
    const GameWorld::Managers::ITemporaryMoneyBonus* _moneyBonus;
    mutable bool _loggedBadProfit = false;
};

} // namespace Game::Purchasing::Reward::Profit
