/*
 * Checks boosters, which are numbers with an on/off switch, and the groups that combine them. A
 * change to a source value or a member's switch travels through signals to the group or follower,
 * which works out its value again and fires its own signal. The tests record those signals and
 * compare the exact sequence, so a missing or an extra notification fails as surely as a wrong
 * number. Sources and members are passed by reference, and followers hold subscriptions on them
 * that must end when the follower is destroyed. The last test uses a folding group as the factor
 * for amounts added to a currency.
 */
#include "framework/Boosters/AdditionalBooster.h"
#include "framework/Boosters/Booster.h"
#include "framework/Boosters/BoosterDoubleCurrency.h"
#include "framework/Boosters/BoosterValue.h"
#include "framework/Boosters/FoldingBoosterGroup.h"
#include "framework/Boosters/IncrementalBooster.h"
#include "framework/Boosters/IntVariableBoosterValue.h"
#include "framework/Boosters/MixedBoosterGroup.h"
#include "framework/Boosters/MultiplyBoosterGroup.h"
#include "framework/Boosters/ReverseBooster.h"
#include "framework/Boosters/VariableBoosterValue.h"
#include "framework/Increments/DoubleLinearIncrement.h"
#include "framework/Increments/Level.h"
#include "framework/Values/DoubleValue.h"
#include "framework/Values/IntValue.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorn::Boosters;
using namespace Vorn::Boosters::Groups;
using Vorn::Boosters::Common::IBooster;
using Vorn::Boosters::Currency::BoosterDoubleCurrency;
using Vorn::Common::Values::DoubleValue;
using Vorn::Common::Values::IntValue;

namespace {

// Records what a booster fires, in order. The handlers capture this, so the object must stay where
// it was built. The connections are declared after the vectors and are therefore destroyed before
// them, which keeps a handler from writing to a vector that is already gone.
struct Fired {
    std::vector<double> Values;
    std::vector<bool> Actives;
    Vorn::ScopedConnection OnValue, OnActive;
    explicit Fired(IBooster& booster)
        : OnValue(booster.ValueChanged().Subscribe([this](double v) { Values.push_back(v); })),
          OnActive(booster.ActiveChanged().Subscribe([this](bool a) { Actives.push_back(a); })) {}
};

// A booster the tests can set, as a derived type may.
class SettableBooster : public Booster {
public:
    using Booster::Booster;
    using Booster::SetValue;
};

} // namespace

TEST(FoldingBoosterGroup, SumsActiveMembersAndRecomputesOnEveryToggle) {
    FoldingBoosterGroup group(true);
    // The true argument gives the group a base of 1.0, so an empty group is a neutral factor; with
    // false the sum starts at 0.0.
    EXPECT_EQ(group.Value(), 1.0);
    Fired fired(group);
    Booster half(0.5, true);
    group.Add(half);
    half.SetActive(false);
    half.SetActive(false); // a plain Booster fires again, so the group does too
    // Adding half gives 1 + 0.5 = 1.5, switching it off gives 1.0, and the repeated switch-off
    // fires 1.0 again although nothing changed.
    EXPECT_EQ(fired.Values, (std::vector<double>{1.5, 1.0, 1.0}));

    DoubleValue source(0.25);
    AdditionalBooster additional(0.0, source);
    // half is still a member but inactive, so the sum is 1 + (0.0 + 0.25) = 1.25.
    group.Add(additional);
    additional.SetActive(false);
    additional.SetActive(false); // only real changes fire from an AdditionalBooster
    EXPECT_EQ(fired.Values, (std::vector<double>{1.5, 1.0, 1.0, 1.25, 1.0}));
    EXPECT_TRUE(fired.Actives.empty()); // the group's own switch is untouched
}

