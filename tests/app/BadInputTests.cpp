// The game program fed bad input, case by case: damaged saves beside a good backup and alone, broken
// and missing content and level files, a read-only folder, a data path that is a file, a full disk,
// bad flag values, a second instance. Each case runs the real program headless in a child process
// (long enough to reach the game scene) and must end on its own (no crash, no hang: a watchdog alarm ends a
// hung child), leave a log line that names the fault, and keep the existing save.
#include "saving/SavingTestSupport.h"
#include "saving/Storage/DataFolderLock.h"
#include "saving/Storage/LocalSaveLoad.h"
#include "saving/Storage/SaveTransfer.h"

#include <gtest/gtest.h>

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

constexpr unsigned WatchdogSeconds = 240; // far beyond any case's run; only a hang reaches it
constexpr const char* Guid = "cafecafe-0000-4000-8000-00000000beef";

struct Outcome {
    int ExitCode = -1;
    int Signal = 0; // the signal that ended the child, 0 when it exited
};

// Runs the game program with `args`; its standard error goes to `errorFile`. A positive
// `fileSizeLimit` makes every write past that many bytes fail, as on a full disk.
Outcome RunProgram(const std::vector<std::string>& args, const std::string& errorFile,
                   rlim_t fileSizeLimit = 0) {
    std::vector<std::string> all{IW_GAME_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only system calls between fork and exec.
        const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(err, 2);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::alarm(WatchdogSeconds); // survives exec: a hung child ends by SIGALRM
        if (fileSizeLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN); // then a write past the limit fails with EFBIG
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Outcome outcome;
    int status = 0;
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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Truncate(const fs::path& path) {
    const std::string text = ReadFile(path);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
}

// One case's folders: the data folder with a good save of a played game, and a copy of the content.
struct CaseFolders {
    SavingTests::TempFolder Root;
    fs::path Data = fs::path(Root.Path()) / "data";
    fs::path Content = fs::path(Root.Path()) / "content";
    std::string GoodSave; // the bytes of the planted save
    std::vector<std::string> ExtraArgs;
    rlim_t FileSizeLimit = 0;
    Game::Core::Saving::DataFolderLock HeldLock; // held by the case: another game runs

    fs::path Main() const { return Data / LocalSaveLoad::FileName; }
    fs::path Backup() const { return Data / LocalSaveLoad::BackupFileName; }
};

struct Case {
    const char* Name;
    std::function<void(CaseFolders&)> Prepare;
    int ExitCode;         // what the program must exit with
    const char* LogLine;  // in the log file or on standard error
    bool SaveKept = true; // the planted game still loads, no older than planted
    bool NoTempFiles = false;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.Name;
}

class BadInput : public testing::TestWithParam<Case> {};

TEST_P(BadInput, NoCrashNoHangALogLineAndTheSaveKept) {
    const Case& c = GetParam();
    CaseFolders setup;
    fs::create_directories(setup.Data);
    fs::copy(IW_SOURCE_CONTENT_DIR, setup.Content, fs::copy_options::recursive);
    GameInfoStateData played = SavingTests::PlayedRecord(Guid, 133000000000000000, 600, 40);
    Game::Core::World::Rooms::Data::RoomStateData dining;
    dining.Id = 102;
    dining.Improvement = {102, 1}; // bought
    played.World.Business.Rooms.Content.push_back(dining);
    LocalSaveLoad(setup.Data.string()).Save(played);
    setup.GoodSave = ReadFile(setup.Main());
    c.Prepare(setup);
    if (IsSkipped()) {
        return;
    }

    std::vector<std::string> args{"--headless",          "--frames",          "150",
                                  "--data-dir",          setup.Data.string(), "--content",
                                  setup.Content.string()};
    if (!setup.ExtraArgs.empty()) {
        args = setup.ExtraArgs;
    }
    const std::string errors = setup.Root.File("stderr.txt");
    const Outcome outcome = RunProgram(args, errors, setup.FileSizeLimit);
    setup.HeldLock.Release();
    ASSERT_EQ(outcome.Signal, 0) << "the program crashed or hung (signal " << outcome.Signal << ")";
    EXPECT_EQ(outcome.ExitCode, c.ExitCode);

    const std::string log = ReadFile(setup.Data / "idle-warden.log") + ReadFile(errors);
    EXPECT_NE(log.find(c.LogLine), std::string::npos) << "no line with \"" << c.LogLine << "\" in:\n" << log;
    EXPECT_EQ(log.find("AddressSanitizer"), std::string::npos) << log;
    EXPECT_EQ(log.find("runtime error"), std::string::npos) << log;

    if (c.SaveKept) {
        fs::permissions(setup.Data, fs::perms::owner_all, fs::perm_options::add);
        GameInfoStateData loaded;
        ASSERT_EQ(Game::Core::Saving::PeekSave(setup.Data.string(), loaded), "");
        EXPECT_EQ(loaded.SystemInfo.Guid, Guid);
        EXPECT_GE(loaded.SystemInfo.TotalPlayTime, played.SystemInfo.TotalPlayTime);
        EXPECT_EQ(loaded.World.Currency.Gems, 40);
        bool diningKept = false;
        for (const auto& room : loaded.World.Business.Rooms.Content) {
            diningKept = diningKept || (room.Id == 102 && room.Improvement.Level == 1);
        }
        EXPECT_TRUE(diningKept) << "the dining room's progress was lost";
    }
    if (c.NoTempFiles && fs::is_directory(setup.Data)) {
        for (const auto& entry : fs::directory_iterator(setup.Data)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
        }
    }
}

std::vector<std::string> Play(const CaseFolders& s, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--headless", "--data-dir", s.Data.string(), "--content",
                                  s.Content.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

INSTANTIATE_TEST_SUITE_P(
    Program, BadInput,
    testing::Values(
        Case{"MainDamagedBesideAGoodBackup",
             [](CaseFolders& s) { std::ofstream(s.Main()) << "not a save at all"; }, 0, "cannot be read"},
        Case{"MainTruncatedBesideAGoodBackup", [](CaseFolders& s) { Truncate(s.Main()); }, 0,
             "cannot be read"},
        Case{"MainDamagedAlone",
             [](CaseFolders& s) {
                 Truncate(s.Main());
                 fs::remove(s.Backup());
             },
             0, "Kept the unreadable save file as", false},
        Case{"BackupDamagedBesideAGoodMain", [](CaseFolders& s) { Truncate(s.Backup()); }, 0,
             "cannot be read"},
        Case{"MainIsAFolder",
             [](CaseFolders& s) {
                 fs::remove(s.Main());
                 fs::create_directory(s.Main());
             },
             0, "is saved to"},
        Case{"RoomFileTruncated", [](CaseFolders& s) { Truncate(s.Content / "Game/Rooms/102.json"); }, 0,
             "Game/Rooms/102: the asset is not a JSON record"},
        Case{"RoomFileMissing", [](CaseFolders& s) { fs::remove(s.Content / "Game/Rooms/102.json"); }, 0,
             "saved items they would name are kept"},
        Case{"PrisonConfigTruncated",
             [](CaseFolders& s) { Truncate(s.Content / "Game/Prison/PrisonConfig.json"); }, 0,
             "Game/Prison/PrisonConfig: the asset is not a JSON record"},
        Case{"LevelFileTruncated", [](CaseFolders& s) { Truncate(s.Content / "Levels/Prison.json"); }, 0,
             "is not valid JSON"},
        Case{"LevelFileMissing", [](CaseFolders& s) { fs::remove(s.Content / "Levels/Prison.json"); }, 1,
             "lacks the game's core assets (Levels/Prison)"},
        Case{"EmptyContentFolder",
             [](CaseFolders& s) {
                 fs::remove_all(s.Content);
                 fs::create_directory(s.Content);
             },
             1, "lacks the game's core assets"},
        Case{"ReadOnlyDataFolder",
             [](CaseFolders& s) {
                 if (::geteuid() == 0) {
                     GTEST_SKIP() << "root writes into a read-only folder anyway; the write failures are "
                                     "covered by the full disk and the folder cases";
                 }
                 fs::permissions(s.Data, fs::perms::owner_read | fs::perms::owner_exec);
             },
             1, "cannot be written"},
        Case{"DataPathIsAFile",
             [](CaseFolders& s) {
                 std::ofstream(s.Root.File("plain-file")) << "a file";
                 s.ExtraArgs = {
                     "--headless", "--frames",        "150", "--data-dir", s.Root.File("plain-file"),
                     "--content",  s.Content.string()};
             },
             1, "cannot be written"},
        Case{"FullDisk",
             [](CaseFolders& s) {
                 s.FileSizeLimit = 16 * 1024;                // the game's save is larger
                 s.ExtraArgs = Play(s, {"--seconds", "16"}); // one autosave and the quit save
             },
             0, "could not be saved", true, true},
        Case{"BadFlagValue",
             [](CaseFolders& s) {
                 s.ExtraArgs = Play(s, {"--seconds", "nan"});
             },
             2, "--seconds must be"},
        Case{"SecondInstance",
             [](CaseFolders& s) {
                 ASSERT_EQ(s.HeldLock.TryAcquire(s.Data.string()),
                           Game::Core::Saving::DataFolderLock::State::Held);
                 s.ExtraArgs = Play(s, {"--frames", "150"});
             },
             1, "already running"},
        Case{"ImportWhileTheGameRuns",
             [](CaseFolders& s) {
                 ASSERT_EQ(s.HeldLock.TryAcquire(s.Data.string()),
                           Game::Core::Saving::DataFolderLock::State::Held);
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

} // namespace
