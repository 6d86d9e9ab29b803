// The app loop driven headless: quit paths, the background (focus, minimise), scripted input,
// screenshots.
#include "app/App.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using Engine::PlatformEvent;
using Engine::PlatformEventType;

// What one Recorder saw. It lives outside the behaviour, so a test can still read it after the app
// has shut down.
struct Calls {
    std::vector<std::string> Log;
    int Updates = 0;
    int QuitCalls = 0;
};

// Counts its updates and logs the pause, resume and quit calls. It holds a reference to a Calls
// that is local to the test, so a test using one shuts the app down before returning, while that
// Calls still exists.
class Recorder final : public Engine::Behaviour {
public:
    explicit Recorder(Calls& calls) : _calls(calls) {}
    std::function<void(Recorder&)> OnUpdate;

protected:
    void Update() override {
        ++_calls.Updates;
        // Runs after the count went up, so a hook sees 1 in its first update.
        if (OnUpdate) {
            OnUpdate(*this);
        }
    }
    void OnApplicationPause(bool paused) override { _calls.Log.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override {
        ++_calls.QuitCalls;
        _calls.Log.push_back("quit");
    }

private:
    Calls& _calls;
};

class AppLoop : public ::testing::Test {
protected:
    // The quit signal is static and outlives any one app: left set by the Signal case, it would
    // reach the next test's run.
    void SetUp() override { Engine::Application::ClearQuitSignal(); }
    void TearDown() override {
        // The app goes before the signal is cleared and before the runtime it refers to. The
        // platform pointer dangles from here on.
        app.reset();
        Engine::Application::ClearQuitSignal();
    }

    void Open(std::int64_t maxFrames) {
        auto backend = std::make_unique<Engine::HeadlessPlatform>(320, 180);
        // Ownership moves into the app below, so the raw pointer is taken first; tests use it to
        // script events.
        platform = backend.get();
        Engine::AppConfig config;
        config.Headless = true;
        config.MaxFrames = maxFrames;
        app = std::make_unique<Engine::Application>(runtime, config, std::move(backend));
        // The ASSERT macros return from the function they stand in, which is why Open returns
        // void.
        ASSERT_TRUE(app->Start());
    }
    Recorder& AddRecorder(Calls& calls, const char* name = "Recorder") {
        return runtime.CreateObject(name).AddComponent<Recorder>(calls);
    }

