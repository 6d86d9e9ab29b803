/*
 * Computes the prisoners' profit in two stages. ComputeBase makes a base amount from prisoner
 * count and satisfaction, then _totalProfit applies the boosters and passes changes on to _value
 * and the listeners. Prestige enters as one of the additive boosters. GetProfitByPrisonerCount
 * applies the same formula to a given count and changes no state.
 */
#include "world_state/Prison/PrisonersProfit.h"

namespace Game::Core::World::Prisonable {

PrisonersProfit::PrisonersProfit(Vorn::Common::Values::IValue<int>& prestige,
                                 Vorn::Common::Values::IValue<int>& prisoners,
                                 Vorn::Common::Values::IValue<double>& satisfaction, double profitPerPrisoner,
                                 double satisfactionShareProfit)
    : _prisoners(prisoners), _satisfaction(satisfaction), _profitPerPrisoner(profitPerPrisoner),
      _satisfactionShareProfit(satisfactionShareProfit),
      _prisonersShareProfit(1.0 - satisfactionShareProfit) {
    _prestige = std::make_unique<Vorn::Common::Values::Wrappers::IntToDoubleValueWrapper>(prestige);
    _prestigeProfit = std::make_unique<PrestigeValue>(*_prestige, _prestigeFactor);
    _prisonersConnection = _prisoners.ValueChanged().Subscribe([this](int) { ComputeBase(); });
    _satisfactionConnection = _satisfaction.ValueChanged().Subscribe([this](double) { ComputeBase(); });
    _boosters = std::make_unique<Vorn::Boosters::Groups::MixedBoosterGroup>();
    _totalProfit = std::make_unique<TotalValue>(_baseProfit, *_boosters);
    _boosters->FoldingBoosterGroup().Add(_constant);
    _boosters->FoldingBoosterGroup().Add(*_prestigeProfit);
    _totalConnection = _totalProfit->ValueChanged().Subscribe([this](double value) {
        _value = value;
        _valueChanged.Invoke(value);
    });
    // Runs after the total's subscription is in place, so the first computed amount reaches
    // _value.
    ComputeBase();
}

PrisonersProfit::~PrisonersProfit() {
    _totalConnection.Disconnect();
    _prisonersConnection.Disconnect();
    _satisfactionConnection.Disconnect();
    // Released from the dependent object back to its source: the total uses the boosters, and the
    // prestige booster uses the wrapper.
    _totalProfit.reset();
    _boosters.reset();
    _prestigeProfit.reset();
    _prestige.reset();
}

void PrisonersProfit::ComputeBase() {
    const double satisfaction = _satisfaction.Value();
    // With a satisfaction share of 0.4 and satisfaction 0.5 the factor is 0.4 × 0.5 + 0.6 = 0.8;
    // at satisfaction 0 it is still 0.6.
    _baseProfit.Set(_profitPerPrisoner * _prisoners.Value() *
                    (_satisfactionShareProfit * satisfaction + _prisonersShareProfit));
}

double PrisonersProfit::GetProfitByPrisonerCount(int count) const {
    return _profitPerPrisoner * count *
           (_prisonersShareProfit + _satisfactionShareProfit * _satisfaction.Value()) * _boosters->Value();
}

} // namespace Game::Core::World::Prisonable
