#pragma once
// Raise any level by one for a price in one currency (money as double, gems as int): refused at the
// maximum, then while the currency is short. The price is the caller's (the increment's next step).

#include "world_state/Operations/OperationAnswer.h"

#include <cstdint>

namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}
namespace Vorn::Common::Upgrade {
class IUpgradable;
}

namespace Game::Operations {

template <class T> class LevelUpgrade {
public:
    explicit LevelUpgrade(Vorn::Common::Currency::ICurrency<T>& currency) : _currency(currency) {}

    OperationAnswer Query(const Vorn::Common::Upgrade::IUpgradable& level, T price) const;
    OperationAnswer Execute(Vorn::Common::Upgrade::IUpgradable& level, T price);

private:
    Vorn::Common::Currency::ICurrency<T>& _currency;
};

extern template class LevelUpgrade<double>;
extern template class LevelUpgrade<std::int32_t>;

} // namespace Game::Operations
