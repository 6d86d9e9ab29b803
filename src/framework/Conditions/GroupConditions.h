#pragma once
// All of a list of conditions: correct when no member is incorrect (so an empty group is correct).
//
// Supports: chained Add (a member is followed, not evaluated, when added); Check to evaluate now; any
// member's change re-evaluates every member; CorrectChanged fires only when the answer changes.
// The group reports false until its first evaluation.
// Does not support: removing members, owning them (members must outlive the group, or be left
// alone once gone: the group's subscriptions end with it, whichever goes first).

#include "framework/Conditions/ICondition.h"

#include <vector>

namespace Vorn::Common::Conditions {

class GroupConditions final : public ICondition {
public:
    GroupConditions() = default;
    GroupConditions(const GroupConditions&) = delete;
    GroupConditions& operator=(const GroupConditions&) = delete;

    GroupConditions& Add(ICondition& condition);
    GroupConditions& Check();

    Vorn::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    void SetActive(bool) override {}

private:
    void Evaluate();

    Vorn::Event<bool> _correctChanged;
    bool _isCorrect = false;
    std::vector<ICondition*> _conditions;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Vorn::Common::Conditions
