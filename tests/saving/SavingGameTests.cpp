/*
 * Steps an autosaving component through simulated frames and checks what reaches the save file.
 * The fake game numbers its snapshots and puts the number in the gems, so the gems read back from
 * disk tell which snapshot was written last. Most tests flush after each frame, which makes the
 * queued write and its outcome visible to the next assertion. Others step the runtime directly to
 * keep a write queued, or pause and quit to force one.
 */
#include "SavingTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Update/GlobalUpdate.h"
#include "saving/SaveLoad.h"
#include "saving/SavingGame.h"

#include <gtest/gtest.h>

using Game::Core::Data::GameInfoStateData;
using Game::Core::Saving::SaveLoad;
using Game::Core::Saving::SavingGame;
using SavingTests::TempFolder;

namespace {

// Stands for GameInfo: takes the loaded record, hands out numbered snapshots.
class FakeGame final : public Game::Core::Saving::ISavedGame {
public:
    void Init(const GameInfoStateData& data) override {
        if (acceptInit) {
            record = data;
            loaded = true;
        }
    }
    bool IsLoaded() const override { return loaded; }
    GameInfoStateData GetStateData() override {
        // Counted before it is copied into the gems, so the first snapshot carries 1 and a play
        // time of 11. Only the copy loses IsNew; the loaded record keeps it.
        ++snapshots;
        GameInfoStateData d = record;
        d.IsNew = false;
        d.SystemInfo.IsNew = false;
        d.SystemInfo.TotalPlayTime = 10 + snapshots;
        d.World.Currency.Gems = snapshots;
        if (foreignSnapshot) {
            d.SystemInfo.Guid = "someone-else";
        }
        return d;
    }
    std::string LiveGuid() const override { return record.SystemInfo.Guid; }

    bool acceptInit = true;
    bool loaded = false;
    bool foreignSnapshot = false;
    int snapshots = 0;
    GameInfoStateData record;
};

class SavingGameTest : public ::testing::Test {
protected:
    void SetUp() override { Build(folder.Path()); }

    // The links and the folder are set before the scope closes, because the game is expected to be
    // loaded when this returns, with no frame stepped.
    void Build(const std::string& dataFolder) {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& root = runtime.CreateObject("Saving");
        root.AddComponent<Vorn::Update::GlobalUpdate>();
        saveLoad = &root.AddComponent<SaveLoad>();
        saveLoad->SetGameInfo(&game);
        saveLoad->SetDataFolder(dataFolder);
        saving = &root.AddComponent<SavingGame>();
        saving->SetGameInfo(&game);
        saving->SetSaveLoad(saveLoad);
    }

    // Gems of the record in the main file; -1 when there is none.
    int SavedGems() const {
        if (!folder.Exists("saved.data.vorn")) {
            return -1;
        }
        return Game::Core::Saving::LocalSaveLoad(folder.Path()).Main().Load().World.Currency.Gems;
    }

    void Frames(int count, double seconds = 1.0) {
        for (int i = 0; i < count; ++i) {
            runtime.StepFrame(seconds);
            saving->Flush(); // the queued write is on disk and its outcome read
        }
    }

