#include "world_state/Shared/GameCurrency.h"

#include "engine/log/Log.h"

#include <cmath>
#include <limits>

namespace Game::Core::World {

using Vorn::ScientificNotation::ScientificNotationData;

namespace {

// An amount as saved: past the largest double it is kept at the largest (an infinity would be written
// as 0), and money never below 0.
ScientificNotationData Saved(double value, bool nonNegative, const char* name) {
    constexpr double Largest = std::numeric_limits<double>::max();
    const double clamped =
        std::isnan(value) ? 0.0 : std::fmax(nonNegative ? 0.0 : -Largest, std::fmin(value, Largest));
    if (clamped != value) {
        Engine::Log::Warning("[Currency] {} of {} is out of range; it is saved as {}", name, value, clamped);
    }
    return ScientificNotationData(clamped);
}

} // namespace

GameCurrency::GameCurrency(const Data::GameCurrencyStateData& record)
    : _gems(record.Gems), _money(record.Money.ToDouble()), _reputation(record.Reputation.ToDouble()) {
    SetInstance(this);
}

Data::GameCurrencyStateData GameCurrency::GetStateData() const {
    return {_gems.Value(), Saved(_money.Value(), true, "Money"),
            Saved(_reputation.Value(), false, "Reputation")};
}

} // namespace Game::Core::World
