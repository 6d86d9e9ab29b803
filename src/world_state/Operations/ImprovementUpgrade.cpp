/*
 * Raises a unit's level for money, provided it is below its maximum and the energy and water it
 * adds can be supplied. Query gives the first obstacle it meets, with price checked last, and
 * Execute repeats the query before paying.
 */
#include "world_state/Operations/ImprovementUpgrade.h"

#include "framework/Currencies/ICurrency.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Rooms/UtilityService.h"

namespace Game::Operations {

namespace {
// A level that needs none of a utility never waits for it.
bool Fits(const Core::World::Utilities::IUtilities* utility, int increase) {
    // A null utility sets no limit.
    return utility == nullptr || increase == 0 || utility->IsEnough(increase);
}
} // namespace

OperationAnswer ImprovementUpgrade::Query(Improved::ImprovedState& unit) const {
    OperationAnswer answer;
    answer.Price = unit.Upgradable().UpgradePrice().Value();
    if (unit.Level().IsMax()) {
        answer.Reason = Refusal::MaximumLevel;
    } else if (!Fits(_energy, unit.Config().IncreaseEnergy)) {
        answer.Reason = Refusal::Energy;
    } else if (!Fits(_water, unit.Config().IncreaseWater)) {
        answer.Reason = Refusal::Water;
    } else if (!_money.CheckSpend(answer.Price)) {
        answer.Reason = Refusal::Price;
    }
    return answer;
}

OperationAnswer ImprovementUpgrade::Execute(Improved::ImprovedState& unit) {
    OperationAnswer answer = Query(unit);
    if (answer.Allowed()) {
        // The upgrade depends on the payment: if it fails, the unit keeps its level and the answer
        // turns into a price refusal.
        if (_money.TrySpend(answer.Price)) {
            unit.Upgradable().Upgrade();
        } else {
            answer.Reason = Refusal::Price;
        }
    }
    return answer;
}

} // namespace Game::Operations
