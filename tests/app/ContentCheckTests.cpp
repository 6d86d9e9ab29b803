/*
 * Runs the content check over the shipped data folder and over copies of it that are broken in one
 * known way each. Check calls the command as a function and hands back its exit code with the
 * report text, so no process is started. The table test makes a new ContentCopy for each case,
 * lets the case damage it, then looks for a file heading and for an indented line after it. Since
 * a copy is thrown away after its case, the cases share no state and the shipped folder is only
 * read.
 */
#include "app/ContentCheck.h"
#include "saving/SavingTestSupport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A copy of the shipped content to break.
struct ContentCopy {
    SavingTests::TempFolder Root;
    // Must stay below Root: members are initialised in the order they are declared, and this path
    // is built from Root's.
    fs::path Dir = fs::path(Root.Path()) / "content";

    ContentCopy() { fs::copy(IW_SOURCE_CONTENT_DIR, Dir, fs::copy_options::recursive); }
    void Edit(const std::string& path, const std::function<void(json&)>& edit) const {
        const fs::path file = Dir / (path + ".json");
        // The reading stream is a temporary that closes at the end of this statement, before the
        // same file is truncated for writing. Text that is no JSON throws here and fails the test
        // instead of leaving the file half edited.
        json data = json::parse(std::ifstream(file));
        edit(data);
        std::ofstream(file, std::ios::trunc) << data.dump(1);
    }
};

std::pair<int, std::string> Check(const fs::path& dir) {
    std::ostringstream out;
    const int code = Game::App::CheckContentCommand(dir.string(), out);
    return {code, out.str()};
}

TEST(ContentCheckTest, ShippedContentIsClean) {
    const auto [code, report] = Check(IW_SOURCE_CONTENT_DIR);
    EXPECT_EQ(code, 0) << report;
    // Exit code 0 alone would also allow warnings, so the summary line is checked as well.
    EXPECT_NE(report.find(": 0 errors, 0 warnings\n"), std::string::npos) << report;
}

// Each broken folder gives its line under its file, and the exit code says whether the game would
// refuse or drop something (1) or goes on with a fallback (0).
TEST(ContentCheckTest, BrokenFoldersAreReportedByFileWithTheirExitCode) {
    struct Case {
        const char* Name;
        std::function<void(const ContentCopy&)> Break;
        int ExitCode;
        // The heading is matched with its newline, so "Game/Rooms\n" cannot match the start of
        // "Game/Rooms/203\n".
        const char* File;
        const char* Line;
    };
    const Case cases[] = {
        {"a negative build time",
         [](const ContentCopy& c) { c.Edit("Game/Rooms/203", [](json& d) { d["OpenTime"] = -5; }); }, 0,
         "Game/Rooms/203\n", "warning: OpenTime is negative; 0 is used"},
        {"a required-room cycle",
         [](const ContentCopy& c) {
             // Rooms 201 and 202 now require each other. The expected line names the whole loop,
             // starting and ending at 201.
             c.Edit("Game/Rooms/201", [](json& d) { d["RequiredRoomId"] = 202; });
             c.Edit("Game/Rooms/202", [](json& d) { d["RequiredRoomId"] = 201; });
         },
         1, "Game/Rooms/201\n", "error: RequiredRoomId 202 closes a cycle (201 -> 202 -> 201)"},
        {"a room the level places and the pack lacks",
         [](const ContentCopy& c) { fs::remove(c.Dir / "Game/Rooms/208.json"); }, 1, "Levels/Prison\n",
         "error: Rooms places room 208 (\"Bakery\"), which the pack lacks: it is dropped"},
        {"a room no level places",
         [](const ContentCopy& c) {
             c.Edit("Levels/Prison", [](json& d) {
                 auto& rooms = d["Rooms"];
                 for (auto it = rooms.begin(); it != rooms.end(); ++it) {
                     if ((*it)["Id"] == 207) {
                         rooms.erase(it);
                         // erase invalidates the iterator, so the loop has to end here instead of
                         // stepping on.
                         break;
                     }
                 }
             });
         },
         0, "Game/Rooms/207\n", "warning: Id 207 is placed by no level: the room can never be built"},
        {"water that cannot cover the cells",
         [](const ContentCopy& c) {
             c.Edit("Game/Rooms/106", [](json& d) {
                 for (auto& u : d["Content"]) {
                     u["Bonus"] = 1;
                     u["IncreaseBonus"] = 0;
                 }
             });
         },
         1, "Game/Rooms\n",
         "error: water generation at maximum (3) cannot cover the cells' use at maximum (90)"},
        {"a key a language lacks",
         [](const ContentCopy& c) {
             c.Edit("Localization/German", [](json& d) {
                 auto& values = d["Values"];
                 for (auto it = values.begin(); it != values.end(); ++it) {
                     if ((*it)["Key"] == "room.cell.name") {
                         values.erase(it);
                         break;
                     }
                 }
             });
         },
         0, "Localization/German\n", "warning: lacks the key \"room.cell.name\" that Game/Rooms/301 names"},
        {"a broken language file",
         [](const ContentCopy& c) {
             // A lone opening brace is an unfinished JSON object, so parsing fails. English stands
             // in for the language, hence exit code 0.
             std::ofstream(c.Dir / "Localization/Polish.json", std::ios::trunc) << "{";
         },
         0, "Localization/Polish\n",
         "warning: cannot be read as a language file: the game shows English instead"},
        {"no level", [](const ContentCopy& c) { fs::remove(c.Dir / "Levels/Prison.json"); }, 1,
         "Levels/Prison\n", "error: is missing or no level: the game is not started"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ContentCopy copy;
        c.Break(copy);
        const auto [code, report] = Check(copy.Dir);
        EXPECT_EQ(code, c.ExitCode) << report;
        const auto file = report.find(c.File);
        // Stops the whole test when the heading is missing, since the next search starts from its
        // position.
        ASSERT_NE(file, std::string::npos) << report;
        EXPECT_NE(report.find(std::string("  ") + c.Line, file), std::string::npos) << report;
    }
    const auto [code, report] = Check("/nonexistent/iw-content");
    EXPECT_EQ(code, 1);
    EXPECT_NE(report.find("no such folder"), std::string::npos);
}

} // namespace