TEST(FoldingBoosterGroup, ConstructionsAddAndRemove) {
    FoldingBoosterGroup withoutBase(false);
    // No base and no members: the empty sum is zero, not the neutral 1.0.
    EXPECT_EQ(withoutBase.Value(), 0.0);

    Booster base(2.0, false);
    FoldingBoosterGroup fromBooster(base); // switches its base on
    EXPECT_TRUE(base.IsActive());
    EXPECT_EQ(fromBooster.Value(), 2.0);

    Booster a(0.5, true), stranger(9.0, true);
    fromBooster.Add(a, false);
    EXPECT_EQ(fromBooster.Value(), 2.0); // not recomputed yet
    fromBooster.Add(a);                  // twice counts twice
    // The base of 2.0 stands in place of the usual 1.0, and the second Add recomputes with both
    // entries: 2 + 0.5 + 0.5 = 3.
    EXPECT_EQ(fromBooster.Value(), 3.0);
    Fired fired(fromBooster);
    fromBooster.Remove(stranger); // ignored: no recomputation
    fromBooster.Remove(a);
    // Remove takes out one entry, not all entries for that booster, so 3.0 falls to 2.5.
    EXPECT_EQ(fired.Values, (std::vector<double>{2.5}));
    // One entry for a is left, and the group must still follow it through exactly one subscription
    // on each signal.
    EXPECT_EQ(a.ValueChanged().SubscriberCount(), 1u);
    EXPECT_EQ(a.ActiveChanged().SubscriberCount(), 1u);
    fromBooster.Remove(a);
    a.SetActive(false); // no longer a member
    // The second Remove brings the value back to the base of 2.0; the toggle of a afterwards must
    // add nothing to the list.
    EXPECT_EQ(fired.Values, (std::vector<double>{2.5, 2.0}));

    fromBooster.SetActive(true); // groups fire their switch on every call
    fromBooster.SetActive(true);
    EXPECT_EQ(fired.Actives, (std::vector<bool>{true, true}));
    EXPECT_EQ(fromBooster.Value(), 2.0);
}

TEST(MultiplyBoosterGroup, MultipliesActiveMembers) {
    MultiplyBoosterGroup group;
    // An empty product is 1.0. The same value has to come back when the members are all inactive
    // or removed.
    EXPECT_EQ(group.Value(), 1.0);
    Booster two(2.0, true), oneAndHalf(1.5, true);
    group.Add(two);
    group.Add(oneAndHalf);
    EXPECT_EQ(group.Value(), 3.0);
    two.SetActive(false);
    // An inactive member is left out of the product, not multiplied in as zero.
    EXPECT_EQ(group.Value(), 1.5);
    oneAndHalf.SetActive(false);
    EXPECT_EQ(group.Value(), 1.0);
    group.Remove(two);
    group.Remove(oneAndHalf);
    EXPECT_EQ(group.Value(), 1.0);
}

TEST(MixedBoosterGroup, FoldingTimesMultiplying) {
    MixedBoosterGroup mixed;
    EXPECT_EQ(mixed.Value(), 1.0);
    Fired fired(mixed);
    Booster fold(0.2, true), multiply(2.0, true);
    mixed.FoldingBoosterGroup().Add(fold);
    mixed.MultiplyBoosterGroup().Add(multiply);
    // The folding side gives 1 + 0.2 = 1.2 and the multiplying side 2.0, so the mix is 2.4.
    EXPECT_DOUBLE_EQ(mixed.Value(), 2.4);
    mixed.SetActive(false); // does nothing
    EXPECT_TRUE(mixed.IsActive());
    // One firing for each of the two Add calls; the ignored SetActive fires none.
    EXPECT_EQ(fired.Values.size(), 2u);

    FoldingBoosterGroup shared(false);
    MultiplyBoosterGroup sharedMultiply;
    Booster three(3.0, true);
    MixedBoosterGroup fromGroups(shared, sharedMultiply);
    // The shared folding group has no base, so its empty sum of 0.0 makes the whole product zero
    // whatever the other side holds.
    EXPECT_EQ(fromGroups.Value(), 0.0);
    shared.Add(three);
    // multiply is already a member of the first mixed group; a booster may belong to several
    // groups. The result is 3 × 2 = 6.
    sharedMultiply.Add(multiply);
    EXPECT_EQ(fromGroups.Value(), 6.0);
}

TEST(SingleBoosters, FollowTheirSources) {
    struct Case {
        const char* name;
        double source;
        double expected;
    };
    // The value is 1 minus the source, with a floor of 0.0001: 1 - 1.2 = -0.2 is raised to the
    // floor. A negative source goes above one: 1 - (-1) = 2.
    const Case reverse[] = {{"0.3", 0.3, 0.7}, {"1", 1.0, 0.0001}, {"1.2", 1.2, 0.0001}, {"-1", -1.0, 2.0}};
    for (const Case& c : reverse) {
        DoubleValue source(0.0);
        ReverseBooster booster(source);
        EXPECT_EQ(booster.Value(), 1.0);
        source.Set(c.source);
        EXPECT_DOUBLE_EQ(booster.Value(), c.expected) << c.name;
    }

    DoubleValue source(2.0);
    AdditionalBooster additional(0.5, source);
    // The fixed amount is added to the source, 0.5 + 2.0 = 2.5, and the sum moves with it.
    EXPECT_EQ(additional.Value(), 2.5);
    source.Set(3.0);
    EXPECT_EQ(additional.Value(), 3.5);

    BoosterValue follower(source, true);
    EXPECT_TRUE(follower.IsActive());
    EXPECT_EQ(follower.Value(), 3.0);
    Fired fired(follower);
    // The source already holds 3.0. Setting it again still fires, and the follower passes that on.
    source.Set(3.0);
    EXPECT_EQ(fired.Values, (std::vector<double>{3.0}));

    Vorn::Common::Upgrade::Level level(1, 10);
    Vorn::Common::Increments::DoubleLinearIncrement increment(level, 0.1, 0.05, false);
    IncrementalBooster incremental(increment, false);
    EXPECT_FALSE(incremental.IsActive());
    EXPECT_EQ(incremental.Value(), 0.1);
    level.Upgrade(2);
    // Two upgrades add two steps of 0.05 to the starting 0.1.
    EXPECT_DOUBLE_EQ(incremental.Value(), 0.2);
}

