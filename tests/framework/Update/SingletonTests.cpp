// The singleton bases.

#include "engine/core/Runtime.h"
#include "framework/Update/Singleton.h"
#include "framework/Update/SingletonBehaviour.h"
#include "framework/Update/SurviveSceneChange.h"

#include <gtest/gtest.h>

namespace {

using Engine::Runtime;

class Root : public Vorn::Update::Singleton<Root> {
public:
    // The object offers itself as the instance on construction; SetInstance keeps an earlier live
    // one, so this call does not always change it.
    explicit Root(int id) : Id(id) { SetInstance(this); }
    int Id;
};

TEST(Singletons, TheFirstConstructedStaysTheInstance) {
    Root first(1);
    {
        Root second(2);
        EXPECT_EQ(Root::Instance(), &first);
    }
    // The destructor of second must leave the slot alone, since second never held it.
    EXPECT_EQ(Root::Instance(), &first);
}

TEST(Singletons, ADestroyedInstanceIsNeverHandedOut) {
    { Root gone(1); }
    // Destroying the holder empties the slot. Otherwise Instance would return a dangling pointer
    // and next could not take the place.
    EXPECT_EQ(Root::Instance(), nullptr);
    Root next(2);
    EXPECT_EQ(Root::Instance(), &next);
}

// Counts its OnAwake calls, which tells an accepted service (1) from a rejected duplicate (0).
class Service : public Vorn::Update::SingletonBehaviour<Service> {
public:
    int Awakened = 0;

protected:
    void OnAwake() override { ++Awakened; }
};

TEST(SingletonBehaviours, ASecondLiveObjectDestroysItselfWithoutOnAwake) {
    Runtime runtime;
    Service& first = runtime.CreateObject("First").AddComponent<Service>();
    Engine::GameObject& secondObject = runtime.CreateObject("Second");
    Service& second = secondObject.AddComponent<Service>();
    EXPECT_EQ(first.Awakened, 1);
    EXPECT_EQ(second.Awakened, 0);
    // The duplicate is only marked at this point, so second can still be read above; the frame
    // step below removes its object.
    EXPECT_TRUE(secondObject.IsDestroying());
    runtime.StepFrame(0.0);
    EXPECT_EQ(runtime.Objects().size(), 1u);
    EXPECT_EQ(Service::Instance(), &first);
}

TEST(SingletonBehaviours, LookupFindsAnObjectBeforeItsCreationStepRan) {
    Runtime runtime;
    // The scope holds back creation steps, so OnAwake has not run yet and Instance has to find the
    // component by searching.
    Runtime::BuildScope scene(runtime);
    Service& service = runtime.CreateObject("S").AddComponent<Service>();
    EXPECT_EQ(service.Awakened, 0);
    EXPECT_EQ(Service::Instance(), &service);
}

TEST(SingletonBehaviours, ADestroyedInstanceIsLookedUpAgain) {
    Runtime runtime;
    Service& first = runtime.CreateObject("First").AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), &first);
    runtime.Destroy(first.GetGameObject());
    runtime.StepFrame(0.0);
    EXPECT_EQ(Service::Instance(), nullptr);
    Service& next = runtime.CreateObject("Next").AddComponent<Service>();
    EXPECT_EQ(next.Awakened, 1);
    EXPECT_EQ(Service::Instance(), &next);
}

TEST(SingletonBehaviours, InactiveObjectsAreNotFound) {
    Runtime runtime;
    Engine::GameObject& o = runtime.CreateObject("S");
    // Must come before AddComponent, otherwise the service would awaken as it is added and become
    // the instance.
    o.SetActive(false);
    o.AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), nullptr);
}

TEST(SurviveSceneChanges, MarksTheObjectWhenCreated) {
    Runtime runtime;
    runtime.Scenes().Register(0, "Preload", [](Runtime& r) {
        Engine::GameObject& keeper = r.CreateObject("Keeper");
        keeper.AddComponent<Vorn::Update::SurviveSceneChange>();
        // Child carries no marker of its own and survives through its parent, while Other is
        // dropped when scene 1 loads: three objects become two.
        r.CreateObject("Child", &keeper);
        r.CreateObject("Other");
    });
    runtime.Scenes().Register(1, "Game", [](Runtime&) {});
    runtime.Scenes().LoadScene(0);
    runtime.Scenes().LoadScene(1);
    ASSERT_EQ(runtime.Objects().size(), 2u);
    EXPECT_EQ(runtime.Objects()[0]->Name(), "Keeper");
    EXPECT_EQ(runtime.Objects()[1]->Name(), "Child");
}

} // namespace
