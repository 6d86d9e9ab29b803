// The preload's warming of the navigation mesh cache: a first start's mesh is in the data folder's
// cache before the game scene comes in, built off the main thread.
#include "app/scenes/NavMeshPrewarm.h"

#include "engine/core/Runtime.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

// Each test gets a temporary folder of its own, so a mesh cached by one cannot be counted by
// another.
class NavMeshPrewarmTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "iw-prewarm-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own buffer, and the final
        // name is read back from it afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed cleanup cannot fail the
        // test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A cache folder that was never created sets the error and counts as 0, which the test that
    // starts nothing relies on.
    int CachedMeshes() const {
        int count = 0;
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder / "cache", error), end; !error && it != end;
             it.increment(error)) {
            count += it->path().filename().string().rfind("navmesh-", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path folder;
    Engine::Runtime runtime;
};

TEST_F(NavMeshPrewarmTest, TheMeshIsCachedOnAWorkerFromTheSecondFrameAndJoinedWhenThePreloadGoes) {
    Engine::GameObject& object = runtime.CreateObject("Prewarm");
    auto& prewarm = object.AddComponent<Game::App::NavMeshPrewarm>();
    prewarm.Setup("Levels/Prison", (folder / "cache").string());
    runtime.StepFrame(1.0 / 60);
    EXPECT_FALSE(prewarm.Started()) << "the first frame shows the loading screen and nothing else";
    runtime.StepFrame(1.0 / 60);
    EXPECT_TRUE(prewarm.Started());
    runtime.Destroy(object); // as the game scene's activation does, before it builds
    runtime.StepFrame(1.0 / 60);
    // Counted without any waiting, so it holds only if destroying the object joins the worker
    // first.
    EXPECT_EQ(CachedMeshes(), 1);
}

TEST_F(NavMeshPrewarmTest, NoLevelOrNoCacheFolderStartsNothing) {
    // Each case spoils one input and keeps the other usable: an unknown level, then an empty cache
    // path.
    for (const auto& [level, cache] : {std::pair<std::string, std::string>{"Levels/Nowhere", "cache"},
                                       std::pair<std::string, std::string>{"Levels/Prison", ""}}) {
        Engine::GameObject& object = runtime.CreateObject("Prewarm");
        auto& prewarm = object.AddComponent<Game::App::NavMeshPrewarm>();
        prewarm.Setup(level, cache.empty() ? "" : (folder / cache).string());
        // One frame more than a valid setup needs, as that starts on the second.
        for (int frame = 0; frame < 3; ++frame) {
            runtime.StepFrame(1.0 / 60);
        }
        EXPECT_FALSE(prewarm.Started()) << level;
        runtime.Destroy(object);
        runtime.StepFrame(1.0 / 60);
    }
    EXPECT_EQ(CachedMeshes(), 0);
}

} // namespace
