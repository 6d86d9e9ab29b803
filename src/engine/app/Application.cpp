#include "engine/app/Application.h"

#include "engine/animation/PoseClock.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/notify/Notifications.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/PngWriter.h"
#include "engine/time/Time.h"
#include "engine/ui/Gui.h"
#include "engine/ui/ImGuiLayer.h"

#include <imgui.h>

#include <algorithm>
#include <csignal>
#include <signal.h>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace Engine {

namespace {

volatile std::sig_atomic_t g_quitSignal = 0;

// After input the UI goes on being built for a few frames, so ImGui sees a press end and its
// widgets settle (a released button, a hover left).
constexpr int UiFramesAfterInput = 3;

void OnQuitSignal(int) {
    g_quitSignal = 1;
}

std::unique_ptr<IPlatform> MakePlatform(const AppConfig& config) {
    if (config.Headless) {
        return std::make_unique<HeadlessPlatform>(config.Width, config.Height);
    }
    return std::make_unique<SdlPlatform>(config.Title, config.Width, config.Height);
}

} // namespace

Application::Application(Runtime& runtime, AppConfig config)
    : Application(runtime, config, MakePlatform(config)) {}

Application::Application(Runtime& runtime, AppConfig config, std::unique_ptr<IPlatform> platform)
    : _runtime(runtime), _config(std::move(config)), _platform(std::move(platform)) {
    if (!_platform) {
        _platform = MakePlatform(_config);
    }
    if (!(_config.HeadlessStep > 0)) {
        Log::Warning("Headless frame step {} is not positive; using 1/60 s", _config.HeadlessStep);
        _config.HeadlessStep = 1.0 / 60.0;
    }
}

Application::~Application() {
    Shutdown();
}

bool Application::Start(const std::function<void()>& beforeUi) {
    if (_started) {
        return true;
    }
    const auto started = std::chrono::steady_clock::now();
    if (_shutDown) {
        return false;
    }
    ImGuiLayer::BeginFonts(_config.FontPath, _config.FontSize,
                           _config.Title); // built while the backend opens
    if (!_platform->Start()) {
        ImGuiLayer::CancelFonts();
        return false;
    }
    const auto backendOpen = std::chrono::steady_clock::now();
    Input::Reset();
#ifdef __EMSCRIPTEN__
    // In a page a link opens in a new tab, cut off from this one.
    // (With noopener the browser gives no handle back, so there is no answer to read.)
    AppInfo::SetUrlOpener([](const std::string& url) {
        EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
        return true;
    });
#endif
    if (_platform->IsHeadless()) {
        // No desktop to show a browser on: a link the game opens is only logged.
        AppInfo::SetUrlOpener([](const std::string& url) {
            Log::Info("Headless: not opening {}", url);
            return false;
        });
    }
    const ScreenSize size = _platform->Size();
    AppInfo::SetScreenSize(size.Width, size.Height);
    // Headless, nothing is drawn unless a picture is asked for: figures are posed for it then.
    PoseClock::SetLive(!_platform->IsHeadless());
    if (beforeUi) {
        beforeUi();
    }
    const auto firstScene = std::chrono::steady_clock::now();
    _gui = std::make_unique<ImGuiLayer>(_config.FontPath, _config.FontSize, _config.Title);
    _platform->StartGui();
    _world.UseTextures(_platform->Textures());
    _started = true;
    const auto now = std::chrono::steady_clock::now();
    const auto ms = [](auto from, auto to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    Log::Info(
        "Started in {:.1f} ms (backend {:.1f} ms, first scene {:.1f} ms, UI and fonts {:.1f} ms), {:.1f} ms "
        "after the program started",
        ms(started, now), ms(started, backendOpen), ms(backendOpen, firstScene), ms(firstScene, now),
        std::max(0.0, AppInfo::SecondsSinceProgramStart()) * 1000);
    Gui::SetFreshener([](void* app) { static_cast<Application*>(app)->RefreshUi(); }, this);
    return true;
}

bool Application::ShouldStop() const {
    if (!_started || _shutDown || _quit || g_quitSignal != 0 || _runtime.QuitRequested()) {
        return true;
    }
    if (_config.MaxFrames >= 0 && _frames >= _config.MaxFrames) {
        return true;
    }
    return _config.MaxSeconds >= 0 && _frameTime >= _config.MaxSeconds;
}

void Application::HandleEvent(const PlatformEvent& event) {
    using T = PlatformEventType;
    switch (event.Type) {
    case T::Quit:
        _quit = true;
        return;
    case T::FocusLost:
        _focused = false;
        break;
    case T::FocusGained:
        _focused = true;
        break;
    case T::Minimized:
        _minimized = true;
        break;
    case T::Restored:
        _minimized = false;
        break;
    case T::Resized:
        AppInfo::SetScreenSize(event.Width, event.Height);
        return;
    default:
        break;
    }
    Input::Apply(event);
    _gui->Feed(event);
}

void Application::UpdateBackground() {
    _background = !_focused || _minimized;
}

void Application::SetSuspended(bool suspended) {
    if (suspended == _suspended) {
        return;
    }
    _suspended = suspended;
    _runtime.SetApplicationPaused(suspended);
    if (!suspended) {
        _timing = false; // the time spent away is no frame time
    }
}

int Application::PacedFrameRate() const {
    if (_minimized) {
        return MinimizedFrameRate;
    }
    const int fps = Time::TargetFrameRate();
    return _background && (fps <= 0 || fps > BackgroundFrameRate) ? BackgroundFrameRate : std::max(0, fps);
}

double Application::NextDelta() {
    if (_platform->IsHeadless() || _config.FixedStep) {
        return _config.HeadlessStep;
    }
    const auto now = std::chrono::steady_clock::now();
    double delta = 1.0 / std::max(1, Time::TargetFrameRate());
    if (_timing) {
        delta = std::chrono::duration<double>(now - _frameStart).count();
    }
    _frameStart = now;
    _timing = true;
    return std::clamp(delta, 0.0, _config.MaxWindowDeltaSeconds);
}

void Application::Pace() {
#ifdef __EMSCRIPTEN__
    return; // the page's main loop runs one frame per display frame
#endif
    if (_platform->IsHeadless()) {
        return;
    }
    // In the background vsync no longer paces (a covered window is not presented): the cap does.
    const bool vsync = Time::VSync() && !_background;
    _platform->SetVSync(vsync);
    const int fps = PacedFrameRate();
    if (fps <= 0) {
        return; // no cap asked for
    }
    // With vsync the display paces the frames; a renderer that cannot wait for it (software) would
    // spin, so the cap then stays at twice the target as a backstop.
    const double seconds = vsync ? 0.5 / fps : 1.0 / fps;
    const auto due = _frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(seconds));
    std::this_thread::sleep_until(due);
}

