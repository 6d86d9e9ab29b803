/*
 * Declares a profit that can be read and subscribed to like any other value. It follows prisoner
 * count and satisfaction, keeps a base amount made from them, and has a booster group scale that
 * base. The group is exposed so that further bonuses can be added to it. Prisoners and
 * satisfaction are held by reference and must outlive the object.
 */
#pragma once
// Money the prison earns per in-game hour:
//   P × prisoners × (1 − s + s × satisfaction) × (2 + 0.001 × prestige + other additive boosters)
//                 × (product of the active multiplicative boosters, the global profit bonus among them)

#include "framework/Boosters/Booster.h"
#include "framework/Boosters/MixedBoosterGroup.h"
#include "framework/Boosters/VariableBoosterValue.h"
#include "framework/Values/DoubleValue.h"
#include "framework/Values/Wrappers/IntToDoubleValueWrapper.h"

#include <memory>

namespace Game::Core::World::Prisonable {

class PrisonersProfit final : public Vorn::Common::Values::IValue<double> {
public:
    using PrestigeValue =
        Vorn::Boosters::VariableBoosterValue<Vorn::Common::Values::Wrappers::IntToDoubleValueWrapper,
                                             Vorn::Boosters::Booster>;
    using TotalValue = Vorn::Boosters::VariableBoosterValue<Vorn::Common::Values::DoubleValue,
                                                            Vorn::Boosters::Groups::MixedBoosterGroup>;

    PrisonersProfit(Vorn::Common::Values::IValue<int>& prestige, Vorn::Common::Values::IValue<int>& prisoners,
                    Vorn::Common::Values::IValue<double>& satisfaction, double profitPerPrisoner,
                    double satisfactionShareProfit);
    ~PrisonersProfit() override;
    // The subscriptions capture this, so a copy would have handlers that still update the first
    // object.
    PrisonersProfit(const PrisonersProfit&) = delete;
    PrisonersProfit& operator=(const PrisonersProfit&) = delete;

    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    Vorn::Common::Values::DoubleValue& BaseProfit() { return _baseProfit; }
    PrestigeValue& PrestigeProfit() { return *_prestigeProfit; }
    TotalValue& TotalProfit() { return *_totalProfit; }
    // A booster added here affects both Value and GetProfitByPrisonerCount, since both go through
    // this group.
    Vorn::Boosters::Groups::MixedBoosterGroup& TotalProfitBoosters() { return *_boosters; }

    // The profit with that many prisoners at the current satisfaction and bonuses.
    double GetProfitByPrisonerCount(int count) const;

private:
    void ComputeBase();

    Vorn::Event<double> _valueChanged;
    // Last total received from _totalProfit; Value returns it without computing anything.
    double _value = 0;
    Vorn::Common::Values::IValue<int>& _prisoners;
    Vorn::Common::Values::IValue<double>& _satisfaction;
    const double _profitPerPrisoner;
    const double _satisfactionShareProfit;
    // The share paid whatever the satisfaction, 1 − s: a satisfaction share of 0.3 leaves 0.7.
    const double _prisonersShareProfit;
    Vorn::Common::Values::DoubleValue _baseProfit;
    std::unique_ptr<Vorn::Common::Values::Wrappers::IntToDoubleValueWrapper> _prestige;
    // Each prestige point adds 0.001 to the additive part, so prestige 200 adds 0.2.
    Vorn::Boosters::Booster _prestigeFactor{0.001, true};
    std::unique_ptr<PrestigeValue> _prestigeProfit;
    // Lifts the additive part to 2 before prestige and other boosters count.
    Vorn::Boosters::Booster _constant{1.0, true};
    std::unique_ptr<Vorn::Boosters::Groups::MixedBoosterGroup> _boosters;
    // Built on _baseProfit and *_boosters, so it must be released before either.
    std::unique_ptr<TotalValue> _totalProfit;
    Vorn::ScopedConnection _prisonersConnection;
    Vorn::ScopedConnection _satisfactionConnection;
    Vorn::ScopedConnection _totalConnection;
};

} // namespace Game::Core::World::Prisonable
