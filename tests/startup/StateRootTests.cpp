/*
 * Checks the step between a saved record and the running game: Init builds the live state from a
 * GameInfoStateData, frames and the clock move it on, and GetStateData turns it back into a
 * record. Small tests first pin down the id counter, the play time and the tutorial flag that feed
 * such a record. The GameInfo tests then follow one shared sample record through load, play and
 * snapshot. The last part feeds in extreme records and requires the snapshot to survive a round
 * trip through the JSON text. The current clock and the id counter are static, so tests install
 * their own before using them.
 */
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "saving/Json/SaveJson.h"
#include "startup/Core/GameInfo.h"
#include "startup/Core/TotalPlayTime.h"
#include "startup/Core/UniqueIdGenerator.h"
#include "ui/Settings/GameSettings.h"
#include "world_state/Core/OfflineEarnings.h"

#include <gtest/gtest.h>
#include <limits>

using Game::Core::Data::GameInfoStateData;

namespace {

// Building a generator sets the static counter, and GenerateUniqueId hands out the counter's value
// before raising it. Zero is the one saved value that is replaced: 0 gives 1 first, while -3 gives
// -3.
TEST(UniqueIdGenerator, StartsFromTheSavedCounterWithZeroReadAsOne) {
    const struct {
        std::int32_t saved;
        std::int32_t first;
    } cases[] = {{0, 1}, {1, 1}, {42, 42}, {-3, -3}, {2147483647, 2147483647}};
    for (const auto& c : cases) {
        Vorn::UniqueIdGenerator generator(c.saved);
        EXPECT_EQ(Vorn::UniqueIdGenerator::GenerateUniqueId(), c.first) << c.saved;
        // The expected next value is added as unsigned because the last case overflows: after
        // 2147483647 the counter must wrap to -2147483648, and a signed addition here would be
        // undefined.
        EXPECT_EQ(Vorn::UniqueIdGenerator::LastUniqueId,
                  static_cast<std::int32_t>(static_cast<std::uint32_t>(c.first) + 1u));
    }
}

TEST(TotalPlayTime, CountsWholeSecondsAndKeepsTheFractionBetweenCalls) {
    Engine::Runtime runtime;
    Game::Core::TotalPlayTime playTime(100);
    EXPECT_EQ(playTime.GetTime(), 100);
    // Calls 0.6 s apart: the first adds nothing, the fraction is carried into the second.
    const std::int64_t expected[] = {100, 101, 101, 102, 103};
    // The frames add up to 0.6, 1.2, 1.8, 2.4 and 3.0 s, so 0, 1, 1, 2 and 3 whole seconds have
    // been reached. If each call dropped its fraction, the total would stay at 100.
    for (std::int64_t total : expected) {
        runtime.StepFrame(0.6);
        EXPECT_EQ(playTime.GetTime(), total);
    }
    EXPECT_EQ(playTime.Time(), 103);
}

TEST(TutorialInfo, CompletesOnce) {
    Game::Core::TutorialInfo info(false);
    int fired = 0;
    auto connection = info.Completed().Subscribe([&] { ++fired; });
    info.SetComplete();
    // The flag is already set here, so this call must not fire the event again.
    info.SetComplete();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(info.GetStateData().IsTutorialCompleted);
}

// Tests compare results with a fresh call of this maker, so its values are part of their
// expectations: 300 s of play, 17 gems, a save date of 5. Both IsNew flags are set, which a test
// of time away has to undo.
GameInfoStateData SavedRecord() {
    GameInfoStateData d;
    d.SystemInfo.BundleVersionCode = 1;
    d.SystemInfo.IsNew = true;
    d.SystemInfo.Guid = "0d2d8f0e-1c3a-4b5e-8f00-123456789abc";
    d.SystemInfo.DateSaved = 5;
    d.SystemInfo.TotalPlayTime = 300;
    d.SystemInfo.FPS = 30;
    d.SystemInfo.IsGameRated = true;
    // Read as 1 on load, so one generated id leaves the counter at 2.
    d.SystemInfo.LastUniqueId = 0;
    d.Settings.IsInitialized = true;
    d.Settings.Langauge = 10;
    d.TutorialInfo.IsTutorialCompleted = true;
    d.OfflineEarnings = {1.25, 600};
    d.World.WorldTime.Value = 123456789;
    d.World.Currency.Gems = 17;
    d.World.Business.Rooms.Content.resize(2);
    d.Purchases.AdsBonuses.TemporaryMoneyBonus.TimerData = {true, 10, 20};
    d.IsNew = true;
    return d;
}

class GameInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::SetCurrent(&clock);
        Engine::Runtime::BuildScope scope(runtime);
        gameInfo = &runtime.CreateObject("Game State").AddComponent<Game::Core::GameInfo>();
    }
    // The clock is a member of the fixture, so the static pointer to it is cleared before the
    // fixture goes.
    void TearDown() override { Engine::Clock::SetCurrent(nullptr); }

    Engine::FakeClock clock;
    Engine::Runtime runtime;
    Game::Core::GameInfo* gameInfo = nullptr;
};

