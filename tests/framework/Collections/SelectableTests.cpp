/*
 * Checks how a selection spreads from single selectables to a mediator that follows one of them
 * and a group that follows several. Each test builds its objects inside a BuildScope, subscribes
 * counters to Selected, calls Select and compares the counts.
 */
#include "engine/core/Runtime.h"
#include "framework/Collections/SelectableBehaviour.h"

#include <gtest/gtest.h>

namespace {

using Vorn::Common::Selectable::SelectableBehaviour;
using Vorn::Common::Selectable::SelectableGroup;
using Vorn::Common::Selectable::SelectableMediator;

class CountingGroup final : public SelectableGroup {
public:
    // Calls and events are counted apart: Selections rises on the call itself, while the event
    // reaches subscribers only through OnSelected.
    void Select() override {
        ++Selections;
        OnSelected();
    }
    int Selections = 0;
};

TEST(SelectableTest, MediatorAndGroupFollowTheirMembers) {
    Engine::Runtime runtime;
    Engine::GameObject& object = runtime.CreateObject("block");
    SelectableBehaviour* roof = nullptr;
    SelectableBehaviour* wall = nullptr;
    SelectableMediator* mediator = nullptr;
    CountingGroup* group = nullptr;
    {
        Engine::Runtime::BuildScope build(runtime); // designer settings land before creation
        roof = &runtime.CreateObject("roof", &object).AddComponent<SelectableBehaviour>();
        wall = &runtime.CreateObject("wall", &object).AddComponent<SelectableBehaviour>();
        mediator = &object.AddComponent<SelectableMediator>();
        mediator->SetSelectable(roof);
        group = &object.AddComponent<CountingGroup>();
        // The null entry must be skipped; only roof and wall lead to calls.
        group->SetSelectableCollection({roof, wall, nullptr});
    }
    int mediated = 0;
    int groupSelected = 0;
    auto a = mediator->Selected().Subscribe([&] { ++mediated; });
    auto b = group->Selected().Subscribe([&] { ++groupSelected; });

    // roof is both the mediator's target and a group member, wall only a member, hence 1 and 2.
    roof->Select();
    wall->Select();
    EXPECT_EQ(mediated, 1);
    EXPECT_EQ(group->Selections, 2);
    EXPECT_EQ(groupSelected, 2);

    runtime.Destroy(*group);
    runtime.StepFrame(0.02);
    roof->Select(); // the destroyed group is not called back (the sanitizer build checks)
    EXPECT_EQ(mediated, 2);
    // The one subscriber left is the mediator.
    EXPECT_EQ(roof->Selected().SubscriberCount(), 1u);
    // The counters die before runtime, which was declared first, so their handlers are cut here.
    a.Disconnect();
    b.Disconnect();
}

TEST(SelectableTest, MediatorOfItselfIsRefused) {
    Engine::Runtime runtime;
    Engine::GameObject& object = runtime.CreateObject("odd");
    SelectableMediator* mediator = nullptr;
    {
        Engine::Runtime::BuildScope build(runtime);
        mediator = &object.AddComponent<SelectableMediator>();
        mediator->SetSelectable(mediator);
    }
    int selected = 0;
    auto c = mediator->Selected().Subscribe([&] { ++selected; });
    mediator->Select(); // would recurse without the refusal
    EXPECT_EQ(selected, 1);
    c.Disconnect();
}

} // namespace
