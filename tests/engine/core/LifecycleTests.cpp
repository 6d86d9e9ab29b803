// The calls each behaviour sees for sequences of create / enable / disable / destroy / scene change.

#include "engine/EngineTestSupport.h"
#include "engine/log/Log.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace EngineTests;
using Engine::GameObject;
using Engine::Runtime;

// One sequence of actions and the exact journal it must leave.
struct LifecycleCase {
    const char* Name;
    std::function<void(Runtime&, Journal&)> Act;
    // Compared as a whole, so an extra call fails the case as surely as a missing or misplaced
    // one. Entries such as "--" are written by the action itself, to show what happened before and
    // after a step.
    Journal Expected;
};

// Lets a failing case show its name rather than the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.Name;
}

class Lifecycle : public testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallsComeInOrder) {
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    GetParam().Act(runtime, journal);
    // The runtime is still alive here, so the calls made by its teardown are not part of the
    // expected lists.
    EXPECT_EQ(journal, GetParam().Expected);
}

// The tag serves as both object name and journal prefix. Outside a build scope the probe has had
// Awake and OnEnable by the time this returns. The reference is good only until the object is
// destroyed.
Probe& AddProbe(Runtime& r, Journal& j, const char* tag, GameObject* parent = nullptr) {
    return r.CreateObject(tag, parent).AddComponent<Probe>(j, tag);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Lifecycle,
    testing::Values(
        LifecycleCase{"CreateThenFrame",
                      [](Runtime& r, Journal& j) {
                          AddProbe(r, j, "A");
                          // Start waits for the first frame and comes ahead of the fixed step. The
                          // frame is as long as one fixed step, so FixedUpdate appears once.
                          r.StepFrame(Frame);
                      },
                      {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}},
        LifecycleCase{"CreatedInactiveWakesOnActivation",
                      [](Runtime& r, Journal& j) {
                          GameObject& o = r.CreateObject("A");
                          // Switched off before the probe is added, so even Awake is held back and
                          // the frame below leaves no entry.
                          o.SetActive(false);
                          o.AddComponent<Probe>(j, "A");
                          r.StepFrame(Frame);
                          j.push_back("--");
                          // Wakes and enables at once, without a frame. Start is missing because
                          // no frame follows.
                          o.SetActive(true);
                      },
                      {"--", "A.Awake", "A.OnEnable"}},
        LifecycleCase{
            "DisabledInBuildIsAwakeButNotEnabledUntilEnabled",
            [](Runtime& r, Journal& j) {
                Probe* p = nullptr;
                {
                    // Puts off waking until the block ends, which leaves time to disable the probe
                    // before OnEnable would run.
                    Runtime::BuildScope scope(r);
                    p = &AddProbe(r, j, "A");
                    p->SetEnabled(false);
                }
                r.StepFrame(Frame);
                j.push_back("--");
                // OnEnable comes with this call, but Start still waits for the next frame.
                p->SetEnabled(true);
                r.StepFrame(Frame);
            },
            {"A.Awake", "--", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}},
        LifecycleCase{"DestroyTakesEffectAtTheEndOfTheFrame",
                      [](Runtime& r, Journal& j) {
                          AddProbe(r, j, "A");
                          r.StepFrame(Frame);
                          j.clear();
                          // Only marks the object, since "--" still comes before OnDisable. The
                          // next frame carries it out and makes no per-frame calls on the marked
                          // object.
                          Engine::Destroy(r.Objects().front()->GetComponent<Probe>()->GetGameObject());
                          j.push_back("--");
                          r.StepFrame(Frame);
                          // A further frame shows that nothing is called once the object is gone.
                          r.StepFrame(Frame);
                      },
                      {"--", "A.OnDisable", "A.OnDestroy"}},
        LifecycleCase{"DestroyedBeforeStartNeverStarts",
                      [](Runtime& r, Journal& j) {
                          Probe& p = AddProbe(r, j, "A");
                          // The object goes before its first frame has run, so Start is skipped,
                          // yet OnDisable and OnDestroy still answer the Awake and OnEnable it
                          // had.
                          r.Destroy(p.GetGameObject());
                          r.StepFrame(Frame);
                      },
                      {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}},
        LifecycleCase{"DeactivateAndReactivateDoNotRepeatAwakeOrStart",
                      [](Runtime& r, Journal& j) {
                          Probe& p = AddProbe(r, j, "A");
                          r.StepFrame(Frame);
                          j.clear();
                          // The frame after this adds nothing to the journal. After reactivation
                          // only OnEnable and the per-frame calls come, as Awake and Start belong
                          // to the first time.
                          p.GetGameObject().SetActive(false);
                          r.StepFrame(Frame);
                          p.GetGameObject().SetActive(true);
                          r.StepFrame(Frame);
                      },
                      {"A.OnDisable", "A.OnEnable", "A.FixedUpdate", "A.Update", "A.LateUpdate"}},
        LifecycleCase{"ParentInactivityReachesChildren",
                      [](Runtime& r, Journal& j) {
                          Probe& parent = AddProbe(r, j, "P");
                          AddProbe(r, j, "C", &parent.GetGameObject());
                          // Drops the calls from creation, so the expected list starts with the
                          // deactivation.
                          j.clear();
                          // Both directions run from parent to child. The child follows without a
                          // SetActive of its own.
                          parent.GetGameObject().SetActive(false);
                          parent.GetGameObject().SetActive(true);
                      },
                      {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}},
        LifecycleCase{"DestroyingAParentTakesItsChildrenFirst",
                      [](Runtime& r, Journal& j) {
                          Probe& parent = AddProbe(r, j, "P");
                          AddProbe(r, j, "C", &parent.GetGameObject());
                          j.clear();
                          r.Destroy(parent.GetGameObject());
                          // A frame of zero length carries out the destruction without moving
                          // time. Unlike deactivation, this runs from the child up, and the child
                          // is finished before the parent's OnDisable.
                          r.StepFrame(0.0);
                      },
                      {"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}},
        LifecycleCase{"NeverAwokenObjectGetsNoOnDestroy",
                      [](Runtime& r, Journal& j) {
                          GameObject& o = r.CreateObject("A");
                          // Never active with its probe, so Awake never ran, and OnDisable and
                          // OnDestroy have nothing to answer: the journal stays empty.
                          o.SetActive(false);
                          o.AddComponent<Probe>(j, "A");
                          r.Destroy(o);
                          r.StepFrame(Frame);
                      },
                      Journal{}},
        LifecycleCase{"BuildWakesEveryObjectAfterTheWholeBuild",
                      [](Runtime& r, Journal& j) {
                          // The scope lasts until the lambda returns, so "built" comes before any
                          // Awake. Objects then wake in order of creation, each getting Awake and
                          // OnEnable before the next one's turn.
                          Runtime::BuildScope scope(r);
                          AddProbe(r, j, "A");
                          AddProbe(r, j, "B");
                          j.push_back("built");
                      },
                      {"built", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}},
        LifecycleCase{"PauseAndQuitReachAwakeBehaviours",
                      [](Runtime& r, Journal& j) {
                          AddProbe(r, j, "A");
                          j.clear();
                          r.SetApplicationPaused(true);
                          r.SetApplicationPaused(false);
                          r.Quit();
                          // The second call adds nothing: behaviours hear of quitting once.
                          r.Quit();
                      },
                      {"A.Pause(true)", "A.Pause(false)", "A.Quit"}},
        LifecycleCase{"SceneChangeKeepsSurvivors",
                      [](Runtime& r, Journal& j) {
                          // The builders run later, when the scene is loaded, and write through
                          // the captured reference, so the journal must outlive them.
                          r.Scenes().Register(0, "Preload", [&j](Runtime& rt) {
                              rt.CreateObject("Old").AddComponent<Probe>(j, "Old", false);
                              GameObject& keep = rt.CreateObject("Keep");
                              keep.AddComponent<Probe>(j, "Keep", false);
                              // Keeps this object through the change. It has no entry in the
                              // expected list: it is neither disabled nor woken again.
                              keep.MarkSurviveSceneChange();
                          });
                          r.Scenes().Register(1, "Game", [&j](Runtime& rt) {
                              rt.CreateObject("New").AddComponent<Probe>(j, "New", false);
                          });
                          r.Scenes().LoadScene(0);
                          j.clear();
                          // Called outside a frame, this takes effect before it returns. The old
                          // scene is destroyed before the new one wakes.
                          r.Scenes().LoadScene(1);
                      },
                      {"Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable"}}),
    [](const testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.Name); });

// Behaviours the remaining tests need

class Target : public Engine::Behaviour {
public:
    bool Awoken = false;

protected:
    void Awake() override { Awoken = true; }
};

class Finder : public Engine::Behaviour {
public:
    Target* Found = nullptr;
    // Starts as true, so a false afterwards proves that Awake ran and saw a target not yet awake.
    bool FoundWasAwake = true;

protected:
    void Awake() override {
        Found = GetRuntime().FindObjectOfType<Target>();
        FoundWasAwake = Found != nullptr && Found->Awoken;
    }
};

// Throws in every Update, to show what one faulty behaviour does to the rest of the frame.
class Thrower : public Engine::Behaviour {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public Engine::Behaviour {
public:
    int Updates = 0;

protected:
    void Update() override { ++Updates; }
};

TEST(Objects, LookupInAwakeFindsObjectsNotYetAwake) {
    Runtime runtime;
    Finder* finder = nullptr;
    {
        // Both objects exist before either wakes. Without the scope the finder would wake as soon
        // as it was added and find no target.
        Runtime::BuildScope scope(runtime);
        finder = &runtime.CreateObject("Finder").AddComponent<Finder>();
        runtime.CreateObject("Target").AddComponent<Target>();
    }
    ASSERT_NE(finder->Found, nullptr);
    // The finder was created first and so wakes first, when the target can be found but has not
    // had its Awake.
    EXPECT_FALSE(finder->FoundWasAwake);
}

TEST(Objects, FindSkipsInactiveUnlessAskedAndSkipsDestroyed) {
    Runtime runtime;
    GameObject& inactive = runtime.CreateObject("Inactive");
    inactive.AddComponent<Target>();
    inactive.SetActive(false);
    EXPECT_EQ(runtime.FindObjectOfType<Target>(), nullptr);
    // The argument asks for inactive objects as well.
    EXPECT_NE(runtime.FindObjectOfType<Target>(true), nullptr);

    GameObject& active = runtime.CreateObject("Active");
    active.AddComponent<Target>();
    EXPECT_EQ(runtime.FindObjectsOfType<Target>().size(), 1u);
    EXPECT_EQ(runtime.FindObject("Active"), &active);
    EXPECT_EQ(runtime.FindObject("Inactive"), nullptr);
    // Takes the object out of the lookups at once, although no frame has run to carry out the
    // destruction.
    runtime.Destroy(active);
    EXPECT_TRUE(runtime.FindObjectsOfType<Target>().empty());
    EXPECT_EQ(runtime.FindObject("Active"), nullptr);
}

TEST(Objects, ExceptionInOneBehaviourIsLoggedWithItsObjectAndTheFrameGoesOn) {
    Runtime runtime;
    Engine::Log::Capture capture;
    runtime.CreateObject("Faulty").AddComponent<Thrower>();
    Counter& counter = runtime.CreateObject("Healthy").AddComponent<Counter>();
    runtime.StepFrame(Frame);
    runtime.StepFrame(Frame);
    // Each frame reaches the healthy object in spite of the exception before it. Two errors in two
    // frames show that the faulty behaviour is called again rather than switched off.
    EXPECT_EQ(counter.Updates, 2);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Error), 2u);
    EXPECT_TRUE(capture.Contains("'Faulty'"));
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST(Objects, TemplatesBuildUnderAParentAtAPlace) {
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    // The builder gets a root that already exists and fills it in. It captures the journal by
    // reference and may run at any later Instantiate.
    runtime.RegisterTemplate("Crate", [&journal](GameObject& root) {
        root.AddComponent<Probe>(journal, "Crate", false);
        journal.push_back("built");
        GameObject& lid = root.GetRuntime().CreateObject("Lid", &root);
        lid.SetLocalPosition({0.0f, 1.0f, 0.0f});
    });
    GameObject& parent = runtime.CreateObject("Shelf");
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetRotation(90.0f);

    // The place and the yaw are given in world terms. Shelf and crate both face 90, so the crate's
    // local rotation is 90 - 90 = 0.
    GameObject* crate = runtime.Instantiate("Crate", &parent, {10.0f, 0.0f, 5.0f}, 90.0f);
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Parent(), &parent);
    // The probe is added before "built" is written, yet wakes after it: a template is built
    // completely before anything in it wakes.
    EXPECT_EQ(journal, (Journal{"built", "Crate.Awake", "Crate.OnEnable"}));
    EXPECT_NEAR(crate->Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(crate->Position().z, 5.0f, 1e-4f);
    EXPECT_NEAR(crate->LocalRotation(), 0.0f, 1e-4f);
    ASSERT_NE(crate->FindChild("Lid"), nullptr);
    // The lid was placed 1 above its parent, and the crate stands at height 0, so its world height
    // is 1.
    EXPECT_NEAR(crate->FindChild("Lid")->Position().y, 1.0f, 1e-4f);

    Engine::Log::Capture capture;
    // An unknown template gives null and a log entry with its name, not an exception.
    EXPECT_EQ(runtime.Instantiate("Missing"), nullptr);
    EXPECT_TRUE(capture.Contains("Missing"));
}

TEST(Objects, WorldPositionFollowsTheParentsYaw) {
    Runtime runtime;
    GameObject& parent = runtime.CreateObject("P");
    parent.SetPosition({1.0f, 0.0f, 1.0f});
    parent.SetRotation(90.0f); // +z turns into +x
    GameObject& child = runtime.CreateObject("C", &parent);
    // The parent's yaw turns (0, 0, 2) into (2, 0, 0). Adding the parent's place (1, 0, 1) gives
    // (3, 0, 1).
    child.SetLocalPosition({0.0f, 0.0f, 2.0f});
    EXPECT_NEAR(child.Position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(child.Position().z, 1.0f, 1e-5f);
    EXPECT_NEAR(child.Forward().x, 1.0f, 1e-5f);

    child.SetParent(nullptr); // keeps its place in the world
    EXPECT_NEAR(child.Position().x, 3.0f, 1e-5f);
    // The child had no rotation of its own. Once detached, it has to take over the 90 it had from
    // the parent.
    EXPECT_NEAR(child.Rotation(), 90.0f, 1e-5f);
}

TEST(Objects, AnObjectCannotBecomeItsOwnDescendantsChild) {
    Runtime runtime;
    Engine::Log::Capture capture;
    GameObject& a = runtime.CreateObject("A");
    GameObject& b = runtime.CreateObject("B", &a);
    // B is already a child of A, so this would close a loop that a walk up the parents could never
    // leave. The call is refused with one error, and both links stay as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Error), 1u);
}

TEST(Objects, ComponentDestroyLeavesTheObject) {
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    GameObject& o = runtime.CreateObject("A");
    Probe& p = o.AddComponent<Probe>(journal, "A", false);
    o.AddComponent<Counter>();
    // Given a component instead of an object, Destroy removes only that component.
    runtime.Destroy(p);
    EXPECT_EQ(o.GetComponent<Probe>(), &p); // its siblings still reach it until the end of the frame
    // A search of the whole world skips the marked component at once, unlike the object's own
    // lookup above.
    EXPECT_EQ(runtime.FindObjectOfType<Probe>(), nullptr);
    runtime.StepFrame(Frame);
    // Start is missing because the component was marked before the first frame.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(o.Components().size(), 1u);
    EXPECT_EQ(runtime.Objects().size(), 1u);
}

class SelfDisabling : public Engine::Behaviour {
public:
    // Takes a reference to the pointer, because the next behaviour is created after this one. The
    // pointer must be set before the first frame, as Update uses it without a check.
    explicit SelfDisabling(Counter*& next) : _next(next) {}
    int Updates = 0;

protected:
    void Update() override {
        ++Updates;
        SetEnabled(false);
        _next->SetEnabled(false); // a behaviour later in the list, removed mid-pass
    }

private:
    Counter*& _next;
};

TEST(Objects, DisablingDuringThePassStopsCallsAtOnce) {
    Runtime runtime;
    Counter* next = nullptr;
    SelfDisabling& first = runtime.CreateObject("First").AddComponent<SelfDisabling>(next);
    next = &runtime.CreateObject("Next").AddComponent<Counter>();
    runtime.StepFrame(Frame);
    runtime.StepFrame(Frame);
    // Disabled within its own first Update, it is not called in the second frame.
    EXPECT_EQ(first.Updates, 1);
    // Not even one call in the first frame: it was disabled before the pass got to it.
    EXPECT_EQ(next->Updates, 0);
}

// The Tracked base keeps a static list of the live instances, so a walk over all shapes needs no
// search through the objects.
struct Shape : Engine::Component, Engine::Tracked<Shape> {
    int Id = 0;
};
struct Circle : Shape {};

TEST(Objects, TrackedListsAndActiveWalksFollowTheScene) {
    Runtime runtime;
    GameObject& a = runtime.CreateObject("A");
    a.AddComponent<Shape>().Id = 1;
    GameObject& b = runtime.CreateObject("B");
    b.AddComponent<Circle>().Id = 2;
    GameObject& c = runtime.CreateObject("C", &b);
    c.AddComponent<Shape>().Id = 3;
    // The list follows the order of creation and includes derived types: the circle on B stands
    // second, with id 2.
    ASSERT_EQ(Engine::Tracked<Shape>::All().size(), 3u);
    EXPECT_EQ(Engine::Tracked<Shape>::All()[1]->Id, 2);

    // C is a child of B and turns inactive with it, so the walk below meets only the shape on A.
    b.SetActive(false);
    std::vector<int> active;
    runtime.ForEachActive<Shape>([&](Shape& s) { active.push_back(s.Id); });
    EXPECT_EQ(active, (std::vector<int>{1}));

    // Takes C along as its child. After the empty frame both shapes have left the static list.
    runtime.Destroy(b);
    runtime.StepFrame(0.0);
    std::vector<int> left;
    for (Shape* s : Engine::Tracked<Shape>::All()) {
        left.push_back(s->Id);
    }
    EXPECT_EQ(left, (std::vector<int>{1}));
}

TEST(Objects, RunUntilStopsWhenTheConditionHolds) {
    Runtime runtime;
    Counter& counter = runtime.CreateObject("C").AddComponent<Counter>();
    // Each frame brings one Update, so the condition holds after five frames and the run stops
    // there, far below the limit of 100.
    EXPECT_TRUE(runtime.RunUntil([&] { return counter.Updates == 5; }, 100));
    EXPECT_EQ(counter.Updates, 5);
    // The condition never holds, so all 3 allowed frames run and the result is false: 5 + 3 = 8
    // updates.
    EXPECT_FALSE(runtime.RunUntil([] { return false; }, 3));
    EXPECT_EQ(counter.Updates, 8);
}

} // namespace
