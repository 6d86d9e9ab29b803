// Scenes: loading by build index, background loading with held activation, survivors.

#include "engine/EngineTestSupport.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace EngineTests;
using Engine::Runtime;

// Registers two tiny scenes and follows which objects exist while the runtime moves from one to
// the other. The fixture loads scene 0 before each test; tests then ask for scene 1 directly, in
// the background or from inside a component, and step frames by hand to see when the switch
// happens. Objects are recognised by name, and one of them is marked to outlive the change.
struct Marker : Engine::Behaviour {};

class Scenes : public testing::Test {
protected:
    // Scene 0 holds one object that goes with it and one that stays, so a single switch shows both
    // outcomes.
    void SetUp() override {
        runtime.Scenes().Register(0, "Preload", [](Runtime& r) {
            r.CreateObject("PreloadOnly").AddComponent<Marker>();
            r.CreateObject("Kept").MarkSurviveSceneChange();
        });
        runtime.Scenes().Register(1, "Game",
                                  [](Runtime& r) { r.CreateObject("GameOnly").AddComponent<Marker>(); });
        runtime.Scenes().LoadScene(0);
    }
    bool Has(const std::string& name) const {
        for (auto* o : runtime.Objects()) {
            if (o->Name() == name) {
                return true;
            }
        }
        return false;
    }
    Runtime runtime;
};

TEST_F(Scenes, HeldActivationStopsAtNineTenthsUntilAllowed) {
    auto op = runtime.Scenes().LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    // Held back before the first step; an allowed load would already be done after two.
    op->SetAllowSceneActivation(false);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    // Five frames are more than the two an allowed load takes, so the stop is due to the hold and
    // not to unfinished work.
    for (int i = 0; i < 5; ++i) {
        runtime.StepFrame(Frame);
    }
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(completed);
    EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex, 0);
    EXPECT_TRUE(Has("PreloadOnly"));

    op->SetAllowSceneActivation(true);
    // The loading is already done, so a single frame is enough to activate.
    runtime.StepFrame(Frame);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex, 1);
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name, "Game");
    EXPECT_FALSE(Has("PreloadOnly"));
    EXPECT_TRUE(Has("Kept"));
    EXPECT_TRUE(Has("GameOnly"));
}

TEST_F(Scenes, AllowedActivationTakesALoadFrameAndAnActivationFrame) {
    auto op = runtime.Scenes().LoadSceneAsync(1);
    runtime.StepFrame(Frame);
    EXPECT_FALSE(op->IsDone());
    runtime.StepFrame(Frame);
    EXPECT_TRUE(op->IsDone());
}

TEST_F(Scenes, LoadInsideAFrameHappensAtItsEnd) {
    struct Loader : Engine::Behaviour {
        bool* SawOldScene;
        explicit Loader(bool* saw) : SawOldScene(saw) {}
        void Update() override {
            // The active index is read straight after the request, and still being 0 shows that
            // the call only queues the change during Update.
            GetRuntime().Scenes().LoadScene(1);
            *SawOldScene = GetRuntime().Scenes().ActiveScene().BuildIndex == 0;
        }
    };
    bool sawOldScene = false;
    runtime.CreateObject("Loader").AddComponent<Loader>(&sawOldScene);
    runtime.StepFrame(Frame);
    EXPECT_TRUE(sawOldScene);
    EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex, 1);
    EXPECT_FALSE(Has("Loader"));
}

TEST_F(Scenes, LoadFromACallOutsideAFrameWaitsForTheFrame) {
    struct LoadOnEnable : Engine::Behaviour {
        void OnEnable() override { GetRuntime().Scenes().LoadScene(1); }
    };
    // OnEnable runs within AddComponent, so the request is made between frames; the old scene and
    // the Loader must both still be there afterwards.
    runtime.CreateObject("Loader").AddComponent<LoadOnEnable>();
    EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex, 0);
    EXPECT_TRUE(Has("Loader"));
    runtime.StepFrame(Frame);
    EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex, 1);
    EXPECT_FALSE(Has("Loader"));
}

TEST_F(Scenes, UnknownBuildIndexIsRefused) {
    Engine::Log::Capture capture;
    EXPECT_FALSE(runtime.Scenes().LoadScene(7));
    EXPECT_EQ(runtime.Scenes().LoadSceneAsync(7), nullptr);
    // One error from each of the two refused calls.
    EXPECT_EQ(capture.Count(Engine::Log::Level::Error), 2u);
    EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex, 0);
}

TEST_F(Scenes, SurvivorsReportNoScene) {
    for (auto* o : runtime.Objects()) {
        // An object marked to survive belongs to no scene and reports -1, even while the scene
        // that created it is active.
        EXPECT_EQ(o->SceneIndex(), o->Name() == "Kept" ? -1 : 0) << o->Name();
    }
}

} // namespace
