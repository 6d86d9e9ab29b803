// What a newcomer meets first, run as the real program: each command-line mistake and each refusal
// at start (no display, a data folder that cannot be written, a JSON that is not a save) is one line
// on standard error and its exit code, with nothing else around it.
#include "saving/SavingTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program that uses it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// An alarm outlives execve, so it goes on counting inside the game. When it fires, SIGALRM ends
// the game and the run reports -1, which no case expects.
constexpr unsigned WatchdogSeconds = 120; // only a hang reaches it

// What one finished run left behind. ExitCode keeps -1 unless the program ended by itself, and 127
// means that it could not be started.
struct ProgramRun {
    int ExitCode = -1; // -1: ended by a signal
    std::string Out;
    std::string Err;
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the game program with `args` and this process's environment changed by `env` ("NAME=value"
// sets, "NAME" alone removes).
ProgramRun RunProgram(const SavingTests::TempFolder& root, std::vector<std::string> args,
                      const std::vector<std::string>& env) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // An entry without '=' is taken whole as its name, since substr accepts npos as a length.
        const std::string name = entry.substr(0, entry.find('='));
        // Every variable named in env is dropped first, whether it is to be set or removed.
        // Otherwise a set one would be there twice, with the old value in front.
        const bool changed = std::any_of(
            env.begin(), env.end(), [&](const std::string& c) { return c.substr(0, c.find('=')) == name; });
        if (!changed) {
            environment.push_back(entry);
        }
    }
    for (const std::string& c : env) {
        if (c.find('=') != std::string::npos) {
            environment.push_back(c);
        }
    }
    // By convention the first argument is the program itself, and execve below takes its path from
    // there too.
    args.insert(args.begin(), IW_GAME_PROGRAM);
    // These pointers lead into the strings of args, and those of envp into environment. Neither
    // vector may change from here until the child has called execve.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    // Both paths are built before the fork, so the child needs only their c_str() and allocates
    // nothing.
    const std::string out = root.File("stdout.txt");
    const std::string err = root.File("stderr.txt");
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only system calls between fork and exec.
        ::dup2(::open("/dev/null", O_RDONLY), 0);
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::alarm(WatchdogSeconds);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ProgramRun run;
    int status = 0;
    // A failed fork or wait and a death by signal all leave ExitCode at -1. WEXITSTATUS has a
    // meaning only when WIFEXITED holds.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.ExitCode = WEXITSTATUS(status);
    }
    // Read after waitpid, when the program has ended and its output is complete.
    run.Out = ReadFile(out);
    run.Err = ReadFile(err);
    return run;
}

// The paths a case can point the program at, new for each test. Root comes first because the
// others are built from it. Data is only a name here: nothing creates that folder before the
// program runs.
struct Folders {
    SavingTests::TempFolder Root;
    std::string Data = Root.File("data");
    std::string Plain = Root.File("plain-file"); // a regular file where a folder is wanted
    std::string Empty = Root.File("empty");      // an empty folder (no display socket in it)
    Folders() {
        std::ofstream(Plain) << "a file";
        fs::create_directories(Empty);
    }
};

// One row of the table. Args and Env are functions because the rows are made when the tests are
// registered, while the folders whose paths they need exist only once a test runs.
struct Case {
    const char* Name;
    std::function<std::vector<std::string>(const Folders&)> Args;
    std::function<std::vector<std::string>(const Folders&)> Env;
    int ExitCode;
    const char* Line; // in the one line on standard error
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.Name;
}

std::vector<std::string> NoChange(const Folders&) {
    return {};
}

class FrontDoor : public testing::TestWithParam<Case> {};

TEST_P(FrontDoor, OneLineAndTheExitCode) {
    const Case& c = GetParam();
    Folders folders;
    const ProgramRun run = RunProgram(folders.Root, c.Args(folders), c.Env(folders));
    EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
    EXPECT_EQ(run.Out, "");
    // Counting newlines checks two things: there is no second line, and the one line is properly
    // ended.
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_NE(run.Err.find(c.Line), std::string::npos) << "no \"" << c.Line << "\" in:\n" << run.Err;
    EXPECT_EQ(run.Err.find("[info]"), std::string::npos) << run.Err;
    // In the table, 2 marks a mistake on the command line and 1 a refusal to go on. Only the first
    // kind has to point to the help.
    if (c.ExitCode == 2) {
        EXPECT_NE(run.Err.find("see idle-warden --help"), std::string::npos) << run.Err;
    }
}