TEST(VariableBoosterValues, BaseTimesGroupFollowBothSides) {
    DoubleValue base(100.0);
    FoldingBoosterGroup group(true);
    Booster bonus(0.5, true);
    group.Add(bonus);
    VariableBoosterValue<DoubleValue, FoldingBoosterGroup> value(base, group);
    // The group stands at 1 + 0.5 = 1.5, so the value is 100 × 1.5 = 150.
    EXPECT_EQ(value.Value(), 150.0);
    Fired fired(value);
    bonus.SetActive(true); // the group fires with 1.5 again: so does the value
    Booster more(0.5, true);
    group.Add(more);
    // The second bonus lifts the group to 1 + 0.5 + 0.5 = 2 and the value to 200; the 150 before
    // it comes from the repeated switch-on.
    EXPECT_EQ(fired.Values, (std::vector<double>{150.0, 200.0}));
    base.Set(10.0);
    EXPECT_EQ(value.Value(), 20.0);
    value.SetActive(true); // unchanged: nothing
    value.SetActive(false);
    EXPECT_EQ(fired.Actives, (std::vector<bool>{false}));

    IntValue count(7), factor(3);
    IntVariableBoosterValue<IntValue, IntValue> ints(count, factor);
    EXPECT_EQ(ints.Value(), 21);
    factor.Set(1 << 30); // wraps
    // The product is 7516192768, which wraps modulo 2^32 to 3221225472 and reads as -1073741824 in
    // a signed int. The expected value is computed in unsigned arithmetic because signed overflow
    // is undefined.
    EXPECT_EQ(ints.Value(), static_cast<std::int32_t>(7u * (1u << 30)));
}

TEST(Boosters, DestroyedFollowersLetGoOfTheirSources) {
    DoubleValue source(1.0);
    Booster member(1.0, true);
    FoldingBoosterGroup group(true);
    {
        BoosterValue a(source, true);
        AdditionalBooster b(1.0, source);
        ReverseBooster c(source);
        VariableBoosterValue<DoubleValue, FoldingBoosterGroup> d(source, group);
        // The member is the base of one group and an entry of the other, so both have
        // subscriptions to give up. Locals are destroyed in reverse order, so mixed goes before
        // the two groups it refers to.
        FoldingBoosterGroup folding(member);
        MultiplyBoosterGroup multiply;
        multiply.Add(member);
        MixedBoosterGroup mixed(folding, multiply);
    }
    EXPECT_EQ(source.ValueChanged().SubscriberCount(), 0u);
    EXPECT_EQ(group.ValueChanged().SubscriberCount(), 0u);
    EXPECT_EQ(member.ValueChanged().SubscriberCount(), 0u);
    EXPECT_EQ(member.ActiveChanged().SubscriberCount(), 0u);
    // Both sources change once more after their followers are gone; a subscription left behind
    // would call into a destroyed object here.
    source.Set(2.0);
    member.SetActive(false);
}

TEST(BoosterDoubleCurrency, AddsTheBoostedAmount) {
    BoosterDoubleCurrency money(0);
    Booster half(0.5, true);
    money.BoosterGroup().Add(half);
    std::vector<double> added;
    // The returned connection is not kept, yet the handler goes on receiving amounts, as the
    // checks on added show.
    money.Added().Subscribe([&](double v) { added.push_back(v); });
    money.Add(10, true);
    money.Add(10, false);
    money.Add(4); // the plain Add is still there
    // The boosted Add gives 10 × 1.5 = 15; the unboosted ones give 10 and 4, so the total is 29.
    EXPECT_EQ(money.Value(), 29.0);
    EXPECT_EQ(added, (std::vector<double>{15.0, 10.0, 4.0}));

    SettableBooster negative(-3.0, true);
    money.BoosterGroup().Add(negative); // the factor is now 1.5 - 3 = -1.5
    // The boosted amount would be 10 × -1.5 = -15. It is refused with an exception before the
    // balance is touched.
    EXPECT_THROW(money.Add(10, true), std::invalid_argument);
    EXPECT_EQ(money.Value(), 29.0);
}