TEST_F(GameInfoTest, InitBuildsOnceAndFiresLoadedWhileLoaded) {
    // Each firing stores what IsLoaded() says at that moment, so one list checks both the number
    // of firings and that the state is already loaded when handlers run.
    std::vector<bool> seen;
    Vorn::ScopedConnection connection =
        gameInfo->Loaded().Subscribe([&] { seen.push_back(gameInfo->IsLoaded()); });
    gameInfo->Init(SavedRecord());
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_EQ(gameInfo->SystemInfo()->Guid(), SavedRecord().SystemInfo.Guid);
    EXPECT_TRUE(gameInfo->TutorialInfo()->IsTutorialCompleted());

    // A second Init must change nothing: the event stays at one firing, and the first guid and the
    // 17 gems remain.
    GameInfoStateData other = SavedRecord();
    other.SystemInfo.Guid = "other";
    other.World.Currency.Gems = 1;
    gameInfo->Init(other);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(gameInfo->LiveGuid(), SavedRecord().SystemInfo.Guid);
    EXPECT_EQ(gameInfo->GetStateData().World.Currency.Gems, 17);
}

TEST_F(GameInfoTest, TheTimeAwayIsMeasuredAtLoadForTheOfflineOffer) {
    GameInfoStateData saved = SavedRecord();
    // SystemInfo.IsNew stays true, yet the time is still measured: clearing the record's own flag
    // is enough.
    saved.IsNew = false;
    saved.SystemInfo.DateSaved = Engine::Clock::ToFileTime(clock.UtcNow().AddSeconds(-3 * 3600.0));
    gameInfo->Init(saved);
    EXPECT_NEAR(gameInfo->OfflineEarnings()->SecondsAway(), 3 * 3600.0, 1e-3);
    clock.AdvanceSeconds(600); // a later save does not move what was measured
    gameInfo->GetStateData();
    EXPECT_NEAR(gameInfo->OfflineEarnings()->SecondsAway(), 3 * 3600.0, 1e-3);
}

TEST_F(GameInfoTest, ANewGameOrAClockSetBackHasNoTimeAway) {
    GameInfoStateData saved = SavedRecord(); // a new game
    // Without the new-game flag this date would count as 600 s away.
    saved.SystemInfo.DateSaved = Engine::Clock::ToFileTime(clock.UtcNow().AddSeconds(-600.0));
    gameInfo->Init(saved);
    EXPECT_EQ(gameInfo->OfflineEarnings()->SecondsAway(), 0.0);
    Game::Core::OfflineEarnings earnings(0, 0);
    earnings.SetSecondsAway(-50); // saved in the future
    EXPECT_EQ(earnings.SecondsAway(), 0.0);
}

