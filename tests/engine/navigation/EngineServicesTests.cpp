// The small services the walking people stand on: object pool, tweens, animator, spline mover.
//
// Index (grep "\[SECTION\]"):
//   Pool
//   Tweens
//   Animator
//   Spline
#include "engine/animation/Animator.h"
#include "engine/animation/PoseClock.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"
#include "support/Frame.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

void Step(Runtime& runtime, double seconds) {
    // The time is rounded to whole frames, since a quotient just under a whole number would
    // otherwise lose one. Tests that need an end to be reached add one extra Frame to be past it
    // despite rounding in the summed time.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / Scenario::Frame)); i < n; ++i) {
        runtime.StepFrame(Scenario::Frame);
    }
}

// [SECTION] Pool
TEST(ObjectPoolTest, ReusesReturnedInstancesPerTemplate) {
    Runtime runtime;
    int built = 0;
    // The builder counts its runs, which tells a reused figure from a newly built one.
    runtime.RegisterTemplate("Figure", [&](GameObject&) { ++built; });
    runtime.RegisterTemplate("Van", [](GameObject&) {});
    ObjectPool& pool = ObjectPool::Instance();
    GameObject& parent = runtime.CreateObject("parent");
    GameObject* a = pool.Take("Figure", {1, 0, 2}, 90.0f, &parent);
    // A fatal check, because the pointer is dereferenced right after it.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Parent(), &parent);
    EXPECT_EQ(a->Position(), (Vector3{1, 0, 2}));
    pool.Return(*a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool.IdleCount("Figure"), 1u);
    // Another template never gets it.
    GameObject* van = pool.Take("Van", {}, 0.0f, nullptr);
    EXPECT_NE(van, a);
    GameObject* b = pool.Take("Figure", {5, 0, 5}, 0.0f, nullptr);
    // The same object comes back, now active, at the new position and without its old parent.
    // Nothing of its first use may show through.
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(b->Position(), (Vector3{5, 0, 5}));
    // Two takes, one build: the second was served from the idle list.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(&ObjectPool::Instance(), &pool);
}

TEST(ObjectPoolTest, MisuseIsLoggedAndDestroyedInstancesAreForgotten) {
    Runtime runtime;
    runtime.RegisterTemplate("Figure", [](GameObject&) {});
    ObjectPool& pool = ObjectPool::Instance();
    // The capture must exist before the first misuse, or the messages would be missed.
    Log::Capture capture;
    EXPECT_EQ(pool.Take("Nobody", {}, 0.0f, nullptr), nullptr);
    GameObject& stranger = runtime.CreateObject("stranger");
    // An object the pool did not hand out is refused and left as it was, still active.
    pool.Return(stranger);
    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_TRUE(capture.Contains("was not taken from this pool"));
    GameObject* a = pool.Take("Figure", {}, 0.0f, nullptr);
    pool.Return(*a);
    pool.Return(*a);
    EXPECT_TRUE(capture.Contains("returned twice"));
    // The second return must not add the object again. With two idle entries, two later takes
    // would share one figure.
    EXPECT_EQ(pool.IdleCount("Figure"), 1u);
    runtime.Destroy(*a);
    // The frame lets the destruction take effect, after which the pool must no longer count the
    // object as idle.
    runtime.StepFrame(Scenario::Frame);
    EXPECT_EQ(pool.IdleCount("Figure"), 0u);
    EXPECT_NE(pool.Take("Figure", {}, 0.0f, nullptr), nullptr);
}

