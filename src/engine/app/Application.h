#pragma once
// The app loop: one backend, Dear ImGui, input, the runtime's frames, the world's drawing.
//
// Supports:
//  - the window backend or the headless one (a fixed frame step, no sleeping), chosen by the config
//    or handed in (tests script a headless backend's events);
//  - one frame, in this order: platform events -> input (the game's and ImGui's, then ImGui's frame
//    starts so the pointer-over-UI test is this frame's) -> Runtime::StepFrame(dt) -> world drawing ->
//    UI drawers -> end of the ImGui frame -> present (or keep offscreen) -> frame pacing (window:
//    target frame rate or vsync; headless: none);
//  - the window in the background (unfocused, covered or minimised): an idle game runs beside other
//    work, so every frame is still run; the window draws at BackgroundFrameRate, and a minimised one
//    draws nothing and steps at MinimizedFrameRate, to save power. The app pause (SetSuspended) is
//    for leaving the screen for good, not for the background;
//  - quit from the window's close, SIGINT/SIGTERM, the game (Runtime::Quit) or a frame budget; every
//    behaviour gets its quit call exactly once, at shutdown;
//  - writing the last frame as a PNG, headless too;
//  - the world drawn each window frame, its static part from cached tiles; a headless frame draws
//    no world at all, and a picture asked for afterwards draws it then (figures are posed for it
//    then too: PoseClock);
//  - the UI built each window frame; headless, only on frames that need it (the first, a frame with
//    events, while a pointer is held and a few frames after input), or on demand before it is read
//    (RefreshUi: a picture, the UI dump, a script's click or check), so a fast-forward pays nothing
//    for windows nobody sees. A frame with input after frames without the UI first builds it once
//    for the current state, so the pointer test and clicks see the windows as they are now;
//  - events injected for the next frame, and a fixed frame step in the window (scripted play).
// Does not support: several windows, running without a runtime, restarting after shutdown.

#include "engine/platform/IPlatform.h"
#include "engine/render/WorldRenderer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;
class ImGuiLayer;

struct AppConfig {
    bool Headless = false;
    std::string Title = "Idle Warden";
    int Width = 1280; // pixels
    int Height = 720; // pixels
    std::string FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    float FontSize = 18.0f;              // pixels
    double HeadlessStep = 1.0 / 60.0;    // seconds of frame time per headless frame
    std::int64_t MaxFrames = -1;         // stop after this many frames; -1 runs until a quit
    double MaxSeconds = -1;              // stop after this much frame time; -1 runs until a quit
    double MaxWindowDeltaSeconds = 0.25; // a stalled window frame counts as this long at most
    bool FixedStep = false;              // the window too steps HeadlessStep per frame (scripted play)
};

class Application {
public:
    Application(Runtime& runtime, AppConfig config);
    Application(Runtime& runtime, AppConfig config, std::unique_ptr<IPlatform> platform);
    ~Application(); // shuts down if still running
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the backend and the UI; false (logged) when the backend cannot start. `beforeUi` runs
    // once the backend is open and before the UI is made, while the fonts are still being baked on
    // a worker: the first scene is built there (it must not reach Dear ImGui).
    bool Start(const std::function<void()>& beforeUi = {});
    // One whole frame; false once the app should stop (nothing more is run then).
    bool RunFrame();
    // Frames until the app should stop. Call Shutdown after (a screenshot may come between).
    void Run();
    // Every behaviour's quit call (once), then closes the UI and the backend.
    void Shutdown();

    // Adds an event to the next frame's, after the platform's own (scripted play drives either
    // backend this way).
    void Inject(PlatformEvent event) { _injected.push_back(std::move(event)); }

    void RequestQuit() { _quit = true; }
    bool ShouldStop() const;
    // The app pause, for the game leaving the screen for good (a system sleep; a script's `pause`):
    // OnApplicationPause(true) once, no frames stepped until resumed, OnApplicationPause(false).
    void SetSuspended(bool suspended);
    bool IsSuspended() const { return _suspended; }
    static constexpr int BackgroundFrameRate = 20; // frames per second of an unfocused window
    static constexpr int MinimizedFrameRate = 10;  // steps per second of a minimised one
    // The window is unfocused or minimised (the game plays on).
    bool InBackground() const { return _background; }
    // Whether this frame's picture is made at all (not while minimised).
    bool Draws() const { return !_minimized; }
    // The frame rate a window frame is paced to now (0: no cap).
    int PacedFrameRate() const;
    std::int64_t FramesRun() const { return _frames; }
    double FrameTimeRun() const { return _frameTime; } // seconds

    // Builds the UI for the current state when the last frame left it out (headless); what the UI
    // drew (ImGui's draw data, the UI recorder) then describes the game as it is now.
    void RefreshUi();
    bool UiFresh() const { return _uiFresh; }

    // Draws the last finished frame into the render target and reads it back.
    bool CaptureFrame(Image& out);
    // Writes the last finished frame as a PNG. On failure logs one line and returns false.
    bool WriteScreenshot(const std::string& path);

    IPlatform& Platform() { return *_platform; }
    WorldRenderer& World() { return _world; }

    // The web build's page (declared everywhere, defined there only): RunInPage hands the frames to
    // the page's main loop (one per display frame) and returns at once, the app shutting down when it
    // should stop (it, and all it refers to, must outlive the call); SetPageHidden is the page hidden
    // or shown again, the app's pause and resume at once (a hidden page may get no frame to see it).
    void RunInPage();
    void SetPageHidden(bool hidden);

    // SIGINT and SIGTERM ask the loop to quit (a second one ends the process at once).
    static void InstallSignalHandlers();
    // What the handlers do; safe inside a signal handler.
    static void NotifyQuitSignal();
    // True once SIGINT or SIGTERM asked the game to quit (cleared by ClearQuitSignal).
    static bool QuitSignalled();
    static void ClearQuitSignal();

private:
    void HandleEvent(const PlatformEvent& event);
    void UpdateBackground();
    double NextDelta();
    void Pace();
    bool UiWanted(bool hasEvents) const;
    void BuildUiOnly();
    // The last frame's look in the light the UI last asked for (a modal window dims the world), with
    // the clear colour set to match.
    WorldLook ApplyWorldLight();

    Runtime& _runtime;
    AppConfig _config;
    std::unique_ptr<IPlatform> _platform;
    std::unique_ptr<ImGuiLayer> _gui;
    WorldRenderer _world;
    CameraView _lastView; // the view and look of the last frame, for a picture asked for later
    WorldLook _lastLook;
    bool _worldUndrawn = false; // the last frame's world was left out of its draw list
    std::vector<PlatformEvent> _events;
    std::vector<PlatformEvent> _injected;
    bool _started = false;
    bool _shutDown = false;
    bool _quit = false;
    bool _focused = true;
    bool _minimized = false;
    bool _background = false;
    bool _suspended = false;
    bool _pageHidden = false; // web: the page is not shown
    std::int64_t _frames = 0;
    double _frameTime = 0; // seconds
    std::chrono::steady_clock::time_point _frameStart{};
    bool _timing = false;
    bool _uiFresh = false;       // the UI was built after the last runtime step
    int _uiFramesAfterInput = 0; // frames the UI is still built for after the last input
};

} // namespace Engine
