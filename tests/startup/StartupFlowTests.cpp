#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "framework/Initialization/Initializer.h"
#include "saving/SavingGame.h"
#include "saving/Storage/LocalSaveLoad.h"
#include "startup/Core/GameInfo.h"
#include "startup/Preloading/PreloadWindow.h"
#include "startup/StartupScene.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <stdlib.h>

namespace {

class StartupFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "iw-startup-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Engine::AppInfo::SetPersistentDataPath(folder);
        Engine::Clock::SetCurrent(&clock);
        runtime.Scenes().Register(0, "Preload", Game::Startup::BuildPreloadScene);
        runtime.Scenes().Register(1, "Game", [](Engine::Runtime& r) { r.CreateObject("Game World"); });
        Vorn::Initialization::Initializer::Initialized().Subscribe(this, &StartupFlowTest::OnInitialized);
    }
    void TearDown() override {
        Vorn::Initialization::Initializer::Initialized().Unsubscribe(this, &StartupFlowTest::OnInitialized);
        Engine::Clock::SetCurrent(nullptr);
        Engine::AppInfo::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }

    void OnInitialized() { initializedFrame = Engine::Time::FrameCount(); }

    // Steps frames (1/60 s unless told) until the predicate holds; false when it never does.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, double step = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) {
                return true;
            }
            clock.AdvanceSeconds(step);
            runtime.StepFrame(step);
        }
        return predicate();
    }

    bool HasObject(const std::string& name) const {
        for (Engine::GameObject* o : runtime.Objects()) {
            if (o->Name() == name) {
                return true;
            }
        }
        return false;
    }

    std::string folder;
    Engine::FakeClock clock;
    Engine::Runtime runtime;
    std::int64_t initializedFrame = -1;
};

TEST_F(StartupFlowTest, FromThePreloadSceneToAnInitializedWorldAndAnAutosave) {
    ASSERT_TRUE(runtime.Scenes().LoadScene(0));
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    ASSERT_NE(gameInfo, nullptr);
    EXPECT_TRUE(gameInfo->IsLoaded()); // loaded synchronously when the save singleton was created
    EXPECT_TRUE(gameInfo->SystemInfo() != nullptr);
    EXPECT_FALSE(Engine::Time::VSync());
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);

    // Nothing happens in the first second, then the game scene loads behind the window.
    RunUntil([] { return false; }, 55);
    EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex, 0);
    ASSERT_TRUE(RunUntil([&] { return runtime.Scenes().ActiveScene().BuildIndex == 1; }, 300));
    EXPECT_TRUE(HasObject("Game World"));
    EXPECT_TRUE(HasObject("Preload UI"));
    EXPECT_EQ(Game::Core::GameInfo::Instance(), gameInfo); // survived the change

    ASSERT_TRUE(RunUntil([&] { return initializedFrame >= 0; }, 60));
    ASSERT_TRUE(RunUntil([&] { return !HasObject("Preload UI"); }, 60));
    EXPECT_EQ(Vorn::Initialization::Initializer::Initialized().SubscriberCount(), 1u); // only this test

    // The autosave runs in the game scene.
    const std::string main = folder + "/saved.data.vorn";
    EXPECT_FALSE(std::filesystem::exists(main));
    ASSERT_TRUE(RunUntil(
        [&] {
            // The write is queued to the store's writer thread: wait for it, never for time.
            if (auto* saving = Game::Core::Saving::SavingGame::Instance()) {
                saving->Flush();
            }
            return std::filesystem::exists(main);
        },
        16 * 60));
    const auto saved = Game::Core::Saving::LocalSaveLoad(folder).Main().Load();
    EXPECT_EQ(saved.SystemInfo.Guid, gameInfo->LiveGuid());
    EXPECT_FALSE(saved.IsNew);
    EXPECT_GE(saved.SystemInfo.TotalPlayTime, 15);
}

