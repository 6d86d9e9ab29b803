/*
 * Charges the gems for the tripled offer and credits the money as two separate steps: PayTriple
 * adds no money, and Take asks for no gems.
 */
#include "world_state/Operations/OfflineCollection.h"

#include "framework/Currencies/ICurrency.h"

#include <cmath>

namespace Game::Operations {

OperationAnswer OfflineCollection::QueryTriple(int price) const {
    OperationAnswer answer;
    answer.Price = price;
    if (!_gems.CheckSpend(price)) {
        answer.Reason = Refusal::NoGems;
    }
    return answer;
}

OperationAnswer OfflineCollection::PayTriple(int price) {
    OperationAnswer answer = QueryTriple(price);
    if (answer.Allowed() && !_gems.TrySpend(price)) {
        answer.Reason = Refusal::NoGems;
    }
    return answer;
}

OperationAnswer OfflineCollection::Take(double amount, int multiplier) {
    OperationAnswer answer;
    const double total = amount * multiplier;
    // The product is tested, not the amount alone, so a multiplication that overflows is stopped
    // too. An amount of 50.0 with multiplier 3 adds 150.0; with multiplier 0 it answers NoTarget.
    if (!std::isfinite(total) || total <= 0.0) {
        answer.Reason = Refusal::NoTarget;
        return answer;
    }
    _money.AddSilent(total);
    return answer;
}

} // namespace Game::Operations