    Engine::Runtime runtime;
    Engine::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<Engine::Application> app;
};

// Every way to end a run lets every behaviour make its quit call exactly once, and no frame runs after.
enum class QuitBy { WindowClose, Signal, Game, FrameBudget };

class QuitPaths : public AppLoop, public ::testing::WithParamInterface<QuitBy> {};

TEST_P(QuitPaths, EveryBehaviourGetsOneQuitCall) {
    const QuitBy by = GetParam();
    // For FrameBudget the limit of 3 is itself the way to quit. For the others 100 is a backstop:
    // a path that fails to quit ends with a wrong frame count instead of running forever.
    Open(by == QuitBy::FrameBudget ? 3 : 100);
    Calls first;
    Calls second;
    Recorder& trigger = AddRecorder(first, "First");
    AddRecorder(second, "Second");
    if (by == QuitBy::WindowClose) {
        // Scripted frames count from 0, so this arrives with the fourth frame, after three updates
        // have run.
        platform->Script(3, PlatformEvent::Of(PlatformEventType::Quit));
    }
    trigger.OnUpdate = [&, by](Recorder& self) {
        // Signal and Game act in the third update, and that frame still finishes, which gives the
        // same count of 3. WindowClose and FrameBudget pass through here without doing anything.
        if (first.Updates != 3) {
            return;
        }
        if (by == QuitBy::Signal) {
            Engine::Application::NotifyQuitSignal(); // what the SIGTERM / SIGINT handler does
        } else if (by == QuitBy::Game) {
            self.GetRuntime().Quit();
        }
    };

    app->Run();
    app->Shutdown();
    app->Shutdown(); // a second shutdown changes nothing

    EXPECT_EQ(app->FramesRun(), 3);
    EXPECT_EQ(first.Updates, 3);
    // The second recorder's update also runs in the frame where the first one asks to quit, so the
    // request does not cut the frame short.
    EXPECT_EQ(second.Updates, 3);
    EXPECT_EQ(first.QuitCalls, 1);
    EXPECT_EQ(second.QuitCalls, 1);
    // Holds for all four paths: even a used-up frame budget ends as a quit request on the runtime.
    EXPECT_TRUE(runtime.QuitRequested());
    EXPECT_FALSE(app->RunFrame());
}

INSTANTIATE_TEST_SUITE_P(All, QuitPaths,
                         ::testing::Values(QuitBy::WindowClose, QuitBy::Signal, QuitBy::Game,
                                           QuitBy::FrameBudget));

// An idle game runs beside other work: unfocused, covered or minimised it plays on (it stood still,
// then paid the time at the offline rate), drawing at a low rate, and nothing while minimised.
TEST_F(AppLoop, TheGamePlaysOnUnfocusedAndMinimisedDrawingLessOrNothing) {
    Open(12);
    Calls calls;
    Recorder& recorder = AddRecorder(calls);
    std::vector<std::string> frames;
    recorder.OnUpdate = [&](Recorder&) {
        // Read inside the update, so each entry shows the rate and drawing state in force during
        // that frame, after its scripted events.
        frames.push_back(std::to_string(app->PacedFrameRate()) + (app->Draws() ? "" : " undrawn"));
    };
    platform->Script(2, PlatformEvent::Of(PlatformEventType::FocusLost));
    platform->Script(5, PlatformEvent::Of(PlatformEventType::FocusGained));
    platform->Script(7, PlatformEvent::Of(PlatformEventType::Minimized));
    // Losing focus while already minimised must change nothing: frame 8 keeps the minimised rate
    // and stays undrawn.
    platform->Script(8, PlatformEvent::Of(PlatformEventType::FocusLost));
    platform->Script(9, PlatformEvent::Of(PlatformEventType::Restored)); // still without focus
    platform->Script(10, PlatformEvent::Of(PlatformEventType::FocusGained));

    app->Run();
    EXPECT_TRUE(calls.Log.empty()); // no app pause
    EXPECT_EQ(calls.Updates, 12);   // every frame ran
    // Game time advances a sixtieth of a second per frame whatever the paced rate is, so
    // background frames do not stretch it.
    EXPECT_DOUBLE_EQ(app->FrameTimeRun(), 12.0 / 60.0);
    const std::string fps = std::to_string(Engine::Time::TargetFrameRate());
    const std::string low = std::to_string(Engine::Application::BackgroundFrameRate);
    const std::string min = std::to_string(Engine::Application::MinimizedFrameRate) + " undrawn";
    // By frame: 0 and 1 full, 2 to 4 low, 5 and 6 full, 7 and 8 minimised, 9 low because it is
    // restored without focus, 10 and 11 full.
    EXPECT_EQ(frames, (std::vector<std::string>{fps, fps, low, low, low, fps, fps, min, min, low, fps, fps}));
    app->Shutdown();
    EXPECT_EQ(calls.Log.back(), "quit");
}

TEST_F(AppLoop, HeadlessStepsAFixedFrameTime) {
    Open(30);
    app->Run();
    EXPECT_EQ(Engine::Time::FrameCount(), 30);
    // 30 frames of 1/60 s make 0.5 s; the tolerance covers the rounding of the repeated sum.
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(Engine::Time::UnscaledDeltaTime(), 1.0 / 60.0);
}

TEST_F(AppLoop, ScriptedInputReachesTheFrameItWasScriptedFor) {
    Open(4);
    Calls calls;
    Recorder& recorder = AddRecorder(calls);
    std::vector<std::string> seen;
    recorder.OnUpdate = [&](Recorder&) {
        std::string frame;
        // The parts are added in a fixed order, back, down, up, held, then the position, and the
        // expected strings depend on it.
        if (Engine::Input::BackPressed())
            frame += "back ";
        if (Engine::Input::GetMouseButtonDown(0))
            frame += "down ";
        if (Engine::Input::GetMouseButtonUp(0))
            frame += "up ";
        if (Engine::Input::GetMouseButton(0))
            frame += "held ";
        frame +=
            std::to_string(int(Engine::Input::MouseX())) + "," + std::to_string(int(Engine::Input::MouseY()));
        seen.push_back(frame);
    };
    platform->Script(1, PlatformEvent::KeyEvent(PlatformEventType::KeyDown, Engine::Key::Escape));
    platform->Script(2, PlatformEvent::Mouse(PlatformEventType::MouseDown, 40, 30));
    platform->Script(3, PlatformEvent::Mouse(PlatformEventType::MouseUp, 41, 31));
    app->Run();
    app->Shutdown();
    // Frame 0 has no input. The press frame reports both down and held, the release frame only up,
    // and the pointer stays at 0,0 until the first mouse event moves it.
    EXPECT_EQ(seen, (std::vector<std::string>{"0,0", "back 0,0", "down held 40,30", "up 41,31"}));
}

TEST_F(AppLoop, AScriptedResizeResizesTheTargetAndTheScreen) {
    Open(3);
    // Open starts at 320 by 180, so a size of 200 by 100 can only come from this event.
    platform->Script(1, PlatformEvent::Resize(200, 100));
    app->Run();
    Engine::Image image;
    // Asserted, because the size checks mean nothing without a captured picture.
    ASSERT_TRUE(app->CaptureFrame(image));
    EXPECT_EQ(image.Width, 200);
    EXPECT_EQ(image.Height, 100);
    EXPECT_EQ(Engine::AppInfo::ScreenWidth(), 200);
    EXPECT_EQ(Engine::AppInfo::ScreenHeight(), 100);
    app->Shutdown();
}

// Screenshots through the command line

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::ClearQuitSignal();
        // The test's name is part of the folder, so the tests of this fixture do not write into
        // each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("iw-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before its TearDown may have left under the same name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    int Run(std::vector<std::string> args) {
        // Inserted at the front so the program name is argv[0] and the test's own options follow
        // the shared ones. The data folder lies inside the temporary one and is removed with it.
        args.insert(args.begin(), {"idle-warden", "--headless", "--data-dir", (dir / "data").string()});
        // These point into the strings of args, so they are collected only after the insert, and
        // args must stay unchanged until RunApp returns.
        std::vector<const char*> argv;
        for (const auto& a : args) {
            argv.push_back(a.c_str());
        }
        return Game::App::RunApp(int(argv.size()), argv.data());
    }

    // Width and height from the PNG header (IHDR follows the 8-byte signature).
    static std::pair<int, int> PngSize(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        unsigned char header[24] = {};
        file.read(reinterpret_cast<char*>(header), sizeof header);
        // A missing or short file, or one without the letters PNG in bytes 1 to 3, gives 0 by 0,
        // which matches no expected size.
        if (file.gcount() != 24 || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') {
            return {0, 0};
        }
        // PNG stores its numbers with the highest byte first: 00 00 05 00 is 5 * 256 = 1280.
        auto be = [&](int at) {
            return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
        };
        // After the 8-byte signature come the chunk's length and type, 4 bytes each, so the width
        // starts at 16 and the height at 20.
        return {be(16), be(20)};
    }

    std::filesystem::path dir;
};

