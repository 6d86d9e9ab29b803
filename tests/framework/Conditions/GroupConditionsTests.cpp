/*
 * Checks a condition that is correct when all its members are. The group holds its last result:
 * Check computes it, and after that a member's change event makes the group evaluate again and
 * fire only if the result differs. Hand-set flags drive the members, and the last test covers both
 * orders of destruction.
 */
#include "framework/Conditions/EmptyCondition.h"
#include "framework/Conditions/GroupConditions.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Vorn::Common::ICondition;
using Vorn::Common::Conditions::EmptyCondition;
using Vorn::Common::Conditions::GroupConditions;

// A member switched by hand. Like the group, it fires only on a real change, so repeated values
// cannot hide a needless event.
class FlagCondition final : public ICondition {
public:
    explicit FlagCondition(bool correct) : _correct(correct) {}
    Vorn::Sink<bool>& CorrectChanged() override { return _changed; }
    bool IsCorrect() const override { return _correct; }
    void SetActive(bool) override {}
    void Set(bool correct) {
        if (correct != _correct) {
            // Stored before firing, so a handler that asks IsCorrect sees the new value.
            _correct = correct;
            _changed.Invoke(correct);
        }
    }

private:
    Vorn::Event<bool> _changed;
    bool _correct;
};

TEST(GroupConditionsTest, ReportsFalseUntilCheckedThenFollowsMembers) {
    FlagCondition a(true);
    FlagCondition b(true);
    GroupConditions group;
    std::vector<bool> fired;
    auto connection = group.CorrectChanged().Subscribe([&](bool v) { fired.push_back(v); });

    group.Add(a).Add(b);
    EXPECT_FALSE(group.IsCorrect()); // adding does not evaluate
    EXPECT_TRUE(fired.empty());

    group.Check();
    EXPECT_TRUE(group.IsCorrect());
    group.Check(); // no change, no event
    EXPECT_EQ(fired, (std::vector<bool>{true}));

    // With b false, switching a off and on leaves the result false. Only b's return makes it true,
    // so three events are seen in all.
    b.Set(false);
    EXPECT_FALSE(group.IsCorrect());
    a.Set(false); // still incorrect: nothing new
    a.Set(true);
    b.Set(true);
    EXPECT_EQ(fired, (std::vector<bool>{true, false, true}));
    connection.Disconnect();
}

TEST(GroupConditionsTest, EmptyGroupIsCorrectOnCheckAndGroupsNest) {
    GroupConditions empty;
    EXPECT_FALSE(empty.IsCorrect());
    // With no members nothing is incorrect, so the check gives true; before it the result is false
    // as for any group.
    EXPECT_TRUE(empty.Check().IsCorrect());

    FlagCondition flag(false);
    EmptyCondition always;
    GroupConditions inner;
    // The inner group is false because of flag alone, so one change must travel through two
    // levels.
    inner.Add(flag).Add(always).Check();
    GroupConditions outer;
    outer.Add(inner).Check();
    EXPECT_FALSE(outer.IsCorrect());
    flag.Set(true); // inner fires, outer re-evaluates
    EXPECT_TRUE(outer.IsCorrect());
}

TEST(GroupConditionsTest, MemberMayOutliveTheGroupAndTheGroupMayOutliveTheMember) {
    FlagCondition survivor(true);
    {
        GroupConditions shortLived;
        shortLived.Add(survivor).Check();
    }
    survivor.Set(false); // the gone group is not called back (the sanitizer build checks)
    EXPECT_EQ(survivor.CorrectChanged().SubscriberCount(), 0u);

    GroupConditions group;
    {
        // Held by pointer so that the member dies at the closing brace, before the group.
        auto member = std::make_unique<FlagCondition>(true);
        group.Add(*member).Check();
    }
    SUCCEED(); // the group's subscription to the gone member ends safely with the group
}

} // namespace
