// The game program fed bad input, case by case: damaged saves beside a good backup and alone, broken
// and missing content and level files, a read-only folder, a data path that is a file, a full disk,
// bad flag values, a second instance. Each case runs the real program headless in a child process
// (long enough to reach the game scene) and must end on its own (no crash, no hang: a watchdog alarm ends a
// hung child), leave a log line that names the fault, and keep the existing save.
#include "saving/Json/SaveJson.h"
#include "saving/SavingTestSupport.h"
#include "saving/Storage/DataFolderLock.h"
#include "saving/Storage/LocalSaveLoad.h"
#include "saving/Storage/SaveTransfer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Game::Core::Data::GameInfoStateData;
using Game::Core::Saving::LocalSaveLoad;

// SIGALRM ends the child after this many seconds, so a hang shows up as a signal in the outcome
// instead of blocking the whole test run.
constexpr unsigned WatchdogSeconds = 240; // far beyond any case's run; only a hang reaches it
// Identifies the planted game. A loaded save with another id would mean the program had started a
// new game in its place.
constexpr const char* Guid = "cafecafe-0000-4000-8000-00000000beef";

// The defaults describe a child that could not be started or waited for. An exit status lies
// between 0 and 255, so -1 matches no expected code and such a run fails its case. A child ended
// by a signal keeps -1 as well.
struct Outcome {
    int ExitCode = -1;
    int Signal = 0; // the signal that ended the child, 0 when it exited
};

// Runs the game program with `args`; its standard error goes to `errorFile`. A positive
// `fileSizeLimit` makes every write past that many bytes fail, as on a full disk.
Outcome RunProgram(const std::vector<std::string>& args, const std::string& errorFile,
                   rlim_t fileSizeLimit = 0, const std::string& inputFile = "",
                   const std::string& outputFile = "/dev/null") {
    // The program path goes first, because it serves both as argv[0] and as the file to execute.
    std::vector<std::string> all{IW_GAME_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, so `all` must be complete before this loop
    // and stay unchanged until exec. Both vectors are built before the fork because allocating
    // memory in the child could deadlock.
    std::vector<char*> argv;
    for (auto& a : all) {
        argv.push_back(a.data());
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only system calls between fork and exec.
        const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Without an input file the child reads end of file at once, instead of sharing the test
        // runner's own standard input.
        const int input = ::open(inputFile.empty() ? "/dev/null" : inputFile.c_str(), O_RDONLY);
        const int output = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(input, 0);
        ::dup2(output, 1);
        ::dup2(err, 2);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::alarm(WatchdogSeconds); // survives exec: a hung child ends by SIGALRM
        // The ignored signal and the limit both survive exec. With the default action, SIGXFSZ
        // would kill the program before it could report the failed write. A limit of 0 leaves the
        // inherited one in place.
        if (fileSizeLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN); // then a write past the limit fails with EFBIG
            // The current limit is read first so that the hard limit is passed back unchanged and
            // only the soft one is lowered.
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Only the parent gets here: the child has either become the game or left with 127, a code
    // that no case expects.
    Outcome outcome;
    int status = 0;
    // This wait has no timeout of its own; the child's alarm is what bounds it.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        return outcome;
    }
    if (WIFEXITED(status)) {
        outcome.ExitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.Signal = WTERMSIG(status);
    }
    return outcome;
}

// A file that is missing or cannot be opened gives an empty string, not an error. The test relies
// on this when it joins logs that a case may never have written.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Cuts a file to its first half, rounded down: 101 bytes become 50. The text is read completely
// before the same path is opened for writing, which empties it.
void Truncate(const fs::path& path) {
    const std::string text = ReadFile(path);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
}

// Changes a JSON file of the content copy in place.
void EditJson(const fs::path& path, const std::function<void(nlohmann::ordered_json&)>& edit) {
    // The ordered type keeps the keys in file order, so the edit is the only change in content.
    // Text that is not JSON throws here and fails the case before the program runs.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(ReadFile(path));
    edit(j);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << j.dump(1);
}

// A save file's text of `record` after `damage` changed its JSON (a value no reader can take).
std::string DamagedSave(const GameInfoStateData& record,
                        const std::function<void(nlohmann::ordered_json&)>& damage) {
    // The damage is done on the JSON because the typed record could not hold it, for example a
    // string where a number belongs.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(Vorn::Saving::ToJsonText(record));
    damage(j);
    // The damaged text is encrypted again like a whole save, so that the reader gets as far as the
    // single bad values and does not reject the entire file.
    return Vorn::Saving::AesEncryption::Encrypt(j.dump());
}

// The planted game, saved later and with more play, with the dining room's level and the money
// unreadable: a repair would lose both.
std::string LaterRepairableSave(const GameInfoStateData& planted) {
    // The later date and the longer play time make this record the preferred one by age. A case
    // that still expects the older save thereby shows that a clean reading counts for more than a
    // recent one.
    GameInfoStateData later = planted;
    later.SystemInfo.DateSaved += 1000000000;
    later.SystemInfo.TotalPlayTime += 100;
    return DamagedSave(later, [](nlohmann::ordered_json& j) {
        j["World"]["Currency"]["Money"]["Mantissa"] = "NaN";
        j["World"]["Business"]["Rooms"]["Content"][0]["Improvement"]["Level"] = "one";
    });
}

// One case's folders: the data folder with a good save of a played game, and a copy of the content.
struct CaseFolders {
    // Must stay the first member: Data and Content are initialised from it in order of
    // declaration. It is also destroyed last, after the lock held inside the data folder.
    SavingTests::TempFolder Root;
    fs::path Data = fs::path(Root.Path()) / "data";
    fs::path Content = fs::path(Root.Path()) / "content";
    // Read back right after planting. A case may put other bytes here when its check compares a
    // file with something else, as EveryFileNeedsRepair does.
    std::string GoodSave; // the bytes of the planted save
    GameInfoStateData Planted;
    std::string Input; // what the program reads on standard input (none when empty)
    // When not empty, these replace the default arguments completely, so a case that sets them
    // must name the data folder itself. Play supplies the usual start of such a list.
    std::vector<std::string> ExtraArgs;
    // In bytes for each file the program writes; 0 means no limit.
    rlim_t FileSizeLimit = 0;
    Game::Core::Saving::DataFolderLock HeldLock; // held by the case: another game runs

    fs::path Main() const { return Data / LocalSaveLoad::FileName; }
    fs::path Backup() const { return Data / LocalSaveLoad::BackupFileName; }
};

// One row of the table below. Prepare runs once the good save and the content copy are in place,
// and does the damage. The remaining fields say what the run must leave behind.
struct Case {
    const char* Name;
    std::function<void(CaseFolders&)> Prepare;
    int ExitCode;         // what the program must exit with
    const char* LogLine;  // in the log file or on standard error
    bool SaveKept = true; // the planted game still loads, no older than planted
    // When set, no file with ".tmp-" in its name may remain in the data folder after the run.
    bool NoTempFiles = false;
    std::function<void(const CaseFolders&, const GameInfoStateData&)> Check = {}; // with the loaded save
    bool OnceOnConsole = false; // LogLine reaches standard error once, not once per reading of the folder
};
// GoogleTest finds this by argument type and prints the case name in failures, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.Name;
}

