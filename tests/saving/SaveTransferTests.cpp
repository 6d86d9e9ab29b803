/*
 * Checks moving a save out of its folder as readable JSON and back in from JSON or from a save
 * file's cipher text. Each test fills a temporary data folder, calls ExportSave or ImportSave, and
 * looks at the returned string, which is empty on success and otherwise holds the reason.
 * Snapshots of the data folder taken before and after show that exports and refused imports leave
 * it as it was.
 */
#include "SavingTestSupport.h"
#include "engine/time/Clock.h"
#include "saving/Json/SaveJson.h"
#include "saving/Storage/LocalSaveLoad.h"
#include "saving/Storage/SaveTransfer.h"

#include <gtest/gtest.h>
#include <map>

using Game::Core::Data::GameInfoStateData;
using Game::Core::Saving::ExportSave;
using Game::Core::Saving::ImportSave;
using Game::Core::Saving::LocalSaveLoad;
using SavingTests::PlayedRecord;
using SavingTests::TempFolder;

namespace {

const std::string Guid = "cccccccc-0000-4000-8000-000000000003";

// The full name is needed: the plain LocalSaveLoad in this file is the Game::Core::Saving class
// from the using line, not this template.
std::string Encrypted(const GameInfoStateData& d) {
    return Vorn::Saving::LocalSaveLoad<GameInfoStateData>::Encrypt(d);
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const TempFolder& folder) {
    // Keyed by name, so two snapshots compare equal whatever order the folder lists its files in,
    // and an added, removed or altered file makes them differ.
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.Names()) {
        files[name] = folder.Read(name);
    }
    return files;
}

class SaveTransferTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Clock::SetCurrent(&clock); }
    // The current clock is shared by the whole process and the fake one dies with the fixture, so
    // it has to be unset before the next test.
    void TearDown() override { Engine::Clock::SetCurrent(nullptr); }

    Engine::FakeClock clock;
    TempFolder data;
    // Exported files and import sources live here, so they never show up in a snapshot of the data
    // folder.
    TempFolder outside;
};

TEST_F(SaveTransferTest, ExportWritesTheRecordAStartWouldLoadAndChangesNoSaveFile) {
    // With the main file unreadable, the export has to fall back on the backup, as a game start
    // would.
    data.Write("saved.data.vorn", "damaged");
    data.Write("saved.data_backup.vorn", Encrypted(PlayedRecord(Guid, 100, 50, 4)));
    const auto before = Snapshot(data);
    std::string text;
    ASSERT_EQ(ExportSave(data.Path(), outside.File("save.json"), text), "");
    EXPECT_EQ(Snapshot(data), before); // the bad main is not even kept aside by an export
    GameInfoStateData exported;
    ASSERT_TRUE(Vorn::Saving::FromJsonText(outside.Read("save.json"), exported));
    EXPECT_EQ(exported, PlayedRecord(Guid, 100, 50, 4));
    EXPECT_NE(outside.Read("save.json").find("\n  \"SystemInfo\": {"), std::string::npos); // readable

    // With no path given, the text is handed back through the last argument and must equal what
    // was written to the file.
    ASSERT_EQ(ExportSave(data.Path(), "", text), "");
    EXPECT_EQ(text, outside.Read("save.json"));
}

TEST_F(SaveTransferTest, ExportRefusesWithoutASaveOrOverTheSaveFile) {
    std::string text;
    EXPECT_NE(ExportSave(data.Path(), "", text).find("no saved game"), std::string::npos);
    data.Write("saved.data.vorn", Encrypted(PlayedRecord(Guid, 100)));
    const auto before = Snapshot(data);
    EXPECT_NE(ExportSave(data.Path(), data.File("saved.data.vorn"), text).find("will not write"),
              std::string::npos);
    // The same folder spelled another way, and a backup that doesn't exist yet: neither comparing
    // plain strings nor testing for an existing file would catch it.
    EXPECT_NE(ExportSave(data.Path(), data.Path() + "/./saved.data_backup.vorn", text).find("will not write"),
              std::string::npos);
    EXPECT_EQ(Snapshot(data), before);
}

TEST_F(SaveTransferTest, ImportMakesTheRecordTheMainSaveAndKeepsThePreviousAsBackup) {
    const GameInfoStateData previous = PlayedRecord(Guid, 500, 60, 1);
    data.Write("saved.data.vorn", Encrypted(previous));
    // An older record of the same game: it must still be the one the next start loads.
    const GameInfoStateData imported = PlayedRecord(Guid, 300, 40, 9);
    outside.Write("in.json", Vorn::Saving::ToReadableJsonText(imported));
    ASSERT_EQ(ImportSave(data.Path(), outside.File("in.json")), "");

    // Has to be checked before the second import, which replaces the main save again.
    EXPECT_EQ(LocalSaveLoad(data.Path()).Backup().Load(), previous);
    const GameInfoStateData loaded = LocalSaveLoad(data.Path()).Load();
    EXPECT_EQ(loaded.World.Currency.Gems, 9);
    // The import gives the record a later save date than the one it replaces, so the older record
    // isn't passed over for the backup at the next load.
    EXPECT_GT(loaded.SystemInfo.DateSaved, previous.SystemInfo.DateSaved);

    // A save file's own cipher text is taken too.
    outside.Write("copy.vorn", Encrypted(PlayedRecord(Guid, 9000, 70, 3)));
    ASSERT_EQ(ImportSave(data.Path(), outside.File("copy.vorn")), "");
    EXPECT_EQ(LocalSaveLoad(data.Path()).Load().World.Currency.Gems, 3);
}

TEST_F(SaveTransferTest, ImportRefusesBadFilesAndChangesNothing) {
    data.Write("saved.data.vorn", Encrypted(PlayedRecord(Guid, 500)));
    data.Write("saved.data_backup.vorn", Encrypted(PlayedRecord(Guid, 400)));
    // Valid JSON is not enough. The lenient reader would turn {"hello": 1} into an all-default
    // record, so the import also asks for SystemInfo and World and names whichever is absent.
    const struct {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"not JSON", "hello", "not a save record"},
        {"wrong shape", R"({"SystemInfo":[]})", "SystemInfo"},
        {"huge number", R"({"SystemInfo":{"TotalPlayTime":1e30}})", "TotalPlayTime"},
        {"too young", Vorn::Saving::ToJsonText(PlayedRecord(Guid, 1, 1)), "less than 2 seconds"},
        {"empty", "", "not a save record"},
        {"some other JSON", R"({"hello": 1})", "not a saved game: it has no SystemInfo and World record"},
        {"no world", R"({"SystemInfo":{"TotalPlayTime":900}})", "not a saved game: it has no World record"},
        {"a list", "[1, 2]", "not a save"},
    };
    const auto before = Snapshot(data);
    for (const auto& c : cases) {
        outside.Write("bad.json", c.bytes);
        const std::string error = ImportSave(data.Path(), outside.File("bad.json"));
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        // Compared after each case and not just at the end, so a failure names the input that
        // changed the folder.
        EXPECT_EQ(Snapshot(data), before) << c.name;
    }
    EXPECT_NE(ImportSave(data.Path(), outside.File("missing.json")).find("no such file"), std::string::npos);
    EXPECT_FALSE(ImportSave(data.Path(), outside.Path()).empty()); // a folder
    EXPECT_EQ(Snapshot(data), before);
}

} // namespace