TEST_F(GameInfoTest, SnapshotIsAFreshStampedRecordOfTheLiveState) {
    gameInfo->Init(SavedRecord());
    Vorn::UniqueIdGenerator::GenerateUniqueId(); // 1 handed out: the counter is at 2
    // Frame time and clock time move separately: 2.5 s of frames make the play time 300 + 2 = 302,
    // while the 60 s on the clock show in the date stamps.
    runtime.StepFrame(2.5);
    clock.AdvanceSeconds(60);

    const GameInfoStateData snapshot = gameInfo->GetStateData();
    GameInfoStateData expected = SavedRecord();
    expected.IsNew = false;
    expected.SystemInfo.IsNew = false;
    expected.SystemInfo.DateSaved = Engine::Clock::ToFileTime(clock.Now());
    expected.SystemInfo.TotalPlayTime = 302;
    expected.SystemInfo.LastUniqueId = 2;
    // The world is rebuilt from the configured content, so
    // its snapshot holds every configured room; the world's own tests check that record.
    EXPECT_EQ(snapshot.World.WorldTime, expected.World.WorldTime);
    EXPECT_EQ(snapshot.World.Currency, expected.World.Currency);
    // Copied in after the two checks above, which would otherwise compare the snapshot with
    // itself. From here on the full comparison covers everything outside the world.
    expected.World = snapshot.World;
    // The saved double-profit bonus ended long ago: the live bonus writes a stopped timer at now.
    const std::int64_t now = Engine::Clock::ToFileTime(clock.UtcNow());
    expected.Purchases.AdsBonuses.TemporaryMoneyBonus.TimerData = {false, now, now};
    expected.Purchases.AdsBonuses.FreeBuildReward.Cooldown = {false, now, now}; // never taken
    EXPECT_EQ(snapshot, expected);
    // The new date goes into the returned record alone.
    EXPECT_EQ(gameInfo->SystemInfo()->DateSaved(), 5); // the live value is not restamped
}

TEST(GameInfoSettings, TheScenesSettingsAreLoadedAndSavedWithTheGame) {
    Engine::Runtime runtime;
    Game::Core::GameInfo* gameInfo = nullptr;
    Game::Settings::GameSettings* settings = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& state = runtime.CreateObject("Game State");
        settings = &state.AddComponent<Game::Settings::GameSettings>();
        gameInfo = &state.AddComponent<Game::Core::GameInfo>();
    }
    GameInfoStateData record = SavedRecord();
    record.Settings.IsMusicOn = true;
    gameInfo->Init(record);
    ASSERT_TRUE(Game::Settings::GameSettings::IsLoaded());
    EXPECT_TRUE(settings->IsMusicOn());
    EXPECT_FALSE(settings->IsSoundOn());
    // Changed after the load, so the saved value has to come from the live component and not from
    // the record given to Init.
    settings->SetSoundOn(true);
    const auto saved = gameInfo->GetStateData().Settings;
    EXPECT_TRUE(saved.IsSoundOn);
    EXPECT_TRUE(saved.IsInitialized);
    EXPECT_EQ(saved.Langauge, 10);
}

} // namespace

