// Callbacks that change the world while the runtime walks it: nothing may be called after it is gone
// (the sanitizer build proves it) and the world ends in the state the callbacks asked for.

#include "engine/EngineTestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace EngineTests;
using Engine::GameObject;
using Engine::Runtime;

// Runs the given action from the chosen call.
class Hook : public Engine::Behaviour {
public:
    // A plain enum puts its names into the class scope, where OnEnable would clash with the
    // method; hence OnEnabled.
    enum When { OnAwake, OnEnabled, OnUpdate, OnDisabled, OnDestroyed };
    Hook(When when, std::function<void(Hook&)> action) : _when(when), _action(std::move(action)) {}

protected:
    void Awake() override { Fire(OnAwake); }
    void OnEnable() override { Fire(OnEnabled); }
    void Update() override { Fire(OnUpdate); }
    void OnDisable() override { Fire(OnDisabled); }
    void OnDestroy() override { Fire(OnDestroyed); }

private:
    void Fire(When when) {
        // A null action is allowed and makes a hook that does nothing, which the spawned objects
        // use.
        if (when == _when && _action) {
            // Moved to a local, the callable also stays alive until it returns, whatever the
            // action does to this hook.
            auto action = std::move(_action); // once
            action(*this);
        }
    }
    When _when;
    std::function<void(Hook&)> _action;
};

// One callback, the change it makes to the world, and the number of objects that must remain.
struct HostileCase {
    const char* Name;
    Hook::When When;
    std::function<void(Hook&, GameObject& other)> Action;
    std::size_t ObjectsLeft; // after two frames; the world starts with the hook's object and "Other"
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.Name;
}

class HostileCallbacks : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileCallbacks, LeaveAConsistentWorld) {
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    GameObject& other = runtime.CreateObject("Other");
    other.AddComponent<Probe>(journal, "Other");
    GameObject& self = runtime.CreateObject("Self");
    {
        // Awake is held back until the scope closes, so an OnAwake action runs after AddComponent
        // has finished.
        Runtime::BuildScope scope(runtime);
        // Fits the two-argument action to the hook's single argument by adding the other object,
        // which is held by reference.
        self.AddComponent<Hook>(GetParam().When, [&](Hook& h) { GetParam().Action(h, other); });
    }
    runtime.StepFrame(Frame);
    // These two callbacks come only when the object goes, and nothing in the case itself starts
    // that, so the test does.
    if (GetParam().When == Hook::OnDisabled || GetParam().When == Hook::OnDestroyed) {
        runtime.Destroy(self);
    }
    // Destruction is carried out at the end of a frame. This frame removes what was marked, and
    // the next one walks the world that is left.
    runtime.StepFrame(Frame);
    runtime.StepFrame(Frame);
    EXPECT_EQ(runtime.Objects().size(), GetParam().ObjectsLeft);
}