class BadInput : public testing::TestWithParam<Case> {};

// Plants a good save, lets the case spoil something, runs the program to its end and then examines
// the outcome in turn: signal, exit code, log text, sanitizer reports, the save and leftover
// files.
TEST_P(BadInput, NoCrashNoHangALogLineAndTheSaveKept) {
    const Case& c = GetParam();
    CaseFolders setup;
    fs::create_directories(setup.Data);
    // The program gets a copy, so that cases can edit or delete content without touching the
    // source tree.
    fs::copy(IW_SOURCE_CONTENT_DIR, setup.Content, fs::copy_options::recursive);
    // The 40 is the gem count that the checks look for after the run.
    GameInfoStateData played = SavingTests::PlayedRecord(Guid, 133000000000000000, 600, 40);
    // This room is the mark of progress: the test later searches the loaded save for room 102 at
    // level 1.
    Game::Core::World::Rooms::Data::RoomStateData dining;
    dining.Id = 102;
    dining.Improvement = {102, 1}; // bought
    played.World.Business.Rooms.Content.push_back(dining);
    played.World.Missions.GeneralMissions.Groups.push_back({1, 3, {3, 0.0}}); // group 1 at mission 3
    played.World.Currency.Money = {5.0, 6};                                   // 5,000,000
    setup.Planted = played;
    // The cases with a good backup rely on this one call to have written the main save and the
    // backup.
    LocalSaveLoad(setup.Data.string()).Save(played);
    // Must come before Prepare, which may damage the file.
    setup.GoodSave = ReadFile(setup.Main());
    c.Prepare(setup);
    // GTEST_SKIP inside Prepare only returns from that lambda, so the test body has to stop here
    // by itself.
    if (IsSkipped()) {
        return;
    }

    // The default run ends by itself after 150 frames.
    std::vector<std::string> args{"--headless",          "--frames",          "150",
                                  "--data-dir",          setup.Data.string(), "--content",
                                  setup.Content.string()};
    if (!setup.ExtraArgs.empty()) {
        args = setup.ExtraArgs;
    }
    // Both output files lie beside the data folder, not in it, so they can be written even when
    // the case makes that folder read-only.
    const std::string errors = setup.Root.File("stderr.txt");
    const std::string output = setup.Root.File("stdout.txt");
    std::string input;
    // Without input text the path stays empty and RunProgram connects /dev/null.
    if (!setup.Input.empty()) {
        input = setup.Root.File("stdin.txt");
        std::ofstream(input, std::ios::binary) << setup.Input;
    }
    const Outcome outcome = RunProgram(args, errors, setup.FileSizeLimit, input, output);
    // The lock has to be held for the child's whole life, so it is released only after RunProgram
    // has waited for the end.
    setup.HeldLock.Release();
    // A run stopped by the watchdog shows up here as SIGALRM. The test stops at this point because
    // the other results of a broken-off run say little.
    ASSERT_EQ(outcome.Signal, 0) << "the program crashed or hung (signal " << outcome.Signal << ")";
    EXPECT_EQ(outcome.ExitCode, c.ExitCode);

    // The three texts are joined because the place of the message depends on the fault: a refusal
    // to start may reach only the console, and step mode answers on standard output.
    const std::string log = ReadFile(setup.Data / "idle-warden.log") + ReadFile(errors) + ReadFile(output);
    EXPECT_NE(log.find(c.LogLine), std::string::npos) << "no line with \"" << c.LogLine << "\" in:\n" << log;
    if (c.OnceOnConsole) {
        // Only standard error is searched, since the log file may rightly hold the same line
        // again. If the text is absent, `first + 1` wraps from npos to 0 and the second search
        // finds nothing either.
        const std::string console = ReadFile(errors);
        const auto first = console.find(c.LogLine);
        EXPECT_EQ(console.find(c.LogLine, first + 1), std::string::npos) << "said twice:\n" << console;
    }
    // These two texts mark sanitizer reports. The undefined behaviour sanitizer by default prints
    // "runtime error" and lets the program go on, so the exit code alone would not show it.
    EXPECT_EQ(log.find("AddressSanitizer"), std::string::npos) << log;
    EXPECT_EQ(log.find("runtime error"), std::string::npos) << log;

    if (c.SaveKept) {
        // ReadOnlyDataFolder takes away the owner's write permission. It is added back here before
        // the folder is used again.
        fs::permissions(setup.Data, fs::perms::owner_all, fs::perm_options::add);
        GameInfoStateData loaded;
        // PeekSave returns the error text, so an empty string means that the save was read.
        ASSERT_EQ(Game::Core::Saving::PeekSave(setup.Data.string(), loaded), "");
        EXPECT_EQ(loaded.SystemInfo.Guid, Guid);
        // Not an exact match, because the run may have played on and saved: 600 planted may have
        // become more, but less would mean an older save.
        EXPECT_GE(loaded.SystemInfo.TotalPlayTime, played.SystemInfo.TotalPlayTime);
        EXPECT_EQ(loaded.World.Currency.Gems, 40);
        // The room is searched for by its id, so its position in the list does not matter.
        bool diningKept = false;
        for (const auto& room : loaded.World.Business.Rooms.Content) {
            diningKept = diningKept || (room.Id == 102 && room.Improvement.Level == 1);
        }
        EXPECT_TRUE(diningKept) << "the dining room's progress was lost";
        if (c.Check) {
            c.Check(setup, loaded);
        }
    } else if (c.Check) {
        // No save is loaded for these cases, so the check gets an empty record and must judge by
        // the folders alone.
        c.Check(setup, GameInfoStateData{});
    }
    // The folder test comes first because the iterator throws on a path that is not a directory.
    if (c.NoTempFiles && fs::is_directory(setup.Data)) {
        for (const auto& entry : fs::directory_iterator(setup.Data)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
        }
    }
}

