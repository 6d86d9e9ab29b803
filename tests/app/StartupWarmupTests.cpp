// The start-up's warm-up: the level and the content pack parsed once on a worker, taken by whoever
// asks first (waiting when the worker is not done), and broken input told exactly as without it.
#include "app/StartupWarmup.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "movement/Level/LevelLayout.h"
#include "world_state/Content/ContentPack.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

using Game::App::StartupWarmup;
using Game::Core::World::ContentPack;

// Checks a StartupWarmup through the static calls that hand out its results, StartupWarmup::Level
// and ContentPack::Current. Each test keeps the warm-up in an inner scope, because its destructor
// is part of what is checked: what was taken must outlive it and what was not must go. The current
// pack is shared by the whole process, so the tests set it themselves and clear it when done. The
// broken-level fixture also swaps the content root and compares log lines with those of a plain
// LoadLevel.
constexpr const char* ShippedLevel = "Levels/Prison";

TEST(StartupWarmup, TheLevelAndPackAreParsedOnceAndTheFirstAskWaitsForTheWorker) {
    ContentPack::SetCurrent(nullptr);
    // Declared outside the scope so the level outlives the warm-up. Holding it also keeps its
    // address in use, so the later check for a different pointer cannot be fooled by a reused one.
    std::shared_ptr<const Game::Level::LevelLayout> first;
    {
        StartupWarmup warmup;
        ASSERT_TRUE(warmup.Start(ShippedLevel));
        // The refused temporary is destroyed at the end of this statement, while the first warm-up
        // still runs; the checks below also show that its end leaves that one alone.
        EXPECT_FALSE(StartupWarmup().Start(ShippedLevel)) << "one warm-up at a time";
        // Asked at once, most likely while the worker still reads the content pack: this waits for it.
        first = StartupWarmup::Level(ShippedLevel);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(StartupWarmup::Level(ShippedLevel), first) << "the same parse, not a second one";
        // This call is what takes the pack, and so what makes it stay after the scope; the next
        // test leaves it out.
        const auto pack = ContentPack::Current();
        ASSERT_NE(pack, nullptr);
        EXPECT_TRUE(pack->IsWhole());
        EXPECT_EQ(ContentPack::Current(), pack);
    }
    const std::optional<Game::Level::LevelLayout> direct = Game::Level::LoadLevel(ShippedLevel);
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(first->Name, direct->Name);
    EXPECT_EQ(first->Rooms.size(), direct->Rooms.size());
    EXPECT_EQ(first->WalkableFloor().size(), direct->WalkableFloor().size());
    EXPECT_NE(StartupWarmup::Level(ShippedLevel), first) << "gone with the warm-up: loaded on the spot";
    EXPECT_TRUE(ContentPack::HasCurrent()) << "a pack that was taken stays";
    ContentPack::SetCurrent(nullptr);
}

TEST(StartupWarmup, APackNobodyTookGoesWithTheWarmup) {
    ContentPack::SetCurrent(nullptr);
    {
        StartupWarmup warmup;
        ASSERT_TRUE(warmup.Start(ShippedLevel));
    }
    EXPECT_FALSE(ContentPack::HasCurrent());
}

class StartupWarmupBrokenLevel : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "iw-warmup-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::create_directories(folder / "Levels");
        // Cut off after the key, so it is not JSON at all; the next file is valid JSON but an
        // array.
        std::ofstream(folder / "Levels" / "Broken.json") << "{ \"Name\": ";
        std::ofstream(folder / "Levels" / "Empty.json") << "[]";
        oldRoot = Engine::Resources::ContentRoot();
        Engine::Resources::SetContentRoot(folder.string());
        // A pack is current, so the worker only reads the level and the log holds its lines alone.
        ContentPack::SetCurrent(std::make_shared<const ContentPack>());
    }
    void TearDown() override {
        Engine::Resources::SetContentRoot(oldRoot);
        ContentPack::SetCurrent(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    static std::vector<std::string> Lines(const Engine::Log::Capture& capture) {
        std::vector<std::string> lines;
        for (const Engine::Log::Entry& entry : capture.Entries()) {
            lines.push_back(entry.Message);
        }
        return lines;
    }

    std::filesystem::path folder;
    std::string oldRoot;
};

TEST_F(StartupWarmupBrokenLevel, AMissingOrBrokenLevelIsToldOnceAsWithoutTheWarmup) {
    for (const char* path : {"Levels/Broken", "Levels/Empty", "Levels/Nowhere"}) {
        std::vector<std::string> expected;
        {
            Engine::Log::Capture capture;
            EXPECT_FALSE(Game::Level::LoadLevel(path).has_value()) << path;
            expected = Lines(capture);
        }
        // Without this, two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(expected.empty()) << path;
        // Opened before the warm-up and read after its end, so a line logged by the worker, by
        // either ask or by the destructor is counted.
        Engine::Log::Capture capture;
        {
            StartupWarmup warmup;
            ASSERT_TRUE(warmup.Start(path));
            EXPECT_EQ(StartupWarmup::Level(path), nullptr) << path;
            EXPECT_EQ(StartupWarmup::Level(path), nullptr) << path;
        }
        EXPECT_EQ(Lines(capture), expected) << path;
    }
}

} // namespace