// Once the game scene is active its interface draws over the preload cover: the preload's words are
// gone by then (no ghost of them behind the first windows), while the cover stays until it fades.
TEST_F(StartupFlowTest, ThePreloadWordsGoWhenTheGameSceneComesIn) {
    ASSERT_TRUE(runtime.Scenes().LoadScene(0));
    std::vector<Engine::LabelRenderer*> labels;
    Engine::ShapeRenderer* cover = nullptr;
    for (Engine::GameObject* o : runtime.Objects()) {
        if (auto* label = o->GetComponent<Engine::LabelRenderer>()) {
            labels.push_back(label);
        }
        if (o->Name() == "Background") {
            cover = o->GetComponent<Engine::ShapeRenderer>();
        }
    }
    ASSERT_EQ(labels.size(), 2u);
    ASSERT_NE(cover, nullptr);
    RunUntil([] { return false; }, 2);
    for (Engine::LabelRenderer* label : labels) {
        EXPECT_TRUE(label->Visible());
    }
    ASSERT_TRUE(RunUntil([&] { return runtime.Scenes().ActiveScene().BuildIndex == 1; }, 300));
    for (Engine::LabelRenderer* label : labels) {
        EXPECT_FALSE(label->Visible());
    }
    EXPECT_FLOAT_EQ(cover->FillColor().a, 1.0f);
}

// Frames that never fall on a wait's end (70 ms each): what a wait runs over is made up in the next,
// so the window goes after its fixed waits, the initializer's two frames and one frame at most.
TEST_F(StartupFlowTest, TheLoadingScreensWaitsMakeUpWhatAFrameRanOver) {
    using Preloading::UI::PreloadWindow;
    constexpr double Step = 0.07;
    constexpr double Waits =
        PreloadWindow::WaitBeforeLoad + PreloadWindow::WaitAfterLoad + 2 * PreloadWindow::FadeSeconds;
    Engine::Log::Capture log;
    Engine::AppInfo::MarkProgramStart();
    ASSERT_TRUE(runtime.Scenes().LoadScene(0));
    ASSERT_TRUE(RunUntil([&] { return runtime.Scenes().ActiveScene().BuildIndex == 1; }, 100, Step));
    const double activated = Engine::Time::RealtimeSinceStartup();
    EXPECT_GE(activated + 1e-9, Waits - PreloadWindow::FadeSeconds);
    EXPECT_LE(activated, Waits - PreloadWindow::FadeSeconds + Step + 1e-9);
    ASSERT_TRUE(RunUntil([&] { return !HasObject("Preload UI"); }, 100, Step));
    const double gone = Engine::Time::RealtimeSinceStartup();
    EXPECT_GE(gone + 1e-9, Waits);
    EXPECT_LE(gone, Waits + 3 * Step + 1e-9);

    // The fake clock ran the waits in next to no real time: the start-up figure takes none of them off.
    const std::regex figure(R"(started, (-?\d+) ms beyond the loading screen's fixed waits)");
    std::smatch found;
    const auto line =
        std::find_if(log.Entries().begin(), log.Entries().end(), [&](const Engine::Log::Entry& e) {
            return std::regex_search(e.Message, found, figure);
        });
    ASSERT_NE(line, log.Entries().end());
    EXPECT_GE(std::stoi(found[1].str()), 0) << line->Message;
}

TEST_F(StartupFlowTest, ABadMainFileStartsFromTheBackupAndIsKeptAside) {
    Game::Core::Data::GameInfoStateData backup;
    backup.SystemInfo.Guid = "dddddddd-0000-4000-8000-000000000004";
    backup.SystemInfo.TotalPlayTime = 600;
    backup.SystemInfo.DateSaved = 1000;
    backup.World.Currency.Gems = 21;
    Game::Core::Saving::LocalSaveLoad(folder).Backup().Save(backup);
    { std::ofstream(folder + "/saved.data.vorn") << "half a save fi"; }
    ASSERT_TRUE(runtime.Scenes().LoadScene(0));
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    ASSERT_TRUE(gameInfo != nullptr && gameInfo->IsLoaded());
    EXPECT_EQ(gameInfo->LiveGuid(), backup.SystemInfo.Guid);
    EXPECT_EQ(gameInfo->GetStateData().World.Currency.Gems, 21);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        kept += entry.path().filename().string().rfind("saved.data.vorn.unreadable-", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(kept, 1);
}

} // namespace
