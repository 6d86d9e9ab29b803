// Resources by path from a content folder made for the test.

#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Engine::Resources;

// Gives each test a fresh content folder under the temp directory and points the static content
// root at it. The root outlives the test, so TearDown restores the old one before deleting the
// folder. The process id in the name keeps test processes that run at the same time apart.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        _oldRoot = Resources::ContentRoot();
        _root = fs::temp_directory_path() / ("iw-resources-" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left, since stray files
        // would show up in LoadAll.
        fs::remove_all(_root);
        Write("Game/Prison/PrisonConfig.json", "{\"a\":1}");
        // Same path as the file above but for the extension; getting this text back would mean
        // .txt had won over .json.
        Write("Game/Prison/PrisonConfig.txt", "shadowed");
        Write("Localization/English.txt", "hello");
        // Written out of order, with a subfolder and a capital letter, so that the order LoadAll
        // returns has to come from sorting.
        Write("Game/Rooms/b.json", "B");
        Write("Game/Rooms/a.json", "A");
        Write("Game/Rooms/Sub/c.json", "C");
        Write("Game/Rooms/Z.json", "Z");
        Resources::SetContentRoot(_root.string());
    }
    void TearDown() override {
        Resources::SetContentRoot(_oldRoot);
        fs::remove_all(_root);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((_root / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(_root / relative) << text;
    }
    fs::path _root;
    std::string _oldRoot;
};

TEST_F(ResourcesTest, LoadPrefersJsonThenText) {
    EXPECT_EQ(Resources::Load("Game/Prison/PrisonConfig"), "{\"a\":1}");
    EXPECT_EQ(Resources::Load("Localization/English"), "hello");
    EXPECT_TRUE(Resources::Exists("Localization/English"));
}

TEST_F(ResourcesTest, LoadAllIsRecursiveAndOrderedByPath) {
    auto assets = Resources::LoadAll("Game/Rooms/");
    std::vector<std::string> paths;
    for (auto& a : assets) {
        paths.push_back(a.Path + "=" + a.Text);
    }
    // Capitals sort before small letters, so Sub and Z come ahead of a and b. The paths carry no
    // extension, and the slash at the end of the argument is not doubled.
    EXPECT_EQ(paths, (std::vector<std::string>{"Game/Rooms/Sub/c=C", "Game/Rooms/Z=Z", "Game/Rooms/a=A",
                                               "Game/Rooms/b=B"}));
    EXPECT_EQ(assets[0].Name, "c");
}

// A path with no file behind it is a warning; one that leads out of the content folder is an
// error, even if it starts inside, as Game/../../outside does.
struct BadPath {
    const char* Path;
    Engine::Log::Level Severity;
};

class ResourcesBadPaths : public ResourcesTest, public testing::WithParamInterface<BadPath> {};

TEST_P(ResourcesBadPaths, GiveNothingAndOneLineNamingThePath) {
    // Starts after SetUp has run, so the single entry expected below comes from the Load call.
    Engine::Log::Capture capture;
    EXPECT_EQ(Resources::Load(GetParam().Path), std::nullopt);
    // Has to be an assertion that ends the test, as the next line reads entry 0.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].Severity, GetParam().Severity);
    EXPECT_TRUE(capture.Contains(GetParam().Path));
}

INSTANTIATE_TEST_SUITE_P(Paths, ResourcesBadPaths,
                         testing::Values(BadPath{"Game/Missing", Engine::Log::Level::Warning},
                                         BadPath{"../outside", Engine::Log::Level::Error},
                                         BadPath{"Game/../../outside", Engine::Log::Level::Error},
                                         BadPath{"/etc/passwd", Engine::Log::Level::Error}));

// A sound's path is a resource path too: one that leaves the content folder is never opened.
TEST_F(ResourcesTest, ASoundPathOutsideTheContentFolderIsRefusedBeforeItIsOpened) {
    Engine::Log::Capture capture;
    EXPECT_EQ(Engine::AudioDevice::LoadClip("../../../../etc/passwd"), nullptr);
    EXPECT_TRUE(capture.Contains("leaves the content folder")) << "the file was opened first";
    EXPECT_FALSE(capture.Contains("/etc/passwd.wav"));
}

TEST_F(ResourcesTest, MissingFolderGivesAnEmptyList) {
    Engine::Log::Capture capture;
    EXPECT_TRUE(Resources::LoadAll("Data/Missions/9").empty());
    EXPECT_TRUE(capture.Contains("Data/Missions/9"));
}

TEST_F(ResourcesTest, UnreadableFileIsReportedAsSuch) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    Write("Locked.json", "x");
    // The file exists but has no permission bits, which must be told apart from a missing asset.
    // TearDown can still delete it, since that takes rights on the folder and not on the file.
    fs::permissions(_root / "Locked.json", fs::perms::none);
    Engine::Log::Capture capture;
    EXPECT_EQ(Resources::Load("Locked"), std::nullopt);
    EXPECT_TRUE(capture.Contains("Unreadable asset 'Locked'"));
}

// An installed binary (<prefix>/bin) reads <prefix>/share/idle-warden; one without content there (a
// build tree, an empty share folder, an unknown location) reads the source tree's content.
TEST_F(ResourcesTest, DefaultContentRootIsBesideAnInstalledBinaryElseTheSourceTree) {
    const fs::path prefix = _root / "prefix";
    // Only a value to compare with; the test never creates this folder.
    const std::string source = "/src/content";
    EXPECT_EQ(Resources::DefaultContentRoot((prefix / "bin" / "idle-warden").string(), source), source);
    fs::create_directories(prefix / "share" / "idle-warden");
    EXPECT_EQ(Resources::DefaultContentRoot((prefix / "bin" / "idle-warden").string(), source), source);
    // The same call is made in three states: no share folder, an empty one, and one holding Game.
    // Only the last makes the installed content win.
    fs::create_directories(prefix / "share" / "idle-warden" / "Game");
    EXPECT_EQ(Resources::DefaultContentRoot((prefix / "bin" / "idle-warden").string(), source),
              (prefix / "share" / "idle-warden").string());
    // This binary sits in build/debug and not in a bin folder under the prefix, so the share
    // folder filled above does not count as its own.
    const fs::path buildTree = prefix / "build" / "debug" / "idle-warden";
    EXPECT_EQ(Resources::DefaultContentRoot(buildTree.string(), source), source);
    EXPECT_EQ(Resources::DefaultContentRoot("", source), source);
}

} // namespace
