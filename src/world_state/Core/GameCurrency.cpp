/*
 * Keeps the running gems, money and reputation, built from a saved record and written back to one;
 * money and reputation are plain doubles here and ScientificNotationData only in the record.
 */
#include "world_state/Core/GameCurrency.h"

namespace Game::Core::World {

using Vorn::ScientificNotation::ScientificNotationData;

GameCurrency::GameCurrency(const Data::GameCurrencyStateData& record)
    : _gems(record.Gems), _money(record.Money.ToDouble()), _reputation(record.Reputation.ToDouble()) {
    SetInstance(this);
}

Data::GameCurrencyStateData GameCurrency::GetStateData() const {
    return {_gems.Value(), ScientificNotationData(_money.Value()),
            ScientificNotationData(_reputation.Value())};
}

} // namespace Game::Core::World
