/*
 * Checks that a listener of a value source may be destroyed by an earlier listener of the same
 * event while that event is still being delivered. A table pairs a name with a factory that builds
 * one kind of follower over a shared set of sources. For each entry the test subscribes a handler
 * that drops the follower, builds the follower afterwards so that it comes later in the delivery
 * order, and then fires the sources in turn. Each firing empties the pointer, so the follower is
 * built again before the next one.
 */
#include "framework/Boosters/AdditionalBooster.h"
#include "framework/Boosters/Booster.h"
#include "framework/Boosters/BoosterValue.h"
#include "framework/Boosters/FoldingBoosterGroup.h"
#include "framework/Boosters/IncrementalBooster.h"
#include "framework/Boosters/MixedBoosterGroup.h"
#include "framework/Boosters/MultiplyBoosterGroup.h"
#include "framework/Boosters/ReverseBooster.h"
#include "framework/Boosters/VariableBoosterValue.h"
#include "framework/Capacity/DoubleValueCapacityTracker.h"
#include "framework/Capacity/IntCapacityTracker.h"
#include "framework/Capacity/IntCapacityTrackerGroup.h"
#include "framework/Capacity/IntValueCapacityTracker.h"
#include "framework/Currencies/IntCurrency.h"
#include "framework/Increments/DoubleLinearIncrement.h"
#include "framework/Increments/IntChangeableProgress.h"
#include "framework/Increments/IntPowerIncrement.h"
#include "framework/Increments/Level.h"
#include "framework/Values/Changeable/ChangeableDoubleValue.h"
#include "framework/Values/Changeable/ChangeableDoubleValueGroup.h"
#include "framework/Values/DoubleValue.h"
#include "framework/Values/Groups/DoubleValueGroup.h"
#include "framework/Values/Groups/IntValueGroup.h"
#include "framework/Values/Groups/MatchGroups.h"
#include "framework/Values/IntValue.h"
#include "framework/Values/VariableDoubleValue.h"
#include "framework/Values/Wrappers/DoubleToIntValueWrapper.h"
#include "framework/Values/Wrappers/IntToDoubleValueWrapper.h"
#include "framework/Values/Wrappers/IntToLongValueWrapper.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Vorn::Common::Values;

