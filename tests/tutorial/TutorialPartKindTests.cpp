// The table of tutorial part kinds: every kind builds from the least a script may give, and the
// content README's table names the same kinds.
#include "support/ScenarioHarness.h"
#include "tutorial/Core/ITutorialProgress.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "tutorial/Script/TutorialBuilder.h"
#include "tutorial/Script/TutorialPartKind.h"
#include "tutorial/Script/TutorialScript.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/WorldState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace Game::Tutorial;

// Stands in for saved progress: it reports the tutorial as not completed and ignores being told
// otherwise, so nothing carries over.
class NoProgress final : public ITutorialProgress {
public:
    bool IsTutorialCompleted() const override { return false; }
    void SetComplete() override {}
};

// A part of the kind with only what the table says it needs.
nlohmann::json Minimal(const TutorialPartKind& kind) {
    nlohmann::json part = {{"Kind", std::string(kind.Name)}};
    if (!kind.TextField.empty()) {
        // Only the presence of the text matters here; the scripts below are read without a world.
        part[std::string(kind.TextField)] = "somewhere";
    }
    if (kind.NeedsRoom) {
        part["Room"] = 102;
    }
    if (kind.Flow == PartFlow::Sequence) {
        part["Parts"] = nlohmann::json::array();
    }
    return part;
}

// Takes the table of kinds through reading and building. Each kind is first tried alone without
// something it requires, then all the minimal parts go into one script that must be read without
// problems and built into parts of the same kinds in the same order.
TEST(TutorialPartKinds, EveryKindBuildsFromAMinimalPartAndOnlyWithItsRequiredFields) {
    Scenario::Harness h;
    Game::Core::World::FolderContentSource source(IW_SOURCE_CONTENT_DIR);
    Game::Core::World::WorldState world(
        Game::Core::World::Data::WorldStateData{},
        std::make_shared<const Game::Core::World::ContentPack>(Game::Core::World::ContentPack::Load(source)));
    NoProgress progress;
    nlohmann::json parts = nlohmann::json::array();
    std::set<std::string_view> names;
    for (const TutorialPartKind& kind : TutorialPartKind::All()) {
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate row is caught.
        EXPECT_TRUE(names.insert(kind.Name).second) << "twice in the table: " << kind.Name;
        ASSERT_NE(kind.Build, nullptr) << kind.Name;
        parts.push_back(Minimal(kind));
        // Without its required field or room the script drops the part.
        if (!kind.TextField.empty() || kind.NeedsRoom) {
            nlohmann::json lacking = Minimal(kind);
            // A kind that needs both a room and a text loses only its room here, so the missing
            // text is not tried for it.
            lacking.erase(kind.NeedsRoom ? std::string("Room") : std::string(kind.TextField));
            const nlohmann::json read = TutorialScript::Read(
                nlohmann::json{{"Switches", {{{"Target", "hud/missions"}}}}, {"Parts", {lacking}}}.dump(),
                nullptr);
            EXPECT_TRUE(read["Parts"].empty()) << kind.Name << " kept without its fields";
        }
    }
    // Pins the size of the table, so adding or removing a kind means changing this number too.
    EXPECT_EQ(names.size(), 26u);

    std::vector<std::string> problems;
    // The switch entry is there because an empty switch list is itself reported as a problem,
    // which would fail the check below.
    const nlohmann::json script = TutorialScript::Read(
        nlohmann::json{{"Switches", {{{"Target", "hud/missions"}}}}, {"Parts", parts}}.dump(), nullptr,
        &problems);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The sizes must match before the loop below, which indexes the built parts by table position.
    ASSERT_EQ(script["Parts"].size(), names.size());
    TutorialBeginner& root = BuildTutorial(h.Runtime, {&world, &progress}, script);
    ASSERT_EQ(root.Parts().size(), names.size());
    std::size_t i = 0;
    for (const TutorialPartKind& kind : TutorialPartKind::All()) {
        EXPECT_EQ(std::string_view(root.Parts()[i++]->KindName()), kind.Name);
    }
    EXPECT_EQ(TutorialPartKind::Find("Teleport"), nullptr);
}

// The first cell of each row of the README's tutorial table, as backticked names.
std::set<std::string> ReadmeKinds() {
    std::ifstream file(std::string(IW_SOURCE_CONTENT_DIR) + "/README.md");
    std::stringstream text;
    text << file.rdbuf();
    std::set<std::string> kinds;
    std::string line;
    bool inTutorial = false;
    while (std::getline(text, line)) {
        // Only second-level headings open or close the section; a line starting with "### " does
        // not match, so subsections stay inside it.
        if (line.rfind("## ", 0) == 0) {
            inTutorial = line.find("The tutorial") != std::string::npos;
            continue;
        }
        // Calling rfind with position 0 tests for a prefix. Header and separator rows do not start
        // with a pipe, a space and a backtick, so they are passed over.
        if (!inTutorial || line.rfind("| `", 0) != 0) {
            continue;
        }
        // Takes the text between the first two pipes. For "| `A`, `B` | x" the second pipe is at
        // 11, so ten characters are taken from position 1, and the loop below finds A and then B.
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            const std::size_t close = cell.find('`', open + 1);
            if (close == std::string::npos) {
                break;
            }
            kinds.insert(cell.substr(open + 1, close - open - 1));
            // Moves past the closing backtick, which would otherwise be taken as the opening of
            // the next name.
            open = close + 1;
        }
    }
    return kinds;
}

// Compares whole sets, so a kind missing from the README fails as surely as a name the table
// lacks, while row order and repeats do not matter. An unreadable README gives an empty set and
// fails as well.
TEST(TutorialPartKinds, TheContentReadmeNamesEveryKindOfTheTable) {
    std::set<std::string> table;
    for (const TutorialPartKind& kind : TutorialPartKind::All()) {
        table.insert(std::string(kind.Name));
    }
    EXPECT_EQ(ReadmeKinds(), table);
}

} // namespace