// Gives the arguments common to most runs, without anything that ends the run. The caller adds
// that in `more`: a frame count, a number of seconds or a script.
std::vector<std::string> Play(const CaseFolders& s, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--headless", "--data-dir", s.Data.string(), "--content",
                                  s.Content.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Exit codes in the rows: 0 when the program copes and goes on, 1 when it refuses to start or a
// requested dump or import fails, 2 for a bad flag or an unusable script, 3 for a script command
// that fails while running. Each name becomes part of a test name, so it must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Program, BadInput,
    testing::Values(
        Case{"MainNeedingRepairBesideAGoodBackup",
             [](CaseFolders& s) {
                 // Only the main file is replaced. The backup still holds the older, clean record,
                 // and that one has to win.
                 std::ofstream(s.Main(), std::ios::binary | std::ios::trunc)
                     << LaterRepairableSave(s.Planted);
             },
             0, "the record that reads cleanly is loaded", true, false,
             [](const CaseFolders&, const GameInfoStateData& loaded) {
                 // The planted amount is 5,000,000; the lower bound leaves room for whatever the
                 // short run spends.
                 EXPECT_GE(loaded.World.Currency.Money.ToDouble(), 4e6) << "the money took its default";
             }},
        Case{"EveryFileNeedsRepair",
             [](CaseFolders& s) {
                 // Both files get the same damaged bytes, so there is no clean record to fall back
                 // on and the program must repair one.
                 const std::string damaged = LaterRepairableSave(s.Planted);
                 std::ofstream(s.Main(), std::ios::binary | std::ios::trunc) << damaged;
                 std::ofstream(s.Backup(), std::ios::binary | std::ios::trunc) << damaged;
                 // The check compares the backup with these bytes after the run, to prove that the
                 // repaired record was not written over it.
                 s.GoodSave = damaged;
             },
             0, "the backup is not replaced", false, false,
             [](const CaseFolders& s, const GameInfoStateData&) {
                 EXPECT_EQ(ReadFile(s.Backup()), s.GoodSave)
                     << "the backup followed a repaired record at once";
             }},
        Case{"KeptAsideFileImported",
             [](CaseFolders& s) {
                 // With more play time than the planted save, the imported record also meets the
                 // test's demand that play time must not shrink.
                 GameInfoStateData later = s.Planted;
                 later.SystemInfo.TotalPlayTime += 100;
                 std::ofstream(s.Root.File("kept.vorn"), std::ios::binary)
                     << DamagedSave(later, [](nlohmann::ordered_json& j) {
                            j["World"]["Currency"]["Money"]["Mantissa"] = "NaN";
                        });
                 // The import runs as a command and ends by itself, so it needs neither content
                 // nor a frame count.
                 s.ExtraArgs = {"import-save", s.Root.File("kept.vorn"), "--kept-aside", "--data-dir",
                                s.Data.string()};
             },
             0, "World.Currency.Money.Mantissa"},
        Case{"RoomWithAMillionServicePoints",
             [](CaseFolders& s) {
                 // The file stays valid JSON and only the count is absurd. The program has to
                 // report it and still finish its 150 frames.
                 EditJson(s.Content / "Game/Rooms/102.json",
                          [](auto& j) { j["ServicePlaces"][0]["PointsCount"] = 1000000; });
             },
             0, "Game/Rooms/102: ServicePlaces[0].PointsCount is more than"},
        Case{"MissionFileMissing", [](CaseFolders& s) { fs::remove(s.Content / "Data/Missions/1/03.json"); },
             0, "Data/Missions/1: Id jumps from 2 to 4", true, false,
             [](const CaseFolders&, const GameInfoStateData& loaded) {
                 // Stops the check before the list is indexed, which would be undefined on an
                 // empty one.
                 ASSERT_FALSE(loaded.World.Missions.GeneralMissions.Groups.empty());
                 // The ids now go from 2 to 4 and the planted game stands at 3. It must wait there
                 // and not slide on to 4.
                 EXPECT_EQ(loaded.World.Missions.GeneralMissions.Groups[0].MissionId, 3)
                     << "group 1 moved on past the missing mission";
             }},
        Case{"RoomFileMissingKeepsMissions",
             [](CaseFolders& s) { fs::remove(s.Content / "Game/Rooms/102.json"); }, 0,
             "saved items they would name are kept", true, false,
             [](const CaseFolders&, const GameInfoStateData& loaded) {
                 // The missing file is that of a room, so the mission progress has to come through
                 // untouched.
                 ASSERT_FALSE(loaded.World.Missions.GeneralMissions.Groups.empty());
                 EXPECT_EQ(loaded.World.Missions.GeneralMissions.Groups[0].MissionId, 3);
             }},
        Case{"StepModeCommandOfInvalidUtf8",
             [](CaseFolders& s) {
                 // The bytes FF and FE never occur in valid UTF-8. The answer to that command must
                 // still come out as JSON, and the exit code 0 shows that step mode lives on to
                 // the quit command after a failed one.
                 s.Input = "wait 1\nclick \xff\xfe\nquit\n";
                 s.ExtraArgs = Play(s, {"--script", "-"});
             },
             0, "\"ok\":false"},
        Case{"UiDumpOverTheMainSave",
             [](CaseFolders& s) {
                 // The dump is aimed at the save itself. After the refusal the common checks load
                 // the save to see that it survived.
                 s.ExtraArgs = Play(s, {"--frames", "150", "--dump-ui", s.Main().string()});
             },
             1, "will not write over the save file"},
        Case{"ScriptScreenshotOverTheLockFile",
             [](CaseFolders& s) {
                 // The lock file is protected like the saves. Unlike step mode, a script read from
                 // a file ends with code 3 when a command is refused.
                 std::ofstream(s.Root.File("shot.txt"))
                     << "wait 1\nscreenshot " << (s.Data / "idle-warden.lock").string() << "\n";
                 s.ExtraArgs = Play(s, {"--script", s.Root.File("shot.txt")});
             },
             3, "will not write over the save file"},
        Case{"ScriptDumpOverTheBackup",
             [](CaseFolders& s) {
                 // Aims one dump at the backup and another at the main save, so neither file may
                 // be lost whichever command is reached.
                 std::ofstream(s.Root.File("dump.txt")) << "wait 1\ndump-state " << s.Backup().string()
                                                        << "\ndump-ui " << s.Main().string() << "\n";
                 s.ExtraArgs = Play(s, {"--script", s.Root.File("dump.txt")});
             },
             3, "will not write over the save file"},
        Case{"NegativeRoomOpenPrice",
             [](CaseFolders& s) {
                 // The price is a proper number with the wrong sign, so only a check of its range
                 // can catch it.
                 EditJson(s.Content / "Game/Rooms/103.json", [](auto& j) { j["OpenPrice"] = -1e6; });
             },
             0, "Game/Rooms/103: OpenPrice is negative; 0 is used"},
        Case{"RequiredRoomsInARing",
             [](CaseFolders& s) {
                 // It takes both edits to close the ring: 103 requires 104 and 104 requires 103,
                 // so neither room could ever be opened first.
                 EditJson(s.Content / "Game/Rooms/103.json", [](auto& j) { j["RequiredRoomId"] = 104; });
                 EditJson(s.Content / "Game/Rooms/104.json", [](auto& j) { j["RequiredRoomId"] = 103; });
             },
             0, "Game/Rooms/103: RequiredRoomId 104 closes a cycle (103 -> 104 -> 103)"},
        Case{"ReleaseIntervalOfZero",
             [](CaseFolders& s) {
                 // Zero is the edge value here, the largest number that is not positive.
                 EditJson(s.Content / "Game/Schedule/ScheduleConfig.json",
                          [](auto& j) { j["PrisonersRelease"]["ReleaseInterval"] = 0; });
             },
             0, "PrisonersRelease.ReleaseInterval is not a positive number of minutes"},
        Case{"LevelFloorIsAString",
             [](CaseFolders& s) {
                 // The type of the whole list is wrong, not that of one piece in it.
                 EditJson(s.Content / "Levels/Prison.json", [](auto& j) { j["Floor"] = "floor"; });
             },
             0, "Floor is not a list of floor pieces"},
        Case{"LevelRectOfOneNumber",
             [](CaseFolders& s) {
                 // The message names the room by its id 102, not by its index 1 in the list.
                 EditJson(s.Content / "Levels/Prison.json", [](auto& j) { j["Rooms"][1]["Rect"] = {3}; });
             },
             0, "The room 102.Rect is not four numbers"},
        Case{"LevelFloorPieceOfNoArea",
             [](CaseFolders& s) {
                 EditJson(s.Content / "Levels/Prison.json", [](auto& j) {
                     // Taken as the corners (1, 1) and (1, 5), the piece is 4 long and 0 wide:
                     // four valid numbers without any area.
                     j["Floor"][1]["Rect"] = {1, 1, 1, 5};
                 });
             },
             0, "covers no area"},
        Case{"LevelCoordinateFarAway",
             [](CaseFolders& s) {
                 // A finite number that parses without trouble, so only the comparison with the
                 // 20000 m limit can refuse it.
                 EditJson(s.Content / "Levels/Prison.json",
                          [](auto& j) { j["Floor"][1]["Rect"][0] = -1e30; });
             },
             0, "lie beyond 20000 m of the origin"},
        Case{"ScriptIsEndless",
             [](CaseFolders& s) {
                 // This device never reaches end of file and reports no useful size, so the limit
                 // has to be applied while reading.
                 s.ExtraArgs = Play(s, {"--script", "/dev/zero"});
             },
             2, "is larger than 16 MB"},
        Case{"ScriptIsAFolder",
             [](CaseFolders& s) {
                 // On Linux a folder can be opened for reading and fails only at the read, so the
                 // program needs its own message for it.
                 s.ExtraArgs = Play(s, {"--script", s.Root.Path()});
             },
             2, "is a folder, not a file"},
        Case{"ScriptWaitsTooLong",
             [](CaseFolders& s) {
                 // The bad wait stands on the second line, hence "long.txt:2" in the message. 1e9
                 // seconds is a hundred times the allowed 10000000.
                 std::ofstream(s.Root.File("long.txt")) << "wait 1\nwait 1e9\n";
                 s.ExtraArgs = Play(s, {"--script", s.Root.File("long.txt")});
             },
             2, "long.txt:2: '1e9' is more than the 10000000 seconds a wait may last"},
        Case{"ScriptCommandOfAMegabyte",
             [](CaseFolders& s) {
                 // The message may show only the start of the command, followed by its length of
                 // 60000 bytes.
                 std::ofstream(s.Root.File("huge.txt")) << std::string(60000, 'x') << "\n";
                 s.ExtraArgs = Play(s, {"--script", s.Root.File("huge.txt")});
             },
             2, "xxx...' (60000 bytes)", true, false,
             [](const CaseFolders& s, const GameInfoStateData&) {
                 EXPECT_LT(ReadFile(s.Root.File("stderr.txt")).size(), 2000u)
                     << "the command was echoed whole";
             }},
        Case{"StateDumpToAFullDevice",
             [](CaseFolders& s) {
                 // Every write to this Linux device fails with "No space left on device", which
                 // gives a full disk without filling one.
                 if (!fs::exists("/dev/full")) {
                     GTEST_SKIP() << "no /dev/full here";
                 }
                 s.ExtraArgs = Play(s, {"--frames", "150", "--dump-state", "/dev/full"});
             },
             1, "No space left on device", true, false,
             [](const CaseFolders&, const GameInfoStateData&) {
                 // Writing a temporary file and renaming it over the target would put a plain file
                 // in place of the device.
                 EXPECT_TRUE(fs::is_character_file("/dev/full")) << "the device node was replaced";
             }},
        Case{"UiDumpToAFullDevice",
             [](CaseFolders& s) {
                 if (!fs::exists("/dev/full")) {
                     GTEST_SKIP() << "no /dev/full here";
                 }
                 s.ExtraArgs = Play(s, {"--frames", "150", "--dump-ui", "/dev/full"});
             },
             1, "No space left on device"},
        Case{"StateDumpThroughALink",
             [](CaseFolders& s) {
                 // The old text lets the check tell whether the dump arrived in the target of the
                 // link.
                 std::ofstream(s.Root.File("target.json")) << "old";
                 fs::create_symlink(s.Root.File("target.json"), s.Root.File("link.json"));
                 s.ExtraArgs = Play(s, {"--frames", "150", "--dump-state", s.Root.File("link.json")});
             },
             0, "", true, false,
             [](const CaseFolders& s, const GameInfoStateData&) {
                 // A rename onto the link's path would replace the link and leave the target with
                 // its old text.
                 EXPECT_TRUE(fs::is_symlink(s.Root.File("link.json"))) << "the link became a file";
                 EXPECT_NE(ReadFile(s.Root.File("target.json")).find("\"Scene\""), std::string::npos);
             }},
        Case{"MissionTextWithAnOversizedMarker",
             [](CaseFolders& s) {
                 EditJson(s.Content / "Localization/English.json", [](auto& j) {
                     // A std::function because the lambda calls itself by name. It captures
                     // `visit` by reference, which holds since it is used only inside this edit.
                     std::function<void(nlohmann::ordered_json&)> visit = [&](nlohmann::ordered_json& n) {
                         // rfind with position 0 tests for a prefix: only keys that begin with
                         // "mission." are changed.
                         if (n.is_object() && n.contains("Key") && n["Key"].is_string() &&
                             n["Key"].template get<std::string>().rfind("mission.", 0) == 0) {
                             // The number is beyond the largest 64-bit value, about 1.8e19, so
                             // std::stoul would throw std::out_of_range on it.
                             n["Value"] = "Build the {99999999999999999999999}";
                         }
                         for (auto& child : n) {
                             if (child.is_structured()) {
                                 visit(child);
                             }
                         }
                     };
                     visit(j);
                 });
             },
             0, "", true, false,
             [](const CaseFolders& s, const GameInfoStateData&) {
                 // The text of that exception names the function, so its absence from the log
                 // shows that the marker did not end in a caught exception.
                 const std::string log = ReadFile(s.Data / "idle-warden.log");
                 EXPECT_EQ(log.find("stoul"), std::string::npos) << log; // the marker threw
             }},
        Case{"ImportWithADuplicateKey",
             [](CaseFolders& s) {
                 // The duplicate is made in the text, because a parsed JSON object holds each key
                 // only once.
                 std::string text = Vorn::Saving::ToJsonText(s.Planted);
                 // Replaces the 9 characters of "Gems":40 by two entries for the same key. Should
                 // the text ever be written differently, find returns npos and replace throws, so
                 // the case cannot pass unnoticed.
                 text.replace(text.find("\"Gems\":40"), 9, "\"Gems\":1,\"Gems\":40");
                 std::ofstream(s.Root.File("twice.json")) << text;
                 s.ExtraArgs = {"import-save", s.Root.File("twice.json"), "--data-dir", s.Data.string()};
             },
             1, "World.Currency.Gems: is given twice"},
        Case{"HugePrisonerCounts",
             [](CaseFolders& s) {
                 // The largest 32-bit signed value, so that adding even one visitor to it would
                 // overflow.
                 s.Planted.World.Business.Prison.AdmissionVisitorCount = 2147483647;
                 // Saved in the regular way: the file is sound and only the count in it is out of
                 // proportion.
                 LocalSaveLoad(s.Data.string()).Save(s.Planted);
             },
             0, "more than its 24 places"},
        Case{"MainDamagedBesideAGoodBackup",
             [](CaseFolders& s) { std::ofstream(s.Main()) << "not a save at all"; }, 0, "cannot be read"},
        Case{"MainTruncatedBesideAGoodBackup", [](CaseFolders& s) { Truncate(s.Main()); }, 0,
             "cannot be read"},
        Case{"MainDamagedAlone",
             [](CaseFolders& s) {
                 // With the main save cut in half and the backup gone, nothing can be loaded. The
                 // planted game is therefore not expected back, only the message that the damaged
                 // file was kept.
                 Truncate(s.Main());
                 fs::remove(s.Backup());
             },
             0, "Kept the unreadable save file as", false},
        Case{"BackupDamagedBesideAGoodMain", [](CaseFolders& s) { Truncate(s.Backup()); }, 0,
             "cannot be read"},
        Case{"MainIsAFolder",
             [](CaseFolders& s) {
                 // The file has to go first, since a folder cannot be created over it. Afterwards
                 // no rename can put a save file at this path, because a file cannot replace a
                 // directory.
                 fs::remove(s.Main());
                 fs::create_directory(s.Main());
             },
             0, "is saved to"},
        Case{"RoomFileTruncated",
             [](CaseFolders& s) { Truncate(s.Content / "Game/Rooms/102.json"); },
             0,
             "Game/Rooms/102: the asset is not a JSON record",
             true,
             false,
             {},
             true},
        Case{"RoomFileMissing", [](CaseFolders& s) { fs::remove(s.Content / "Game/Rooms/102.json"); }, 0,
             "saved items they would name are kept"},
        Case{"PrisonConfigTruncated",
             [](CaseFolders& s) { Truncate(s.Content / "Game/Prison/PrisonConfig.json"); }, 0,
             "Game/Prison/PrisonConfig: the asset is not a JSON record"},
        Case{"LevelFileTruncated", [](CaseFolders& s) { Truncate(s.Content / "Levels/Prison.json"); }, 0,
             "is not valid JSON"},
        Case{"LevelFileMissing", [](CaseFolders& s) { fs::remove(s.Content / "Levels/Prison.json"); }, 1,
             "lacks the game's core assets (Levels/Prison)"},
        Case{"ContentFolderMissing", [](CaseFolders& s) { fs::remove_all(s.Content); }, 1,
             "does not exist; the game is not started"},
        Case{"EmptyContentFolder",
             [](CaseFolders& s) {
                 // Differs from ContentFolderMissing in that the path exists, so the program must
                 // notice the absent core assets themselves.
                 fs::remove_all(s.Content);
                 fs::create_directory(s.Content);
             },
             1, "lacks the game's core assets"},
        Case{"ReadOnlyDataFolder",
             [](CaseFolders& s) {
                 // Permission bits do not hold root back, so the fault cannot be staged for that
                 // user.
                 if (::geteuid() == 0) {
                     GTEST_SKIP() << "root writes into a read-only folder anyway; the write failures are "
                                     "covered by the full disk and the folder cases";
                 }
                 // Replaces the permissions by read and search: the files inside can still be
                 // found and read, but none can be created.
                 fs::permissions(s.Data, fs::perms::owner_read | fs::perms::owner_exec);
             },
             1, "cannot be written"},
        Case{"DataPathIsAFile",
             [](CaseFolders& s) {
                 // The plain file is passed as the data folder, while the planted save stays in
                 // the case's own folder.
                 std::ofstream(s.Root.File("plain-file")) << "a file";
                 s.ExtraArgs = {
                     "--headless", "--frames",        "150", "--data-dir", s.Root.File("plain-file"),
                     "--content",  s.Content.string()};
             },
             1, "cannot be written"},
        Case{"FullDisk",
             [](CaseFolders& s) {
                 // The limit of 16384 bytes counts for each file separately, so short files such
                 // as the log can still be written while the save fails partway.
                 s.FileSizeLimit = 16 * 1024;                // the game's save is larger
                 s.ExtraArgs = Play(s, {"--seconds", "16"}); // one autosave and the quit save
             },
             0, "could not be saved", true, true},
        Case{"BadFlagValue",
             [](CaseFolders& s) {
                 // Number parsers commonly accept "nan", and every comparison with it is false, so
                 // a simple range check can let it through.
                 s.ExtraArgs = Play(s, {"--seconds", "nan"});
             },
             2, "--seconds must be"},
        Case{"SecondInstance",
             [](CaseFolders& s) {
                 // The test process itself plays the first game. The lock lives in CaseFolders, so
                 // it outlasts this lambda and is still held when the child starts.
                 ASSERT_EQ(s.HeldLock.TryAcquire(s.Data.string()),
                           Game::Core::Saving::DataFolderLock::State::Held);
                 s.ExtraArgs = Play(s, {"--frames", "150"});
             },
             1, "already running"},
        Case{"ImportWhileTheGameRuns",
             [](CaseFolders& s) {
                 ASSERT_EQ(s.HeldLock.TryAcquire(s.Data.string()),
                           Game::Core::Saving::DataFolderLock::State::Held);
                 // The content hardly matters, since the import has to be refused for the lock.
                 std::ofstream(s.Root.File("import.json")) << "{}";
                 s.ExtraArgs = {"import-save", s.Root.File("import.json"), "--data-dir", s.Data.string()};
             },
             1, "close it first"},
        Case{"ImportOfAFolder",
             [](CaseFolders& s) {
                 s.ExtraArgs = {"import-save", s.Root.Path(), "--data-dir", s.Data.string()};
             },
             1, "Is a directory"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// Step mode waits on standard input between commands; a SIGTERM then saves and quits at once.
TEST(StepMode, ASigtermWhileWaitingForACommandSavesAndQuits) {
    // Speaks to the game over two pipes: sends one command, waits for the answer, sends SIGTERM
    // while the game waits for the next command and then compares the saved play time with the
    // planted one.
    SavingTests::TempFolder root;
    const fs::path data = fs::path(root.Path()) / "data";
    fs::create_directories(data);
    const GameInfoStateData played = SavingTests::PlayedRecord(Guid, 133000000000000000, 600, 40);
    LocalSaveLoad(data.string()).Save(played);
    // In each pair index 0 is the reading end and index 1 the writing end. The child reads from
    // toChild and writes to fromChild.
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    std::vector<std::string> all{IW_GAME_PROGRAM, "--headless", "--data-dir", data.string(), "--script", "-"};
    std::vector<char*> argv;
    for (auto& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const std::string errors = root.File("stderr.txt");
    const pid_t pid = ::fork();
    // The child closes the parent's ends. If it kept toChild[1], it would hold its own input open
    // and never see end of file there.
    if (pid == 0) {
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(toChild[0], 0);
        ::dup2(fromChild[1], 1);
        ::dup2(err, 2);
        ::close(toChild[1]);
        ::close(fromChild[0]);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::alarm(WatchdogSeconds);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // Since the parent has closed its copy of fromChild[1], the loop below sees end of file if the
    // child dies. The three seconds give the game some play to save.
    const std::string command = "wait 3\n";
    ASSERT_EQ(::write(toChild[1], command.data(), command.size()), static_cast<ssize_t>(command.size()));
    // The answer means the game waits on its input again (the pipe stays open).
    std::string answer;
    // Reads one byte at a time up to the newline, so it never waits for more output than the one
    // answer. If the child ends early the answer stays incomplete and the comparison fails.
    char c = 0;
    while (::read(fromChild[0], &c, 1) == 1 && c != '\n') {
        answer.push_back(c);
    }
    EXPECT_EQ(answer, "{\"ok\":true}");
    ::kill(pid, SIGTERM);
    int status = 0;
    // The writing end toChild[1] is closed only after this wait, so it is the signal that ends the
    // game and not the end of its input.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(toChild[1]);
    ::close(fromChild[0]);
    // A SIGTERM that the program did not handle would appear here as an end by signal.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0)
                                   << "\n"
                                   << ReadFile(errors);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    GameInfoStateData loaded;
    ASSERT_EQ(Game::Core::Saving::PeekSave(data.string(), loaded), "");
    // Strictly greater than the planted value: an equal one would mean that the old save was still
    // there and the played seconds were lost.
    EXPECT_GT(loaded.SystemInfo.TotalPlayTime, played.SystemInfo.TotalPlayTime) << "the play was not saved";
}

} // namespace
