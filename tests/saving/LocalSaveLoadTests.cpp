/*
 * Checks how a game record gets to disk and back, mostly by writing files into a temporary folder,
 * loading them through a store and looking at what is left there. A record is turned into JSON,
 * encrypted and written to a main file and a backup, with a spare when the main file is out of
 * use. Loading weighs the readable files against each other by game, play time and saved time, and
 * starts a new game if none will do. Saves run either directly, with errors thrown, or through a
 * queue, whose result is collected after a flush. Unreadable files are copied aside before a save
 * replaces them.
 */
#include "SavingTestSupport.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "saving/Storage/DataFolderLock.h"
#include "saving/Storage/LocalSaveLoad.h"
#include "saving/Storage/StartingSavedData.h"

#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>

using Game::Core::Data::GameInfoStateData;
using Game::Core::Saving::ChosenSave;
using Game::Core::Saving::LocalSaveLoad;
using SavingTests::FileSizeLimit;
using SavingTests::PlayedRecord;
using SavingTests::TempFolder;
using Vorn::Saving::AesEncryption;

namespace {

const std::string MainName = "saved.data.vorn";
const std::string BackupName = "saved.data_backup.vorn";
// Two different games. The load rule compares saved times only between records with the same Guid,
// so the tests need one of each.
const std::string GuidA = "aaaaaaaa-0000-4000-8000-000000000001";
const std::string GuidB = "bbbbbbbb-0000-4000-8000-000000000002";

// Gives the text the store itself would write for a record. Equal records give equal bytes, which
// lets a test compare a file with a newly encrypted record.
std::string Encrypted(const GameInfoStateData& d) {
    return Vorn::Saving::LocalSaveLoad<GameInfoStateData>::Encrypt(d);
}

class LocalSaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The time is fixed because it appears in results: 2025-03-04 09:15:00 becomes the ending
        // 20250304-091500 in the names of files kept aside.
        clock.Set(Engine::DateTime::FromParts(2025, 3, 4, 9, 15, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clock::SetCurrent(&clock);
    }
    void TearDown() override { Engine::Clock::SetCurrent(nullptr); }

    // Each call uses a new store, so the result comes from the files alone, as at a game start,
    // and not from what an earlier store remembers.
    GameInfoStateData LoadFresh() { return LocalSaveLoad(folder.Path()).Load(); }

    Engine::FakeClock clock;
    TempFolder folder;
};

TEST_F(LocalSaveLoadTest, FirstRunGivesAStartingRecordOfANewGame) {
    const GameInfoStateData d = LoadFresh();
    EXPECT_TRUE(d.IsNew);
    EXPECT_TRUE(d.SystemInfo.IsNew);
    EXPECT_EQ(d.SystemInfo.BundleVersionCode, 1);
    EXPECT_EQ(d.SystemInfo.LastUniqueId, 1);
    EXPECT_EQ(d.SystemInfo.TotalPlayTime, 0);
    EXPECT_TRUE(d.Settings.IsAutoLanguage);
    EXPECT_FALSE(d.Settings.IsInitialized);
    // The pattern is that of a random, version 4 UUID in lower case: a 4 opens the third group,
    // and 8, 9, a or b the fourth.
    EXPECT_TRUE(
        std::regex_match(d.SystemInfo.Guid,
                         std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(d.SystemInfo.DateSaved, Engine::Clock::ToFileTime(clock.Now()));
    const Engine::DateTime world = Engine::Clock::FromFileTime(d.World.WorldTime.Value);
    const Engine::DateTime today = clock.Now();
    // The world takes the date of the first start but begins at 12:30:00, whatever the hour; the
    // clock here says 09:15.
    EXPECT_EQ(
        std::tuple(world.Year(), world.Month(), world.Day(), world.Hour(), world.Minute(), world.Second()),
        std::tuple(today.Year(), today.Month(), today.Day(), 12, 30, 0));
    // Nothing was written by the first load, so a second one is a first run again and draws
    // another Guid.
    EXPECT_NE(LoadFresh().SystemInfo.Guid, d.SystemInfo.Guid);
    EXPECT_TRUE(folder.Names().empty()); // loading writes nothing
}

TEST_F(LocalSaveLoadTest, LoadRuleChoosesBetweenMainAndBackup) {
    const struct {
        const char* name;
        GameInfoStateData main;
        GameInfoStateData backup;
        ChosenSave expected;
    } cases[] = {
        {"backup without play time", PlayedRecord(GuidA, 100), PlayedRecord(GuidA, 200, 0), ChosenSave::Main},
        {"main without play time", PlayedRecord(GuidA, 300, 0), PlayedRecord(GuidA, 200), ChosenSave::Backup},
        {"other games", PlayedRecord(GuidA, 100), PlayedRecord(GuidB, 200), ChosenSave::Main},
        {"same game, newer backup", PlayedRecord(GuidA, 100), PlayedRecord(GuidA, 200), ChosenSave::Backup},
        {"same game, same time", PlayedRecord(GuidA, 200), PlayedRecord(GuidA, 200), ChosenSave::Main},
        {"same game, older backup", PlayedRecord(GuidA, 300), PlayedRecord(GuidA, 200), ChosenSave::Main},
    };
    // PlayedRecord takes the Guid, the saved time, the play time and the gems. A side without play
    // time loses even if it is newer, as 300 against 200 shows. Then a backup of another game
    // loses, and only then does the later time win, with a tie going to the main file.
    for (const auto& c : cases) {
        EXPECT_EQ(LocalSaveLoad::Choose(c.main, c.backup), c.expected) << c.name;
        // The same pair goes through real files as well, so the rule and the loading code cannot
        // drift apart. Each round overwrites both files of the round before.
        folder.Write(MainName, Encrypted(c.main));
        folder.Write(BackupName, Encrypted(c.backup));
        const GameInfoStateData loaded = LoadFresh();
        EXPECT_EQ(loaded, c.expected == ChosenSave::Main ? c.main : c.backup) << c.name;
    }
}

TEST_F(LocalSaveLoadTest, ARecordWithUnderTwoSecondsOfPlayStartsANewGame) {
    // The two values stand on either side of the limit: with 1 second the record is dropped for a
    // new game, with 2 it is kept.
    for (std::int64_t playTime : {1, 2}) {
        folder.Write(MainName, Encrypted(PlayedRecord(GuidA, 100, playTime)));
        const GameInfoStateData d = LoadFresh();
        EXPECT_EQ(d.SystemInfo.Guid == GuidA, playTime == 2) << playTime;
        EXPECT_EQ(d.IsNew, playTime == 1);
    }
}

// Encrypts under another password, giving a file that is well formed but cannot be opened with the
// game's own. The guard must put the settings back on return, because the cases after this one
// encrypt under the usual ones.
std::string WithOtherKey(const GameInfoStateData& d) {
    SavingTests::CipherSettingsGuard guard;
    Vorn::Saving::SaveCipherSettings other;
    other.Password = "not-ours";
    AesEncryption::SetSettings(other);
    return Encrypted(d);
}

TEST_F(LocalSaveLoadTest, ABadMainFileIsKeptAsideAndTheBackupLoads) {
    const std::string good = Encrypted(PlayedRecord(GuidA, 500));
    // Well-formed JSON with numbers that do not fit: 1e400 is beyond a double and 99999999999
    // beyond 32 bits.
    std::string hugeNumbers = R"({"SystemInfo":{"TotalPlayTime":1e400,"LastUniqueId":99999999999}})";
    const struct {
        const char* name;
        // Holds raw bytes together with their length. The binary case starts with a zero byte, so
        // it is built with an explicit length of 4; as a plain C string it would be empty.
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"truncated to a whole block", good.substr(0, 44)},
        {"bad base64", "this is not base64 at all!"},
        {"empty", ""},
        {"wrong key", WithOtherKey(PlayedRecord(GuidA, 500))},
        {"good cipher around bad JSON", AesEncryption::Encrypt(std::string(R"({"IsNew":tru)"))},
        {"JSON of the wrong shape", AesEncryption::Encrypt(std::string(R"([{"IsNew":true}])"))},
        {"huge numbers", AesEncryption::Encrypt(hugeNumbers)},
        {"binary garbage", std::string("\x00\xff\x10\x80", 4)},
    };
    // Older than the good main record would have been, 400 against 500. It still has to load,
    // since an unreadable main file takes no part in the comparison.
    const GameInfoStateData backup = PlayedRecord(GuidA, 400, 90, 33);
    for (const auto& c : cases) {
        // A folder of its own for each case keeps the count of files set aside at one.
        TempFolder local;
        local.Write(MainName, c.bytes);
        local.Write(BackupName, Encrypted(backup));
        Engine::Log::Capture log;
        LocalSaveLoad store(local.Path());
        EXPECT_EQ(store.Load(), backup) << c.name;
        EXPECT_TRUE(log.Contains("cannot be read")) << c.name;
        const auto aside = local.Names(MainName + ".unreadable-");
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(aside[0], MainName + ".unreadable-20250304-091500");
        // The copy must match byte for byte, so that a damaged save can still be examined or
        // recovered.
        EXPECT_EQ(local.Read(aside[0]), c.bytes) << c.name;

        // The next save replaces the bad main; the copy stays.
        store.Save(PlayedRecord(GuidA, 600, 95));
        // Read through a new store, to show that the good record is really in the files and not
        // just in memory.
        EXPECT_EQ(LocalSaveLoad(local.Path()).Load(), PlayedRecord(GuidA, 600, 95)) << c.name;
        EXPECT_EQ(local.Read(aside[0]), c.bytes);
    }
}

TEST_F(LocalSaveLoadTest, BothFilesBadStartsANewGameAndKeepsBothAside) {
    folder.Write(MainName, "garbage");
    folder.Write(BackupName, "more garbage");
    EXPECT_TRUE(LoadFresh().IsNew);
    EXPECT_EQ(folder.Names(MainName + ".unreadable-").size(), 1u);
    EXPECT_EQ(folder.Names(BackupName + ".unreadable-").size(), 1u);
    // A second bad load in the same second gets its own copy.
    EXPECT_TRUE(LoadFresh().IsNew);
    // The time in the name counts whole seconds and the clock stands still, so a second copy needs
    // a different name or it would overwrite the first. The bad file was copied and not moved,
    // which is why this load meets it again.
    EXPECT_EQ(folder.Names(MainName + ".unreadable-").size(), 2u);
}

TEST_F(LocalSaveLoadTest, AReadErrorCountsAsUnreadable) {
    std::filesystem::create_directory(folder.File(MainName)); // reading a folder fails with EISDIR
    folder.Write(BackupName, Encrypted(PlayedRecord(GuidA, 400)));
    Engine::Log::Capture log;
    LocalSaveLoad store(folder.Path());
    EXPECT_EQ(store.Load(), PlayedRecord(GuidA, 400));
    EXPECT_TRUE(log.Contains("cannot be read"));
    // The logged reason must be that of the failed read. The check after it makes sure that no
    // unrelated system error has taken its place.
    EXPECT_TRUE(log.Contains("Is a directory"));
    EXPECT_FALSE(log.Contains("ioctl"));
}

// A main file that cannot be used all session: the progress goes to the backup and a spare, the bad
// file is left as it is, it is said once, and the next start loads the newest record.
TEST_F(LocalSaveLoadTest, AMainFileOutOfUseSavesToTheBackupAndASpare) {
    struct Case {
        const char* Name;
        // Puts something that is not a regular file under the main file's name. The pipe is the
        // harder case: a plain open for reading waits until somebody writes, so the store must not
        // hang on it at start.
        std::function<void(const TempFolder&)> Plant;
    };
    const Case cases[] = {
        {"a folder (no write, no copy)",
         [](const TempFolder& f) { std::filesystem::create_directory(f.File(MainName)); }},
        {"unreadable and not copied aside",
         [](const TempFolder& f) { ASSERT_EQ(::mkfifo(f.File(MainName).c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder data;
        c.Plant(data);
        data.Write(BackupName, Encrypted(PlayedRecord(GuidA, 400)));
        Engine::Log::Capture log;
        {
            // Lives in its own block, so the store is finished with its files before the checks
            // below open them.
            LocalSaveLoad store(data.Path());
            EXPECT_EQ(store.Load(), PlayedRecord(GuidA, 400));
            store.Save(PlayedRecord(GuidA, 500, 130));
            // Follows a direct save on purpose: both ways of saving have to fall back to the
            // backup and the spare.
            store.Queue(PlayedRecord(GuidA, 600, 140, 9));
            store.Flush();
            // The save counts as successful although the main file did not take it, because the
            // record did reach the disk.
            ASSERT_TRUE(store.TakeOutcome().value().Ok());
        }
        // Two saves went to the other files, but the message may appear only once per session;
        // otherwise each autosave would repeat it.
        EXPECT_EQ(
            std::count_if(log.Entries().begin(), log.Entries().end(),
                          [](const auto& e) { return e.Message.find("is saved to") != std::string::npos; }),
            1);
        EXPECT_TRUE(log.Contains(data.File("saved.data_spare.vorn")));
        // Looks at the entry itself without opening it or following a link, so the check cannot
        // block on the pipe.
        const std::filesystem::file_status main = std::filesystem::symlink_status(data.File(MainName));
        EXPECT_FALSE(std::filesystem::is_regular_file(main)); // never overwritten
        EXPECT_EQ(LocalSaveLoad(data.Path()).Backup().Load(), PlayedRecord(GuidA, 600, 140, 9));
        EXPECT_EQ(LocalSaveLoad(data.Path()).Spare().Load(), PlayedRecord(GuidA, 600, 140, 9));
        EXPECT_EQ(LocalSaveLoad(data.Path()).Load(), PlayedRecord(GuidA, 600, 140, 9));

        // Once the main file is usable again both files take the save and the stand-in goes.
        std::filesystem::remove(data.File(MainName));
        LocalSaveLoad store(data.Path());
        store.Load();
        store.Save(PlayedRecord(GuidA, 700, 150));
        // A spare left behind would be weighed again at each later start, so it is removed once
        // the main file works again.
        EXPECT_FALSE(data.Exists("saved.data_spare.vorn"));
        EXPECT_EQ(LocalSaveLoad(data.Path()).Load(), PlayedRecord(GuidA, 700, 150));
    }
}

// A newer spare of the same game wins over an older main and backup; another game's spare does not.
TEST_F(LocalSaveLoadTest, TheSpareIsWeighedLikeTheBackup) {
    folder.Write(MainName, Encrypted(PlayedRecord(GuidA, 400)));
    folder.Write(BackupName, Encrypted(PlayedRecord(GuidA, 300)));
    folder.Write("saved.data_spare.vorn", Encrypted(PlayedRecord(GuidA, 500)));
    // All three belong to one game, so the latest of 400, 300 and 500 wins.
    EXPECT_EQ(LoadFresh(), PlayedRecord(GuidA, 500));
    folder.Write("saved.data_spare.vorn", Encrypted(PlayedRecord(GuidB, 900)));
    // The spare is now the newest at 900 but belongs to another game, so it drops out and the main
    // file's 400 wins over the backup's 300.
    EXPECT_EQ(LoadFresh(), PlayedRecord(GuidA, 400));
}

// A full disk (here: the file size limit, which fails the write the same way) leaves no temporary
// file behind, however often the save is tried.
TEST_F(LocalSaveLoadTest, AFailedWriteLeavesNoTemporaryFile) {
    LocalSaveLoad store(folder.Path());
    store.Load();
    GameInfoStateData big = PlayedRecord(GuidA, 400);
    // 200000 characters go well over the 65536 bytes allowed below, so the write fails partway,
    // after a temporary file has been started.
    big.SystemInfo.Guid = std::string(200000, 'g');
    {
        // Holds only within this block, so the checks after it run without the limit.
        FileSizeLimit limit(64 * 1024);
        for (int i = 0; i < 3; ++i) {
            EXPECT_THROW(store.Save(big), std::runtime_error);
        }
    }
    // The text after << is worked out only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(folder.Names().empty()) << folder.Names().front();
}

TEST_F(LocalSaveLoadTest, TemporaryFilesOfInterruptedWritesAreRemoved) {
    // The first three are names of the store's own files followed by .tmp- and two numbers. The
    // others must stay: a real save, a file that is not the store's, and one whose ending is not
    // made of numbers.
    for (const char* name : {"saved.data.vorn.tmp-123-4", "saved.data_backup.vorn.tmp-9-0",
                             "saved.data.vorn.unreadable-20250304-091500.tmp-77-12", "saved.data.vorn",
                             "notes.tmp-1-2", "saved.data.vorn.tmp-x-1"}) {
        folder.Write(name, "x");
    }
    // The result is the number of files removed, which lets the caller report it.
    EXPECT_EQ(LocalSaveLoad(folder.Path()).RemoveStaleTemporaryFiles(), 3u);
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"notes.tmp-1-2", "saved.data.vorn", "saved.data.vorn.tmp-x-1"}));
}

TEST(FileSaveLoad, ANameThatIsNoFileNamesTheRealReason) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("folder"));
    // A pipe without a writer would block a plain open, so the reader has to refuse it by its
    // type.
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {folder.File("folder"), "Is a directory"},
        {folder.File("pipe"), "not a regular file"},
        {"/dev/null", "not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        const std::filesystem::path p(path);
        try {
            // The loader takes the folder and the file name separately, so the path is split here.
            // The message must still give the whole path, as the second check shows.
            Vorn::Saving::FileSaveLoad(p.parent_path().string()).Load(p.filename().string());
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST_F(LocalSaveLoadTest, SaveWritesMainAtomicallyAndKeepsTheBackupOnTheSameGame) {
    LocalSaveLoad store(folder.Path());
    const GameInfoStateData start = store.Load();
    // Takes over the Guid of the starting record, so the save continues that game and the backup
    // may follow it.
    GameInfoStateData first = PlayedRecord(start.SystemInfo.Guid, 1000, 16);
    store.Save(first);
    // Exactly two names also shows that no temporary file is left once a save is done.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{MainName, BackupName}));
    EXPECT_EQ(LoadFresh(), first);

    // Clock turned back: the newer record still wins, because the backup follows the main file.
    GameInfoStateData second = PlayedRecord(start.SystemInfo.Guid, 900, 31, 5);
    // The saved time goes back from 1000 to 900. If the backup kept the record of 1000, the load
    // rule would choose it and the player would lose the later progress.
    store.Save(second);
    EXPECT_EQ(LoadFresh(), second);
    // With the main file damaged only the backup can supply the record, which shows that it
    // received the second save too.
    folder.Write(MainName, "damaged later");
    EXPECT_EQ(LoadFresh(), second);
}

TEST_F(LocalSaveLoadTest, AnotherGamesBackupIsOnlyReplacedByANewerRecord) {
    const GameInfoStateData other = PlayedRecord(GuidB, 5000);
    folder.Write(BackupName, Encrypted(other));
    LocalSaveLoad store(folder.Path());
    store.Save(PlayedRecord(GuidA, 4000));
    // 4000 is older than the other game's 5000, so its backup must stay as it was, byte for byte.
    // At 6000 the new record is the later one and may replace it.
    EXPECT_EQ(folder.Read(BackupName), Encrypted(other));
    store.Save(PlayedRecord(GuidA, 6000));
    EXPECT_EQ(LocalSaveLoad(folder.Path()).Backup().Load(), PlayedRecord(GuidA, 6000));
}

TEST_F(LocalSaveLoadTest, AFailedWriteRaisesAndChangesNothing) {
    TempFolder parent;
    parent.Write("blocked", "a file where the folder should be");
    // The store gets a path where a file stands instead of a folder. Loading still gives a new
    // game, while saving must throw, so that lost progress does not go unnoticed.
    LocalSaveLoad store(parent.File("blocked"));
    EXPECT_TRUE(store.Load().IsNew);
    EXPECT_THROW(store.Save(PlayedRecord(GuidA, 1)), std::runtime_error);
    EXPECT_EQ(parent.Read("blocked"), "a file where the folder should be");
}

TEST(SaveLoadDataConvertor, TextFromElsewhereNeverRaises) {
    using Game::Core::Saving::SaveLoadDataConvertor;
    const GameInfoStateData played = PlayedRecord(GuidA, 10);
    // The second argument says whether the text is encrypted; the next line passes plain JSON with
    // false.
    EXPECT_EQ(SaveLoadDataConvertor::GetData(Encrypted(played), true), played);
    EXPECT_EQ(SaveLoadDataConvertor::GetData(Vorn::Saving::ToJsonText(played), false), played);
    // The last text decrypts and parses well, but one second of play is under the limit of two, so
    // it ends as a new game like the broken ones.
    for (const std::string& bad :
         {std::string("x"), std::string(""), Encrypted(PlayedRecord(GuidA, 10, 1))}) {
        EXPECT_TRUE(SaveLoadDataConvertor::GetData(bad, true).IsNew);
    }
}

TEST_F(LocalSaveLoadTest, AQueuedSaveIsOnDiskAfterFlush) {
    LocalSaveLoad store(folder.Path());
    store.Queue(PlayedRecord(GuidA, 500, 120, 3));
    // Waits until the queued save is written. Before it returns, neither the files nor the outcome
    // can be relied on.
    store.Flush();
    ASSERT_TRUE(folder.Exists(MainName));
    EXPECT_EQ(LocalSaveLoad(folder.Path()).Main().Load().World.Currency.Gems, 3);
    EXPECT_EQ(LocalSaveLoad(folder.Path()).Backup().Load().World.Currency.Gems, 3);
    // Taking the outcome also removes it, so each result is handled once and a caller that polls
    // does not report it again.
    const auto outcome = store.TakeOutcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->Ok());
    EXPECT_FALSE(store.TakeOutcome().has_value()); // read once
}

TEST_F(LocalSaveLoadTest, TwoSavesQueuedQuicklyLeaveTheNewerRecord) {
    LocalSaveLoad store(folder.Path());
    store.Queue(PlayedRecord(GuidA, 500, 120, 1));
    store.Queue(PlayedRecord(GuidA, 600, 130, 2));
    store.Flush();
    // Whether the first record was written or skipped is left open; what counts is that the later
    // one is in both files at the end.
    EXPECT_EQ(LocalSaveLoad(folder.Path()).Main().Load().World.Currency.Gems, 2);
    EXPECT_EQ(LocalSaveLoad(folder.Path()).Backup().Load().World.Currency.Gems, 2);
    EXPECT_EQ(store.Load().World.Currency.Gems, 2);
}

TEST_F(LocalSaveLoadTest, TheStoreWritesItsPendingSaveBeforeItIsGone) {
    {
        LocalSaveLoad store(folder.Path());
        // There is no Flush here on purpose: the end of the block destroys the store, which has to
        // write what is still queued.
        store.Queue(PlayedRecord(GuidA, 700, 120, 4));
    }
    EXPECT_EQ(LocalSaveLoad(folder.Path()).Main().Load().World.Currency.Gems, 4);
}

TEST_F(LocalSaveLoadTest, AFailedQueuedWriteIsReportedToTheCallerAndTheNextOneCanSucceed) {
    folder.Write("blocked", "not a folder");
    // A path below an ordinary file, so the data folder cannot be created and the write must fail.
    const std::string dataFolder = folder.File("blocked") + "/data";
    LocalSaveLoad store(dataFolder);
    Engine::Log::Capture log;
    store.Queue(PlayedRecord(GuidA, 500));
    store.Flush();
    auto outcome = store.TakeOutcome();
    ASSERT_TRUE(outcome.has_value());
    // A queued write cannot throw to the caller, so its failure arrives as an outcome with a text
    // that names the path.
    EXPECT_FALSE(outcome->Ok());
    EXPECT_NE(outcome->Error.find("blocked"), std::string::npos);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u); // the caller decides what to log

    // With the file gone the same store can create both missing folders. An earlier failure must
    // not stop later saves.
    std::filesystem::remove(folder.File("blocked"));
    store.Queue(PlayedRecord(GuidA, 600, 120, 6));
    store.Flush();
    outcome = store.TakeOutcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->Ok());
    EXPECT_EQ(LocalSaveLoad(dataFolder).Main().Load().World.Currency.Gems, 6);
}

TEST_F(LocalSaveLoadTest, AnUnreadableFileFoundByAQueuedSaveIsKeptAsideAndLoggedOnTheCallersThread) {
    folder.Write(MainName, "garbage");
    LocalSaveLoad store(folder.Path());
    Engine::Log::Capture log;
    // The store has not loaded anything, so the bad file is first met by the save itself. It must
    // be copied aside before the new record replaces it.
    store.Queue(PlayedRecord(GuidA, 500, 120, 8));
    store.Flush();
    // Checked right after Flush, by which time the message must have reached the thread that asked
    // for the save.
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_EQ(LocalSaveLoad(folder.Path()).Main().Load().World.Currency.Gems, 8);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        keptAside = keptAside || entry.path().filename().string().rfind(MainName + ".unreadable-", 0) == 0;
    }
    EXPECT_TRUE(keptAside);
}

} // namespace