// The lookup searches the scene once per runtime, however many objects it holds and however often
// it is asked; a pool destroyed is searched for (and made) again.
TEST(ObjectPoolTest, LookupSearchesTheSceneOncePerPool) {
    // Two very different scene sizes must give the same number of searches.
    for (int objects : {10, 2000}) {
        SCOPED_TRACE(objects);
        Runtime runtime;
        for (int i = 0; i < objects; ++i) {
            runtime.CreateObject("filler");
        }
        // The counter is static and keeps running across runtimes, so the test compares
        // differences and not totals.
        const std::size_t before = ObjectPool::SceneSearches();
        ObjectPool& pool = ObjectPool::Instance();
        for (int i = 0; i < 500; ++i) {
            EXPECT_EQ(&ObjectPool::Instance(), &pool);
        }
        EXPECT_EQ(ObjectPool::SceneSearches() - before, 1u);
        runtime.Destroy(pool.GetGameObject());
        runtime.StepFrame(Scenario::Frame);
        ObjectPool::Instance();
        // The old pool went away with its object, so this lookup had to search once more, giving 2
        // in all.
        EXPECT_EQ(ObjectPool::SceneSearches() - before, 2u);
    }
}

// [SECTION] Tweens
TEST(TweenTest, TurnTakesTheShortWayAndCompletesOnceAtItsEnd) {
    Runtime runtime;
    GameObject& node = runtime.CreateObject("node");
    node.SetRotation(350.0f);
    int completed = 0;
    Tweener::Of(node).Rotate(20.0f, 0.5, Ease::Linear, [&] { ++completed; });
    Step(runtime, 0.25);
    // Halfway from 350 to 380 (= 20) the short way: 365.
    EXPECT_NEAR(std::fmod(node.Rotation() + 360.0f, 360.0f), 5.0f, 1.0f);
    EXPECT_EQ(completed, 0);
    // The extra frame carries the tween past its end at 0.5 seconds.
    Step(runtime, 0.25 + Scenario::Frame);
    EXPECT_EQ(completed, 1);
    // The final angle is the requested 20 and not the 380 that the short way round counts up to.
    EXPECT_FLOAT_EQ(node.Rotation(), 20.0f);
    Step(runtime, 1.0);
    // A further second passes to show that the callback does not fire again after the end.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweener::Of(node).RunningCount(), 0u);
}

TEST(TweenTest, CancelledTweensStopWithoutCompleting) {
    Runtime runtime;
    GameObject& node = runtime.CreateObject("node");
    int completed = 0;
    Tweener& tweener = Tweener::Of(node);
    // All three tweens share one counter, so a completion from whichever of them would show up in
    // the check at the end.
    TweenId move = tweener.Move({10, 0, 0}, 1.0, Ease::InOutQuad, [&] { ++completed; });
    tweener.Rotate(90.0f, 1.0, Ease::Linear, [&] { ++completed; });
    float faded = -1.0f;
    tweener.Float(
        1.0f, 0.0f, 1.0, Ease::Linear, [&](float v) { faded = v; }, [&] { ++completed; }, true);
    Step(runtime, 0.5);
    // Stops the move by its id while the turn and the fade are still running. KillAll then takes
    // care of those two.
    tweener.Kill(move);
    EXPECT_FALSE(tweener.IsRunning(move));
    const Vector3 held = node.Position();
    Tweener::KillAll(node);
    Step(runtime, 1.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(node.Position(), held);
    // The fade runs linearly from 1 to 0 in one second and was stopped halfway, so its last value
    // is about 0.5.
    EXPECT_NEAR(faded, 0.5f, 0.05f);
}

TEST(TweenTest, EasesStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutBack}) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f);
        // Also holds for OutBack, which overshoots 1 on its way but has to settle on it.
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f);
    }
    // At half time an easing-in curve is still behind the linear one, and an easing-out curve is
    // already ahead.
    EXPECT_LT(Evaluate(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::OutQuad, 0.5f), 0.5f);
}