bool Application::UiWanted(bool hasEvents) const {
    return !_platform->IsHeadless() || _frames == 0 || hasEvents || _gui->PointerHeld() ||
           _uiFramesAfterInput > 0;
}

void Application::BuildUiOnly() {
    const ScreenSize size = _platform->Size();
    AppInfo::SetScreenSize(size.Width, size.Height);
    _gui->NewFrame(_config.HeadlessStep, size.Width, size.Height);
    Gui::DrawAll();
    _platform->Draw(_gui->Render());
    _uiFresh = true;
}

void Application::RefreshUi() {
    if (!_started || _shutDown || _uiFresh || _frames == 0 || _gui == nullptr || _gui->InFrame()) {
        return;
    }
    BuildUiOnly();
}

bool Application::RunFrame() {
    if (ShouldStop()) {
        return false;
    }
    // Platform events, then input.
    _events.clear();
    _platform->PollEvents(_events);
    _events.insert(_events.end(), _injected.begin(), _injected.end());
    _injected.clear();
    const bool hasEvents = !_events.empty();
    const bool uiWanted = UiWanted(hasEvents);
    if (hasEvents) {
        _uiFramesAfterInput = UiFramesAfterInput;
        // The input lands on the windows as they are now, not as they were when last built.
        RefreshUi();
    } else if (_uiFramesAfterInput > 0) {
        --_uiFramesAfterInput;
    }
    Input::BeginFrame();
    for (const PlatformEvent& event : _events) {
        HandleEvent(event);
    }
    if (g_quitSignal != 0) {
        _quit = true;
    }
    if (_quit) {
        return false;
    }
    UpdateBackground();
    const bool buildUi = uiWanted && Draws(); // a minimised window shows nothing
    // Due notifications are shown while the game is in the background; a click on one brings the
    // window back.
    Notifications::Update(_background);
    if (Notifications::TakeRaiseRequest()) {
        _platform->Raise();
    }

    const double delta = NextDelta();
    const ScreenSize size = _platform->Size();
    AppInfo::SetScreenSize(size.Width, size.Height);
    if (buildUi) {
        _gui->NewFrame(delta, size.Width, size.Height);
    }

    if (!_suspended) {
        _runtime.StepFrame(delta);
        _frameTime += delta;
    }

    // The UI, then the world under every UI window (the UI sets the world's light: a modal window
    // dims the field). Headless, nothing is shown, so the world waits until a picture is asked for.
    Camera* camera = Camera::Main();
    CameraView view{0, 0, 5, size.Width, size.Height};
    WorldLook look;
    if (camera != nullptr) {
        view = camera->View();
        look.Background = camera->BackgroundColor();
        look.Tint = camera->Tint();
    }
    _lastView = view;
    _lastLook = look;
    if (buildUi) {
        Gui::DrawAll();
    }
    const WorldLook lit = ApplyWorldLight();
    _worldUndrawn = _platform->IsHeadless() || !Draws();
    if (!_worldUndrawn) {
        _world.Draw(*ImGui::GetBackgroundDrawList(), view, lit);
    }
    if (buildUi) {
        _platform->Draw(_gui->Render());
    }
    _uiFresh = buildUi;

    ++_frames;
    Pace();
    return !ShouldStop();
}

