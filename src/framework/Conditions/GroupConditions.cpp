/*
 * Combines conditions by logical AND and fires only when the combined result flips. Add subscribes
 * but does not evaluate, so Check is needed after the last Add to take in the starting states.
 */
#include "framework/Conditions/GroupConditions.h"

#include <algorithm>

namespace Vorn::Common::Conditions {

GroupConditions& GroupConditions::Add(ICondition& condition) {
    _connections.emplace_back(condition.CorrectChanged().Subscribe([this](bool) { Evaluate(); }));
    _conditions.push_back(&condition);
    return *this;
}

GroupConditions& GroupConditions::Check() {
    Evaluate();
    return *this;
}

void GroupConditions::Evaluate() {
    // An empty group counts as correct, since none_of over nothing is true.
    const bool result = std::none_of(_conditions.begin(), _conditions.end(),
                                     [](const ICondition* c) { return !c->IsCorrect(); });
    if (result == _isCorrect) {
        return;
    }
    _isCorrect = result;
    _correctChanged.Invoke(result);
}

} // namespace Vorn::Common::Conditions
