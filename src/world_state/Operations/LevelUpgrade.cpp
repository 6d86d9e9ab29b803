/*
 * Judges a one-level purchase and carries it out: Execute repeats the whole of Query, then spends,
 * and only then raises the level, so no level is gained unpaid.
 */
#include "world_state/Operations/LevelUpgrade.h"

#include "framework/Currencies/ICurrency.h"
#include "framework/Increments/IUpgradable.h"

namespace Game::Operations {

template <class T>
OperationAnswer LevelUpgrade<T>::Query(const Vorn::Common::Upgrade::IUpgradable& level, T price) const {
    OperationAnswer answer;
    answer.Price = static_cast<double>(price);
    // Tested before the price, so a maxed unit answers MaximumLevel even when the currency is
    // short too.
    if (level.IsMax()) {
        answer.Reason = Refusal::MaximumLevel;
    } else if (_currency.Value() < price) {
        answer.Reason = Refusal::Price;
    }
    return answer;
}

template <class T>
OperationAnswer LevelUpgrade<T>::Execute(Vorn::Common::Upgrade::IUpgradable& level, T price) {
    OperationAnswer answer = Query(level, price);
    if (answer.Allowed()) {
        // The spend has the last word: if it declines after Query agreed, the level stays as it
        // was.
        if (_currency.TrySpend(price)) {
            level.Upgrade(1);
        } else {
            answer.Reason = Refusal::Price;
        }
    }
    return answer;
}

// The template bodies are in this file, so another currency type needs its own instantiation here
// to link.
template class LevelUpgrade<double>;
template class LevelUpgrade<std::int32_t>;

} // namespace Game::Operations