    // Members die in reverse order, so the runtime and its components go before the game they
    // point to and the folder they write in.
    TempFolder folder;
    FakeGame game;
    Engine::Runtime runtime;
    SaveLoad* saveLoad = nullptr;
    SavingGame* saving = nullptr;
};

TEST_F(SavingGameTest, LoadsAtCreationAndSavesAfterMoreThanTheInterval) {
    ASSERT_TRUE(game.loaded);
    EXPECT_TRUE(game.record.IsNew);
    EXPECT_EQ(SavingGame::Instance(), saving);
    Frames(15);
    EXPECT_EQ(SavedGems(), -1); // 15 s is not more than 15 s
    Frames(1);
    EXPECT_EQ(SavedGems(), 1);
    EXPECT_EQ(saving->CurrentInterval(), 0.0f);
    // The count restarts from zero, not from the second it ran over: with that second kept, the
    // 15th frame here would reach 16 and save too early.
    Frames(15);
    EXPECT_EQ(SavedGems(), 1);
    Frames(1);
    EXPECT_EQ(SavedGems(), 2);
}

TEST_F(SavingGameTest, CountsNothingBeforeTheGameIsLoaded) {
    game.loaded = false;
    Frames(30);
    EXPECT_EQ(saving->CurrentInterval(), 0.0f);
    saving->Save();
    Frames(1);
    EXPECT_EQ(game.snapshots, 0);
    game.loaded = true;
    // The count stood still while unloaded, so one more second cannot end a period; only the
    // pending request explains this write.
    Frames(1);
    EXPECT_EQ(SavedGems(), 1); // the request waited for the load
}

TEST_F(SavingGameTest, ARequestedSaveHappensInTheNextLatePhaseAndRestartsTheCount) {
    Frames(10);
    saving->Save();
    EXPECT_EQ(SavedGems(), -1);
    Frames(1);
    EXPECT_EQ(SavedGems(), 1);
    EXPECT_FALSE(saving->IsSavingRequired());
    // Without the restart the count would go on from 11 and pass 15 within five frames.
    Frames(15);
    EXPECT_EQ(SavedGems(), 1);
    Frames(1);
    EXPECT_EQ(SavedGems(), 2);
}

TEST_F(SavingGameTest, PauseAndQuitWriteASnapshotEvenWithASavePending) {
    Frames(5);
    runtime.SetApplicationPaused(true);
    // No frame or flush comes between the pause and this check, so the write has to be finished
    // inside the pause call.
    EXPECT_EQ(SavedGems(), 1);
    EXPECT_EQ(saving->CurrentInterval(), 5.0f); // the count goes on from where it was
    runtime.SetApplicationPaused(false);
    EXPECT_EQ(game.snapshots, 1);

    saving->Save();
    runtime.Quit();
    // Gems of 2 also show that the pending request and the quit shared one snapshot; two would
    // have left 3 in the file.
    EXPECT_EQ(SavedGems(), 2);
    EXPECT_FALSE(saving->IsSavingRequired());
}

TEST_F(SavingGameTest, ASnapshotOfAnotherGameIsNotWrittenButEndsTheWait) {
    game.foreignSnapshot = true;
    Frames(16);
    EXPECT_EQ(game.snapshots, 1);
    EXPECT_EQ(SavedGems(), -1);
    // Back at zero, the next try comes a whole period later instead of on the next frame.
    EXPECT_EQ(saving->CurrentInterval(), 0.0f);
}

TEST_F(SavingGameTest, QuitWhileAWriteIsInFlightLeavesTheNewestRecord) {
    for (int i = 0; i < 16; ++i) {
        runtime.StepFrame(1.0); // no flush: the interval's write may still be pending or in flight
    }
    saving->Save();
    runtime.Quit();
    EXPECT_EQ(game.snapshots, 2);
    // Snapshot 1 comes from frame 16 and snapshot 2 from quitting. An older write landing after
    // the newer one would leave 1 here or in the backup.
    EXPECT_EQ(SavedGems(), 2);
    EXPECT_EQ(Game::Core::Saving::LocalSaveLoad(folder.Path()).Backup().Load().World.Currency.Gems, 2);
    EXPECT_FALSE(saving->IsSavingRequired());
}

TEST_F(SavingGameTest, TheOutcomeOfAQueuedWriteIsReadInTheNextLatePhase) {
    Engine::Log::Capture log;
    for (int i = 0; i < 16; ++i) {
        runtime.StepFrame(1.0);
    }
    saveLoad->Flush(); // the store is idle, but the game has not read the outcome yet
    EXPECT_EQ(SavedGems(), 1);
    runtime.StepFrame(1.0);
    EXPECT_FALSE(saving->IsSavingRequired());
    EXPECT_FALSE(saveLoad->TakeOutcome().has_value()); // taken by that late phase
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
}

TEST(SavingGameFailure, AFailedWriteIsRetriedOnTheAutosavePeriodAndTheGameGoesOn) {
    TempFolder parent;
    parent.Write("blocked", "not a folder");
    // The parent of this folder is a regular file, so the folder cannot be created and writes fail
    // until that file is removed.
    const std::string dataFolder = parent.File("blocked") + "/data";
    FakeGame game;
    Engine::Runtime runtime;
    SavingGame* saving = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& root = runtime.CreateObject("Saving");
        root.AddComponent<Vorn::Update::GlobalUpdate>();
        auto& saveLoad = root.AddComponent<SaveLoad>();
        saveLoad.SetGameInfo(&game);
        saveLoad.SetDataFolder(dataFolder);
        saving = &root.AddComponent<SavingGame>();
        saving->SetGameInfo(&game);
        saving->SetSaveLoad(&saveLoad);
    }
    Engine::Log::Capture log;
    for (int i = 0; i < 40; ++i) {
        runtime.StepFrame(1.0);
        saving->Flush();
    }
    EXPECT_EQ(game.snapshots, 2); // frames 16 and 32: a full disk is not tried once per frame
    EXPECT_FALSE(saving->IsSavingRequired());
    // Two snapshots failed but one error is logged: a repeated failure does not fill the log.
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 1u);

    std::filesystem::remove(parent.File("blocked"));
    for (int i = 0; i < 8; ++i) { // the next period ends at frame 48
        runtime.StepFrame(1.0);
        saving->Flush();
    }
    EXPECT_EQ(game.snapshots, 3);
    EXPECT_EQ(saving->CurrentInterval(), 0.0f);
    EXPECT_TRUE(log.Contains("works again"));
    // The retry writes a new snapshot, the third, rather than one of the two that failed.
    EXPECT_EQ(Game::Core::Saving::LocalSaveLoad(dataFolder).Main().Load().World.Currency.Gems, 3);
}

} // namespace
