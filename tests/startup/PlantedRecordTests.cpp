// Records planted in the data folder, written by the game's own save writer and some then damaged in
// their text, load with the right values through the store and the game state, session after session;
// a damaged one says what it repaired in the log.
#include "engine/EngineTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "saving/Json/SaveJson.h"
#include "saving/SavingTestSupport.h"
#include "saving/Storage/LocalSaveLoad.h"
#include "startup/Core/GameInfo.h"
#include "world_state/Shared/WorldTime.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using Engine::Clock;
using Engine::DateTime;
using Game::Core::Data::GameInfoStateData;

namespace {

const std::string Guid = "c0ffee00-0000-4000-8000-00000000000f";
const std::string MainName = Game::Core::Saving::LocalSaveLoad::FileName;
constexpr int BuildingRoom = 102; // its room starts unbought, so its build timer runs

class PlantedRecordTest : public ::testing::Test {
protected:
    PlantedRecordTest() : zone("Europe/Berlin") {
        clock.Set(DateTime::FromParts(2024, 6, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc));
        Clock::SetCurrent(&clock);
    }
    ~PlantedRecordTest() override { Clock::SetCurrent(nullptr); }

    // A game an hour into play: mission 4 of group 1 (300 s of play) at 200 s, a room an hour from
    // built, the world clock half past two on the night the clocks skip that hour, money in the 1e20s.
    GameInfoStateData Planted() {
        GameInfoStateData d = SavingTests::PlayedRecord(Guid, Clock::ToFileTime(clock.Now()), 3600, 40);
        d.TutorialInfo.IsTutorialCompleted = true;
        d.World.Currency.Money = Vorn::ScientificNotation::ScientificNotationData(1.5e20);
        d.World.Missions.GeneralMissions.Groups = {{1, 4, {4, 200}}};
        auto& room = d.World.Business.Rooms.Content.emplace_back();
        room.Id = BuildingRoom;
        room.OpenTimer = {true, Clock::ToFileTime(clock.UtcNow()),
                          Clock::ToFileTime(clock.UtcNow().AddSeconds(3600))};
        Game::Core::World::WorldTime worldClock(
            Clock::ToFileTime(DateTime::FromParts(2024, 3, 31, 1, 59, 0, 0, Engine::DateTimeKind::Local)));
        worldClock.AddTime(31 * 60.0f);
        d.World.WorldTime.Value = worldClock.GetStateData();
        return d;
    }

    // One run of the game on the folder: load, play `seconds` in half-second frames, save the snapshot.
    GameInfoStateData Session(double seconds) {
        Engine::Runtime runtime;
        Game::Core::GameInfo* gameInfo = nullptr;
        {
            Engine::Runtime::BuildScope scope(runtime);
            gameInfo = &runtime.CreateObject("Game State").AddComponent<Game::Core::GameInfo>();
        }
        Game::Core::Saving::LocalSaveLoad store(folder.Path());
        gameInfo->Init(store.Load());
        for (double played = 0; played < seconds; played += 0.5) {
            clock.AdvanceSeconds(0.5);
            runtime.StepFrame(0.5);
        }
        const GameInfoStateData snapshot = gameInfo->GetStateData();
        store.Save(snapshot);
        return snapshot;
    }