namespace {

TEST_F(LocalSaveLoadTest, AFileWithABadValueLoadsTheRestAndIsKeptAsItWas) {
    // The backup holds the same text, as it does after a save.
    std::string text = Vorn::Saving::ToJsonText(PlayedRecord(GuidA, 500, 3600, 40));
    // Replaces the nine characters of the key and its value. The text stays valid JSON, and only
    // this one field has the wrong type.
    text.replace(text.find(R"("Gems":40)"), 9, R"("Gems":"forty")");
    const std::string bytes = AesEncryption::Encrypt(text);
    folder.Write(MainName, bytes);
    folder.Write(BackupName, bytes);
    Engine::Log::Capture log;
    LocalSaveLoad store(folder.Path());
    // A single bad field costs only itself: the saved time and the play time are kept, and just
    // the gems fall back to 0.
    EXPECT_EQ(store.Load(), PlayedRecord(GuidA, 500, 3600, 0)); // the game goes on, gems at their default
    EXPECT_TRUE(log.Contains("World.Currency.Gems: expected an integer"));
    for (const std::string& name : {MainName, BackupName}) {
        const auto aside = folder.Names(name + ".unreadable-");
        ASSERT_EQ(aside.size(), 1u) << name;
        EXPECT_EQ(folder.Read(aside[0]), bytes);
    }
    // The next save writes the record whole again; the copies stay. No clean record was there, so the
    // backup keeps its file until the repaired game has ten more minutes of play.
    store.Save(PlayedRecord(GuidA, 600, 3700, 0));
    // Only 100 seconds of play have passed since the repaired record, 3700 against 3600, so the
    // backup must still hold the old bytes.
    EXPECT_EQ(folder.Read(BackupName), bytes);
    // The play time reaches the hold exactly, which is enough for the backup to follow the main
    // file again.
    store.Save(PlayedRecord(GuidA, 700, 3600 + LocalSaveLoad::RepairedBackupHoldSeconds, 0));
    EXPECT_TRUE(log.Contains("the backup follows it again"));
    // Emptied so that the check below sees only what the next load writes, not the complaints from
    // the first one.
    log.Clear();
    EXPECT_EQ(LocalSaveLoad(folder.Path()).Load(),
              PlayedRecord(GuidA, 700, 3600 + LocalSaveLoad::RepairedBackupHoldSeconds, 0));
    EXPECT_FALSE(log.Contains("cannot be read"));
    EXPECT_EQ(folder.Names(MainName + ".unreadable-").size(), 1u);
}

TEST(DataFolderLock, OneHolderAtATimeAndFreeAgainWhenReleased) {
    using Game::Core::Saving::DataFolderLock;
    TempFolder folder;
    DataFolderLock first;
    DataFolderLock second;
    EXPECT_EQ(first.TryAcquire(folder.Path()), DataFolderLock::State::Held);
    // The holder is another object in the same process, so the lock has to work between objects
    // and not only between two running games.
    EXPECT_EQ(second.TryAcquire(folder.Path()), DataFolderLock::State::Busy);
    EXPECT_FALSE(second.IsHeld());
    first.Release();
    EXPECT_EQ(second.TryAcquire(folder.Path()), DataFolderLock::State::Held);
    DataFolderLock nowhere;
    // A missing folder is reported apart from a busy one: here no other holder exists, and the
    // reason names the path.
    EXPECT_EQ(nowhere.TryAcquire(folder.File("missing")), DataFolderLock::State::Unavailable);
    EXPECT_NE(nowhere.Reason().find("missing"), std::string::npos);
}

} // namespace

// The game never writes a record its own reader refuses: the next start would begin a new game.
TEST_F(LocalSaveLoadTest, ARecordTooLargeToReadBackIsNotWritten) {
    LocalSaveLoad store(folder.Path());
    store.Load();
    store.Save(PlayedRecord(GuidA, 400));
    const std::string before = folder.Read(MainName);
    GameInfoStateData huge = PlayedRecord(GuidA, 500);
    // The Guid alone fills the whole limit, so the rest of the record takes the text over it.
    huge.SystemInfo.Guid = std::string(Vorn::Saving::MaxRecordTextBytes, 'g');
    EXPECT_THROW(store.Save(huge), std::runtime_error);
    // The size is checked while the caller is still in Queue, so the error is thrown at once and
    // does not wait for an outcome.
    EXPECT_THROW(store.Queue(huge), std::runtime_error);
    store.Flush();
    EXPECT_EQ(folder.Read(MainName), before);
    // Comparing the backup with the main file's earlier bytes works because a normal save gives
    // both files the same text.
    EXPECT_EQ(folder.Read(BackupName), before);
}