// A complete headless command line with the arguments under test at its end, so that they are the
// only thing left to refuse.
std::vector<std::string> Headless(const Folders& f, std::vector<std::string> more) {
    std::vector<std::string> args{"--headless", "--frames", "5", "--data-dir", f.Data};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Each case's Name becomes the last part of its test's name, so names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Program, FrontDoor,
    testing::Values(
        Case{"UnknownOption", [](const Folders& f) { return Headless(f, {"--fly"}); }, NoChange, 2, "--fly"},
        Case{"UnknownCommand", [](const Folders&) { return std::vector<std::string>{"fly"}; }, NoChange, 2,
             "fly"},
        Case{"UnknownOptionOfACommand",
             [](const Folders&) {
                 return std::vector<std::string>{"export-save", "--fly"};
             },
             NoChange, 2, "--fly"},
        Case{"BadValue",
             [](const Folders& f) {
                 // Standard number parsing accepts "nan", and every ordered comparison with it is
                 // false, so a check for too small or too large values would not catch it.
                 return std::vector<std::string>{"--headless", "--seconds", "nan", "--data-dir", f.Data};
             },
             NoChange, 2, "--seconds must be"},
        Case{"MissingValue", [](const Folders&) { return std::vector<std::string>{"--screenshot"}; },
             NoChange, 2, "--screenshot"},
        Case{"ScreenshotNotPng",
             [](const Folders& f) {
                 return Headless(f, {"--screenshot", "x.jpg"});
             },
             NoChange, 2, "--screenshot writes PNG only"},
        Case{"ImportWithoutFile", [](const Folders&) { return std::vector<std::string>{"import-save"}; },
             NoChange, 2, "FILE"},
        Case{"NoDisplay",
             [](const Folders& f) {
                 // No --headless here: the program has to look for a display.
                 return std::vector<std::string>{"--frames", "5", "--data-dir", f.Data};
             },
             [](const Folders&) {
                 // Bare names remove the variables, so a desktop session running the tests cannot
                 // lend its display.
                 return std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                                 "XDG_RUNTIME_DIR"};
             },
             1, "no display found; run with --headless, or set DISPLAY"},
        Case{"DisplayRefuses",
             [](const Folders& f) {
                 return std::vector<std::string>{"--frames", "5", "--data-dir", f.Data};
             },
             [](const Folders& f) {
                 // An X display number nobody serves, and no Wayland session. D-Bus, which SDL's video
                 // start opens, keeps an allocation until exit that LeakSanitizer would report.
                 const char* asan = std::getenv("ASAN_OPTIONS");
                 // The caller's own sanitizer options are kept, and detect_leaks=0 goes last
                 // because a later option overrides an earlier one.
                 return std::vector<std::string>{
                     "DISPLAY=:6789", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR=" + f.Empty,
                     "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0"};
             },
             1, "no display found; run with --headless, or set DISPLAY"},
        Case{"DataPathIsAFile",
             [](const Folders& f) {
                 return std::vector<std::string>{"--headless", "--frames", "5", "--data-dir", f.Plain};
             },
             NoChange, 1, "cannot be written"},
        Case{"DataHomeIsAFile",
             [](const Folders&) {
                 // No --data-dir here, so the folder comes from XDG_DATA_HOME. That is a regular
                 // file in this case, and nothing can be created beneath it.
                 return std::vector<std::string>{"--headless", "--frames", "5"};
             },
             [](const Folders& f) { return std::vector<std::string>{"XDG_DATA_HOME=" + f.Plain}; }, 1,
             "plain-file/idle-warden' cannot be written"},
        Case{"ExportWithoutASave",
             [](const Folders& f) {
                 // The data folder was never created, so there is no save to export.
                 return std::vector<std::string>{"export-save", "--data-dir", f.Data};
             },
             NoChange, 1, "export-save: no saved game"},
        Case{"ImportOfOtherJson",
             [](const Folders& f) {
                 // Written while the arguments are being built, which is before the program
                 // starts. The temporary stream closes at the end of the statement, so the program
                 // finds the full text.
                 std::ofstream(f.Root.File("hello.json")) << R"({"hello": 1})";
                 return std::vector<std::string>{"import-save", f.Root.File("hello.json"), "--data-dir",
                                                 f.Data};
             },
             NoChange, 1, "hello.json is not a saved game: it has no SystemInfo and World record"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// The default data folder --help names is the one the game would use.
TEST(FrontDoorHelp, NamesTheDataFolderOfThisEnvironment) {
    SavingTests::TempFolder root;
    // Help is an answer, not a refusal: it goes to standard output with code 0 and leaves standard
    // error empty, the reverse of the cases above.
    const ProgramRun run = RunProgram(root, {"--help"}, {"XDG_DATA_HOME=/srv/games"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_NE(run.Out.find("default /srv/games/idle-warden"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Err, "");
}

} // namespace