// Each count starts from two objects and follows from the action. Destroying the other object from
// OnDisabled gives 0, because the hook's own object is on its way out already.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileCallbacks,
    testing::Values(HostileCase{"DestroyItselfInAwake", Hook::OnAwake,
                                [](Hook& h, GameObject&) { h.GetRuntime().Destroy(h.GetGameObject()); }, 1},
                    HostileCase{"DeactivateItselfInOnEnable", Hook::OnEnabled,
                                [](Hook& h, GameObject&) { h.GetGameObject().SetActive(false); }, 2},
                    HostileCase{"DestroyAnotherInUpdate", Hook::OnUpdate,
                                [](Hook& h, GameObject& o) { h.GetRuntime().Destroy(o); }, 1},
                    HostileCase{"DestroyBothInUpdate", Hook::OnUpdate,
                                [](Hook& h, GameObject& o) {
                                    h.GetRuntime().Destroy(o);
                                    // This object's Update is still running, so the object must
                                    // stay in memory after the call; it goes at the end of the
                                    // frame.
                                    h.GetRuntime().Destroy(h.GetGameObject());
                                },
                                0},
                    HostileCase{"CreateManyInUpdate", Hook::OnUpdate,
                                [](Hook& h, GameObject&) {
                                    for (int i = 0; i < 300; ++i) { // grows every list the runtime is walking
                                        // The new hooks have no action, so they spawn nothing
                                        // further: 2 + 300 = 302.
                                        h.GetRuntime().CreateObject("Spawn").AddComponent<Hook>(
                                            Hook::OnUpdate, nullptr);
                                    }
                                },
                                302},
                    HostileCase{"DestroyAnotherWhileBeingDestroyed", Hook::OnDisabled,
                                [](Hook& h, GameObject& o) { h.GetRuntime().Destroy(o); }, 0},
                    HostileCase{"CreateWhileBeingDestroyed", Hook::OnDestroyed,
                                [](Hook& h, GameObject&) {
                                    // The hook's object goes, while "Other" and the new "Orphan"
                                    // stay, which makes 2.
                                    h.GetRuntime().CreateObject("Orphan").AddComponent<Hook>(Hook::OnAwake,
                                                                                             nullptr);
                                },
                                2},
                    HostileCase{"AdoptAChildWhileBeingDestroyed", Hook::OnDestroyed,
                                [](Hook& h, GameObject&) {
                                    // The child joins a parent that is already being destroyed and
                                    // has to go with it, leaving only "Other".
                                    h.GetRuntime()
                                        .CreateObject("Adopted", &h.GetGameObject())
                                        .AddComponent<Hook>(Hook::OnAwake, nullptr);
                                },
                                1},
                    HostileCase{"ReparentUnderTheOtherInUpdate", Hook::OnUpdate,
                                [](Hook& h, GameObject& o) {
                                    // Once it is a child of the other object, the hook's object
                                    // shares its fate, so one Destroy empties the world.
                                    h.GetGameObject().SetParent(&o);
                                    h.GetRuntime().Destroy(o);
                                },
                                0},
                    HostileCase{"LoadASceneInUpdate", Hook::OnUpdate,
                                [](Hook& h, GameObject&) {
                                    // The scene is registered and loaded from inside an Update.
                                    // Neither starting object is marked to survive, so only "New"
                                    // remains. The builder captures nothing and so does not depend
                                    // on the hook.
                                    h.GetRuntime().Scenes().Register(
                                        1, "Game", [](Runtime& r) { r.CreateObject("New"); });
                                    h.GetRuntime().Scenes().LoadScene(1);
                                },
                                1}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.Name); });

TEST(HostileDestruction, AChildSentAwayDuringItsParentsDestructionIsStillFreedCleanly) {
    Journal journal;
    Runtime runtime;
    GameObject& keeper = runtime.CreateObject("Keeper");
    GameObject& parent = runtime.CreateObject("Parent");
    GameObject& child = runtime.CreateObject("Child", &parent);
    child.AddComponent<Probe>(journal, "Child", false);
    // Children are destroyed ahead of their parent, so the child has already had its OnDestroy
    // when this moves it to an object that stays.
    parent.AddComponent<Hook>(Hook::OnDisabled, [&](Hook&) { child.SetParent(&keeper); });
    runtime.Destroy(parent);
    runtime.StepFrame(Frame);
    // The keeper must not hold on to the child, or its list would point at a freed object.
    EXPECT_TRUE(keeper.Children().empty());
    EXPECT_EQ(runtime.Objects().size(), 1u);
    // Exactly one call: the move neither cancels the destruction nor repeats it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Child.OnDestroy"), 1);
}

TEST(HostileTeardown, CallbacksDuringTheRuntimesEndAreSafe) {
    Journal journal;
    {
        // Nothing is destroyed before the block ends, so the hook fires from inside the runtime's
        // own teardown.
        Runtime runtime;
        GameObject& a = runtime.CreateObject("A");
        GameObject& b = runtime.CreateObject("B");
        b.AddComponent<Probe>(journal, "B");
        // Asks a runtime that is already ending to destroy one object and to create another.
        a.AddComponent<Hook>(Hook::OnDisabled, [&b, &journal](Hook& h) {
            h.GetRuntime().Destroy(b);
            h.GetRuntime().CreateObject("Late").AddComponent<Probe>(journal, "Late");
        });
    }
    // The explicit Destroy and the teardown both cover B, yet it hears of its end once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.OnDestroy"), 1);
    // An object that never woke gets no OnDestroy, so a count of 1 shows that "Late" was both
    // woken and taken down.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Late.OnDestroy"), 1);
}

} // namespace