// [SECTION] Animator
TEST(AnimatorTest, WalkParameterDrivesTheCycleAndRestReturnsToOrigin) {
    Runtime runtime;
    GameObject& model = runtime.CreateObject("model");
    auto& animator = model.AddComponent<Animator>();
    // A parameter that was not set reads as false.
    EXPECT_FALSE(animator.GetBool("IsWalk"));
    animator.SetBool("IsWalk", true);
    // Set by name and read by id, which shows that both lead to the same parameter.
    EXPECT_TRUE(animator.GetBool(Animator::WalkId()));
    Step(runtime, 0.15);
    EXPECT_GT(model.LocalPosition().y, 0.0f);
    EXPECT_GT(animator.WalkPhase(), 0.0f);
    animator.SetBool(Animator::WalkId(), false);
    // A second is ample for the model to settle back from the middle of a step.
    Step(runtime, 1.0);
    EXPECT_NEAR(model.LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(model.LocalRotation(), 0.0f, 1e-3f);
    EXPECT_NE(Animator::StringToHash("IsWalk"), Animator::StringToHash("IsRun"));
}

TEST(AnimatorTest, DeferredPosingKeepsTheClockAndPosesWhenAPictureAsks) {
    Runtime runtime;
    GameObject& model = runtime.CreateObject("model");
    auto& animator = model.AddComponent<Animator>();
    animator.SetBool(Animator::WalkId(), true);
    // This switch is global, so the end of the test turns it back on for the tests after it.
    PoseClock::SetLive(false); // a headless app loop: nothing drawn each frame
    Step(runtime, 0.15);
    EXPECT_EQ(model.LocalPosition().y, 0.0f); // not posed yet
    EXPECT_GT(animator.WalkPhase(), 0.0f);    // but the cycle ran
    PoseClock::PoseAll();
    const float wave = std::sin(2.0f * 3.14159265f * animator.WalkPhase());
    // The absolute value makes the model rise twice per cycle: at phase 0.25 the wave is 1, at
    // 0.75 it is -1, and both give the full BobHeight.
    EXPECT_NEAR(model.LocalPosition().y, animator.BobHeight * std::fabs(wave), 1e-5f);
    // Standing for a second, posed once: back at rest as with a pose every frame.
    animator.SetBool(Animator::WalkId(), false);
    Step(runtime, 1.0);
    PoseClock::PoseAll();
    EXPECT_NEAR(model.LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(model.LocalRotation(), 0.0f, 1e-3f);
    PoseClock::SetLive(true);
}

// [SECTION] Spline
TEST(SplineTest, MoverRunsTheRoadBothWaysAndReportsTheEnd) {
    Runtime runtime;
    const Spline road({{0, 0, 0}, {10, 0, 0}, {20, 0, 10}});
    // The straight pieces measure 10 + 14.14 = 24.14, and a curve through the same points may be
    // slightly longer, hence the range from 24 to 26.
    EXPECT_GT(road.Length(), 24.0f);
    EXPECT_LT(road.Length(), 26.0f);
    EXPECT_LT(Vector3::Distance(road.PointAtDistance(0), {0, 0, 0}), 1e-4f);
    EXPECT_LT(Vector3::Distance(road.PointAtDistance(road.Length()), {20, 0, 10}), 1e-3f);

    GameObject& van = runtime.CreateObject("van");
    auto& mover = van.AddComponent<SplineMover>();
    int ends = 0;
    // At half the length per second the run takes two seconds. The ease is symmetric, so after one
    // second the progress is 0.5, the same as with a linear run.
    mover.Follow(road, true, road.Length() / 2.0f, Ease::InOutSine, [&] { ++ends; });
    Step(runtime, 1.0);
    EXPECT_TRUE(mover.IsMoving());
    EXPECT_NEAR(mover.Progress(), 0.5f, 0.02f);
    Step(runtime, 1.0 + Scenario::Frame);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(mover.IsMoving());
    EXPECT_LT(Vector3::Distance(van.Position(), {20, 0, 10}), 1e-3f);

    // The false sends the van from the end back to the start, now in one second.
    mover.Follow(road, false, road.Length(), Ease::Linear, [&] { ++ends; });
    Step(runtime, 0.5);
    mover.Stop();
    Step(runtime, 1.0);
    // Stopping halfway must not report an end, so the count is still 1 from the first run.
    EXPECT_EQ(ends, 1);
    mover.Follow(road, false, road.Length(), Ease::Linear, [&] { ++ends; });
    Step(runtime, 1.0 + Scenario::Frame);
    EXPECT_EQ(ends, 2);
    EXPECT_LT(Vector3::Distance(van.Position(), {0, 0, 0}), 1e-3f);
}

} // namespace
