/*
 * Holds the live balances and converts them from and to their save record. Construction loads the
 * record and registers the object as the singleton instance; callers then change balances through
 * the currency interfaces.
 */
#pragma once
// The three currencies: gems (hard), money (soft) and reputation (carried only).

#include "framework/Currencies/DoubleCurrency.h"
#include "framework/Currencies/IntCurrency.h"
#include "framework/Update/Singleton.h"
#include "saving/Records/WorldRecords.h"

namespace Game::Core::World {

class GameCurrency final : public Vorn::Update::Singleton<GameCurrency> {
public:
    explicit GameCurrency(const Data::GameCurrencyStateData& record);
    GameCurrency(const GameCurrency&) = delete;
    GameCurrency& operator=(const GameCurrency&) = delete;

    Vorn::Common::Currency::ICurrency<int>& Gems() { return _gems; }
    Vorn::Common::Currency::ICurrency<double>& Money() { return _money; }
    Vorn::Common::Currency::ICurrency<double>& Reputation() { return _reputation; }
    // Limits only the saved copy, not the live balances: a NaN is written as 0, and a money value
    // of -5 also as 0, while reputation may stay negative.
    Data::GameCurrencyStateData GetStateData() const;

private:
    Vorn::Common::Currency::IntCurrency _gems;
    Vorn::Common::Currency::DoubleCurrency _money;
    Vorn::Common::Currency::DoubleCurrency _reputation;
};

} // namespace Game::Core::World