namespace {

// The sources a follower can be built over; each can be fired.
struct Sources {
    DoubleValue Double{1.0};
    IntValue Int{1};
    Vorn::Common::Upgrade::Level Level{1, 10};
    Vorn::Boosters::Booster Booster{0.5, true};
    Vorn::Common::Capacity::IntCapacityTracker Tracker{1, 2};
    Vorn::Common::Currency::IntCurrency Currency{0};
    // Built over Double, so it has to stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    Changeable::ChangeableDoubleValue<IValue<double>> Changeable{Double};
};

struct Case {
    std::string name;
    // Returning shared_ptr<void> lets unrelated classes share one table. The pointer keeps the
    // deleter of the type it was made with, so reset() still runs the real destructor.
    std::function<std::shared_ptr<void>(Sources&)> make;
};

// Sources arrive here as lvalues, so A deduces to a reference and the constructor of T is handed
// the caller's own source, not a temporary copy.
template <class T, class... A> std::shared_ptr<void> Hold(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

} // namespace

// A handler that runs earlier in the same firing destroys a follower: the follower, though still in
// the firing's snapshot, must not be called (the sanitizer build reports any such call).
TEST(DestroyedDuringFiring, FollowerIsNotCalledAfterItIsGone) {
    using namespace Vorn::Boosters;
    using namespace Vorn::Boosters::Groups;
    using namespace Vorn::Common::Capacity;
    using namespace Vorn::Common::Increments;
    // Followers that are complete after construction go through Hold; groups that take their
    // members through Add are built by hand and converted to the erased pointer at the end.
    const std::vector<Case> cases = {
        {"double to int", [](Sources& s) { return Hold<Wrappers::DoubleToIntValueWrapper>(s.Double); }},
        {"int to double", [](Sources& s) { return Hold<Wrappers::IntToDoubleValueWrapper>(s.Int); }},
        {"int to long", [](Sources& s) { return Hold<Wrappers::IntToLongValueWrapper>(s.Int); }},
        {"double group",
         [](Sources& s) {
             auto group = std::make_shared<Vorn::Common::Values::Groups::DoubleValueGroup>(
                 std::make_unique<Vorn::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup>());
             // With a double and an int member, this group has a source of its own in two of the
             // firings below.
             group->Add(s.Double, true).Add(s.Int, true);
             return std::shared_ptr<void>(group);
         }},
        {"int group",
         [](Sources& s) {
             auto group = std::make_shared<Vorn::Common::Values::Groups::IntValueGroup>(
                 std::make_unique<Vorn::Common::Values::Groups::MatchGroup::AdditionIntMatchGroup>());
             group->Add(s.Int, true);
             return std::shared_ptr<void>(group);
         }},
        {"variable", [](Sources& s) { return Hold<VariableDoubleValue<DoubleValue>>(s.Double); }},
        {"changeable group",
         [](Sources& s) {
             auto group = std::make_shared<Changeable::ChangeableDoubleValueGroup>();
             group->Add(s.Changeable);
             return std::shared_ptr<void>(group);
         }},
        {"capacity group",
         [](Sources& s) {
             auto group = std::make_shared<IntCapacityTrackerGroup>();
             group->AddTrackable(s.Tracker, true);
             return std::shared_ptr<void>(group);
         }},
        {"int value tracker", [](Sources& s) { return Hold<IntValueCapacityTracker>(s.Int, s.Int); }},
        {"double value tracker",
         [](Sources& s) { return Hold<DoubleValueCapacityTracker>(s.Double, s.Double); }},
        {"double increment",
         [](Sources& s) { return Hold<DoubleLinearIncrement>(s.Level, 1.0, 1.0, false); }},
        {"int increment", [](Sources& s) { return Hold<IntPowerIncrement>(s.Level, 1, 2, false); }},
        {"changeable progress",
         [](Sources& s) {
             return Hold<Vorn::Common::Progress::IntChangeableProgress<IntValue>>(s.Currency, s.Int, false);
         }},
        {"booster value", [](Sources& s) { return Hold<BoosterValue>(s.Double, true); }},
        {"additional", [](Sources& s) { return Hold<AdditionalBooster>(1.0, s.Double); }},
        {"reverse", [](Sources& s) { return Hold<ReverseBooster>(s.Double); }},
        {"variable booster",
         [](Sources& s) { return Hold<VariableBoosterValue<DoubleValue, DoubleValue>>(s.Double, s.Double); }},
        {"folding", [](Sources& s) { return Hold<FoldingBoosterGroup>(s.Booster); }},
        {"multiply",
         [](Sources& s) {
             auto group = std::make_shared<MultiplyBoosterGroup>();
             group->Add(s.Booster);
             return std::shared_ptr<void>(group);
         }},
    };
    for (const Case& c : cases) {
        // Fresh sources for each case keep subscriptions and changed numbers from leaking into the
        // next. The declaration order matters as well: connections end first, then the follower,
        // then the sources.
        Sources sources;
        std::shared_ptr<void> follower;
        // Takes any arguments because the events differ, for example one value against a last and
        // current pair. It may run more than once in a firing, which is harmless since resetting
        // an empty pointer does nothing.
        auto drop = [&](auto&&...) { follower.reset(); };
        std::vector<Vorn::ScopedConnection> first;
        // These subscriptions must come before c.make. A follower that subscribed first would
        // already have been called by the time drop destroyed it, and the case would prove
        // nothing.
        first.emplace_back(sources.Double.ValueChanged().Subscribe(drop));
        first.emplace_back(sources.Int.ValueChanged().Subscribe(drop));
        first.emplace_back(sources.Level.ValueChanged().Subscribe(drop));
        first.emplace_back(sources.Booster.ActiveChanged().Subscribe(drop));
        first.emplace_back(sources.Tracker.ValueChanged().Subscribe(drop));
        first.emplace_back(sources.Currency.ValueChanged().Subscribe(drop));
        // Changeable has no firing of its own below: Double.Set(2.0) reaches it and makes it
        // report 1 to 2, which is how the changeable group is tested.
        first.emplace_back(sources.Changeable.Changed().Subscribe(drop));
        follower = c.make(sources);
        sources.Double.Set(2.0);
        // Every event carries drop, so the follower is gone by now whether or not it listened to
        // the source just fired.
        follower = c.make(sources);
        sources.Int.Set(2);
        follower = c.make(sources);
        sources.Level.Upgrade(1);
        follower = c.make(sources);
        sources.Booster.SetActive(false);
        follower = c.make(sources);
        sources.Tracker.ChangeValue(1);
        follower = c.make(sources);
        sources.Currency.Add(1);
        // Currency fires last, so a null pointer here shows that its event was raised and ran
        // drop.
        EXPECT_EQ(follower, nullptr) << c.name;
    }
}