    EngineTests::ScopedTimeZone zone;
    Engine::FakeClock clock;
    SavingTests::TempFolder folder;
};

TEST_F(PlantedRecordTest, LoadWithTheRightValuesAcrossSessionsAndLogWhatWasRepaired) {
    using Expect = std::function<void(const GameInfoStateData& planted, const GameInfoStateData& saved)>;
    const struct {
        const char* name;
        std::string from, to; // the damage done to the written text; none when empty
        int sessions;
        double seconds;
        std::string logged; // a line the first load writes
        bool keptAside;     // the file as it was is kept beside the save
        Expect expect;      // checked on the snapshot of every session
    } cases[] = {
        {"the mission in progress", "", "", 1, 3, "", false,
         [](const auto&, const auto& saved) {
             ASSERT_FALSE(saved.World.Missions.GeneralMissions.Groups.empty());
             const auto& group = saved.World.Missions.GeneralMissions.Groups[0];
             EXPECT_EQ(group.MissionId, 4);
             EXPECT_EQ(group.Mission.Id, 4);
             EXPECT_EQ(group.Mission.Progress, 200);
         }},
        {"the build in progress", "", "", 3, 8, "", false,
         [](const auto& planted, const auto& saved) {
             const auto& rooms = saved.World.Business.Rooms.Content;
             const auto room =
                 std::find_if(rooms.begin(), rooms.end(), [](const auto& r) { return r.Id == BuildingRoom; });
             ASSERT_NE(room, rooms.end());
             EXPECT_TRUE(room->OpenTimer.IsActive);
             EXPECT_EQ(room->OpenTimer.EndDate, planted.World.Business.Rooms.Content[0].OpenTimer.EndDate);
         }},
        {"the world clock in the skipped hour", "", "", 2, 3, "", false,
         [](const auto& planted, const auto& saved) {
             EXPECT_EQ(saved.World.WorldTime.Value, planted.World.WorldTime.Value);
             const Game::Core::World::WorldTime reloaded(saved.World.WorldTime.Value);
             EXPECT_EQ(reloaded.Value().Hour(), 2);
             EXPECT_EQ(reloaded.Value().Minute(), 30);
         }},
        {"a huge money order", R"("Order":6})", R"("Order":400})", 2, 3, "World.Currency.Money of", false,
         [](const auto&, const auto& saved) {
             EXPECT_EQ(saved.World.Currency.Money.ToDouble(), std::numeric_limits<double>::max());
         }},
        {"gems beyond an int", R"("Gems":40)", R"("Gems":3e9)", 1, 3,
         "World.Currency.Gems: integer out of range", true,
         [](const auto& planted, const auto& saved) {
             EXPECT_EQ(saved.World.Currency.Gems, 0);
             EXPECT_EQ(saved.World.Currency.Money, planted.World.Currency.Money);
         }},
        {"a fractional play time", R"("TotalPlayTime":3600)", R"("TotalPlayTime":3600.5)", 1, 3,
         "SystemInfo.TotalPlayTime: expected an integer", true,
         [](const auto&, const auto& saved) { EXPECT_EQ(saved.SystemInfo.TotalPlayTime, 3603); }},
        {"1 for a bool", R"("IsTutorialCompleted":true)", R"("IsTutorialCompleted":1)", 1, 3,
         "TutorialInfo.IsTutorialCompleted: expected true or false", true,
         [](const auto& planted, const auto& saved) {
             EXPECT_FALSE(saved.TutorialInfo.IsTutorialCompleted);
             EXPECT_EQ(saved.World.Missions.GeneralMissions.Groups[0].Mission,
                       planted.World.Missions.GeneralMissions.Groups[0].Mission);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : folder.Names()) {
            std::filesystem::remove(folder.File(name));
        }
        const GameInfoStateData planted = Planted();
        Game::Core::Saving::LocalSaveLoad(folder.Path()).Save(planted);
        if (!c.from.empty()) {
            std::string text = Vorn::Saving::ToJsonText(planted);
            const auto at = text.find(c.from);
            ASSERT_NE(at, std::string::npos);
            const std::string damaged =
                Vorn::Saving::AesEncryption::Encrypt(text.replace(at, c.from.size(), c.to));
            folder.Write(MainName, damaged);
            folder.Write(Game::Core::Saving::LocalSaveLoad::BackupFileName, damaged);
        }
        for (int session = 0; session < c.sessions; ++session) {
            Engine::Log::Capture log;
            const GameInfoStateData saved = Session(c.seconds);
            EXPECT_EQ(saved.SystemInfo.Guid, Guid) << session; // the game goes on
            c.expect(planted, saved);
            if (session == 0 && !c.logged.empty()) {
                EXPECT_TRUE(log.Contains(c.logged));
                EXPECT_EQ(folder.Names(MainName + ".unreadable-").size(), c.keptAside ? 1u : 0u);
            }
        }
    }
}

} // namespace