namespace {

// Records no game of ours writes, as a damaged or hand-edited file could hold them.
std::vector<std::pair<const char*, GameInfoStateData>> AbsurdRecords() {
    constexpr auto MaxLong = std::numeric_limits<std::int64_t>::max();
    constexpr auto MinLong = std::numeric_limits<std::int64_t>::min();
    constexpr auto MaxInt = std::numeric_limits<std::int32_t>::max();
    constexpr auto MinInt = std::numeric_limits<std::int32_t>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::pair<const char*, GameInfoStateData>> records;

    // Each group starts from the ordinary sample and spoils one kind of value, so the name printed
    // on a failure points to the cause.
    GameInfoStateData times = SavedRecord();
    times.SystemInfo.DateSaved = MaxLong;
    times.SystemInfo.TotalPlayTime = MaxLong;
    times.World.WorldTime.Value = MinLong;
    // The span from start to end does not fit in 64 bits: a plain subtraction would overflow.
    times.Purchases.AdsBonuses.TemporaryMoneyBonus.TimerData = {true, MinLong, MaxLong};
    records.emplace_back("file times out of range", times);

    GameInfoStateData numbers = SavedRecord();
    numbers.OfflineEarnings = {nan, MinInt};
    numbers.World.Currency.Gems = MinInt;
    numbers.World.Currency.Money = {inf, MaxInt};
    numbers.World.Currency.Reputation = {-inf, MinInt};
    records.emplace_back("non-finite and extreme numbers", numbers);

    GameInfoStateData counts = SavedRecord();
    Game::Core::World::Rooms::Data::RoomStateData room;
    // Runs through negative ids, zero and a range of positive ones, added after the sample's two
    // default rooms, which makes 45 entries.
    for (int id = -2; id <= 40; ++id) {
        room.Id = id;
        room.Improvement = {id, MaxInt};
        room.Content.VisitorCount = MaxInt;
        // Both entries carry the same leading 1, so duplicates are tried along with the extreme
        // values.
        room.Service.Points = {{1, MaxInt, {true, inf, nan}}, {1, MinInt, {true, -1.0, 1e300}}};
        room.Service.Places = {{1, MinInt}, {1, MaxInt}};
        // Here the end lies before the start.
        room.OpenTimer = {true, MaxLong, MinLong};
        counts.World.Business.Rooms.Content.push_back(room);
    }
    Game::Core::World::Prisonable::Data::PrisonSectorStateData sector;
    for (int id = 0; id <= 40; ++id) {
        sector.Id = id;
        sector.IsOpen = true;
        // Even sectors hold the largest count and odd ones the smallest, so adding up just two
        // even ones already exceeds an int.
        sector.VisitorCount = id % 2 == 0 ? MaxInt : MinInt;
        sector.Content = {{id, true, {true, 0, MaxLong}}};
        counts.World.Business.Prison.Content.push_back(sector);
    }
    counts.World.Business.Prison.AdmissionVisitorCount = MaxInt;
    // Group 2 has matching mission ids, both MaxInt. In the others the group says MinInt while its
    // mission says MaxInt, so the two disagree.
    for (int group = -1; group <= 6; ++group) {
        counts.World.Missions.GeneralMissions.Groups.push_back(
            {group, group == 2 ? MaxInt : MinInt, {MaxInt, nan}});
    }
    records.emplace_back("absurd counts and ids", counts);
    return records;
}

TEST(GameInfoRecords, AbsurdValuesNeverCrashALoadNorMakeAFileTheNextLoadRejects) {
    for (const auto& [name, record] : AbsurdRecords()) {
        Engine::FakeClock clock;
        Engine::Clock::SetCurrent(&clock);
        {
            Engine::Runtime runtime;
            Game::Core::GameInfo* gameInfo = nullptr;
            {
                Engine::Runtime::BuildScope scope(runtime);
                gameInfo = &runtime.CreateObject("Game State").AddComponent<Game::Core::GameInfo>();
            }
            gameInfo->Init(record);
            ASSERT_TRUE(gameInfo->IsLoaded()) << name;
            // One frame lets the loaded values pass through the running game before the snapshot
            // is taken.
            runtime.StepFrame(1.0);
            const GameInfoStateData snapshot = gameInfo->GetStateData();
            GameInfoStateData back;
            std::string error;
            // JSON has no NaN or infinity and the reader checks ranges, so a bad value that
            // reached the text unchanged could make the next load fail.
            EXPECT_TRUE(Vorn::Saving::FromJsonText(Vorn::Saving::ToJsonText(snapshot), back, &error))
                << name << ": " << error;
        }
        // The inner block has already destroyed the runtime, so its objects had a current clock
        // until their end.
        Engine::Clock::SetCurrent(nullptr);
    }
}

} // namespace