TEST_F(Screenshots, AHeadlessRunWritesThePictureOfItsLastFrame) {
    const auto png = dir / "out.png";
    EXPECT_EQ(Run({"--frames", "5", "--seed", "1", "--screenshot", png.string()}), 0);
    // No size is passed on the command line, so this is the default one.
    EXPECT_EQ(PngSize(png), std::make_pair(1280, 720));
}

TEST_F(Screenshots, TheSameSeedAndFramesDrawTheSamePicture) {
    const auto first = dir / "first.png";
    const auto second = dir / "second.png";
    ASSERT_EQ(Run({"--seconds", "1.5", "--seed", "7", "--screenshot", first.string()}), 0);
    // Uses the same data folder as the first run, so whatever that run left there must not alter
    // the picture either.
    ASSERT_EQ(Run({"--seconds", "1.5", "--seed", "7", "--screenshot", second.string()}), 0);
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream file(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // Two unreadable files would both come back empty and compare as equal.
    EXPECT_FALSE(bytes(first).empty());
    EXPECT_EQ(bytes(first), bytes(second));
}

TEST_F(Screenshots, AnUnwritablePathIsOneLineAndExitCodeOne) {
    // Nothing creates this folder, so the picture cannot be written there.
    const auto png = dir / "missing-folder" / "out.png";
    // Has to exist before the run so that it catches the error the run logs.
    Engine::Log::Capture capture;
    EXPECT_EQ(Run({"--frames", "2", "--screenshot", png.string()}), 1);
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_EQ(capture.Count(Engine::Log::Level::Error), 1u);
    EXPECT_TRUE(capture.Contains(png.string()));
}

TEST(HeadlessFrames, SecondsAreFramesAtTheFixedStep) {
    struct Case {
        double Seconds;
        std::int64_t Frames;
    };
    // 2.5 s * 60 gives 150 frames. The 0.001 s case is only 0.06 of a frame and still gives 1, so
    // a positive time never means an empty run; 1/60 s must not round up to 2.
    for (const Case c : {Case{3, 180}, Case{2.5, 150}, Case{1.0 / 60, 1}, Case{0.001, 1}, Case{100, 6000}}) {
        EXPECT_EQ(Game::App::HeadlessFramesFor(c.Seconds, 1.0 / 60.0), c.Frames) << c.Seconds;
    }
}

} // namespace