void Application::Run() {
    if (!Start()) {
        return;
    }
    while (RunFrame()) {
    }
}

#ifdef __EMSCRIPTEN__
namespace {

Application* g_pageApp = nullptr; // the app the page's main loop runs

void PageFrame(void* app) {
    auto* self = static_cast<Application*>(app);
    if (!self->RunFrame()) {
        emscripten_cancel_main_loop();
        g_pageApp = nullptr;
        self->Shutdown();
    }
}

} // namespace

void Application::RunInPage() {
    if (!_started) {
        return;
    }
    g_pageApp = this;
    emscripten_set_main_loop_arg(PageFrame, this, 0, 0);
}

void Application::SetPageHidden(bool hidden) {
    if (!_started || _shutDown || hidden == _pageHidden) {
        return;
    }
    _pageHidden = hidden;
    SetSuspended(hidden); // a hidden page is the app pause: it may never be shown again
    // What the pause wrote goes to the browser's storage now; the page may be gone before a frame.
    EM_ASM({
        if (Module.iwSyncSaves) {
            Module.iwSyncSaves();
        }
    });
}
#endif

void Application::Shutdown() {
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    Gui::ClearFreshener(this);
    if (_started) {
        PoseClock::SetLive(true);
    }
    if (_started && !_runtime.QuitRequested()) {
        _runtime.Quit();
    }
    _world.ReleaseTextures(); // before the renderer that made them
    if (_gui) {
        _platform->StopGui();
        _gui.reset();
    }
    _platform->Stop();
    if (_started && _platform->IsHeadless()) {
        AppInfo::SetUrlOpener(nullptr);
    }
    _started = false;
}

WorldLook Application::ApplyWorldLight() {
    WorldLook look = _lastLook;
    const float light = Gui::WorldLight();
    look.Tint.r *= light;
    look.Tint.g *= light;
    look.Tint.b *= light;
    const Color clear = look.Background;
    _platform->SetClearColor(Color::Byte(clear.r * look.Tint.r), Color::Byte(clear.g * look.Tint.g),
                             Color::Byte(clear.b * look.Tint.b));
    return look;
}

bool Application::CaptureFrame(Image& out) {
    if (!_started) {
        return false;
    }
    RefreshUi(); // headless, the last frame may have left the UI out
    // The last frame's draw data stays valid until the next frame starts.
    ImDrawData* frame = _frames > 0 ? ImGui::GetDrawData() : nullptr;
    if (frame == nullptr || !_worldUndrawn) {
        return _platform->Capture(frame, out);
    }
    // Draw the world now, under the frame's own lists, as the frame would have.
    PoseClock::PoseAll();
    ImDrawList world(ImGui::GetDrawListSharedData());
    world._ResetForNewFrame();
    world.PushClipRect(ImVec2(0, 0), ImVec2(float(_lastView.ScreenWidth), float(_lastView.ScreenHeight)));
    world.PushTextureID(ImGui::GetIO().Fonts->TexID);
    _world.Draw(world, _lastView, ApplyWorldLight());
    ImVector<ImDrawList*> lists;
    lists.push_back(&world);
    for (int i = 0; i < frame->CmdListsCount; ++i) {
        lists.push_back(frame->CmdLists[i]);
    }
    ImDrawData composed = *frame;
    composed.CmdLists = lists.Data;
    composed.CmdListsCount = lists.Size;
    composed.TotalVtxCount += world.VtxBuffer.Size;
    composed.TotalIdxCount += world.IdxBuffer.Size;
    return _platform->Capture(&composed, out);
}

bool Application::WriteScreenshot(const std::string& path) {
    Image image;
    if (!CaptureFrame(image)) {
        Log::Error("Cannot write the screenshot '{}': there is no frame to read", path);
        return false;
    }
    std::string error;
    if (!WritePng(path, image, error)) {
        Log::Error("Cannot write the screenshot '{}': {}", path, error);
        return false;
    }
    Log::Info("Screenshot {}x{} written to {}", image.Width, image.Height, path);
    return true;
}

void Application::InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // One signal asks politely; the handler is then reset, so a second one ends the process.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Application::NotifyQuitSignal() {
    g_quitSignal = 1;
}
bool Application::QuitSignalled() {
    return g_quitSignal != 0;
}
void Application::ClearQuitSignal() {
    g_quitSignal = 0;
}

} // namespace Engine

#ifdef __EMSCRIPTEN__
// The page calls this on visibilitychange and pagehide (packaging/web/page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void iw_page_hidden(int hidden) {
    if (Engine::g_pageApp != nullptr) {
        Engine::g_pageApp->SetPageHidden(hidden != 0);
    }
}
#endif
