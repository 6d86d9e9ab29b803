#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/notify/DesktopNotifications.h"
#include "engine/platform/sdl/SdlAudioBackend.h"
#include "engine/platform/sdl/WindowIcon.h"
#include "engine/resources/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

namespace {

Key ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_AC_BACK:
        return Key::Escape; // the Back key of devices that have one
    case SDL_SCANCODE_RETURN:
        return Key::Enter;
    case SDL_SCANCODE_KP_ENTER:
        return Key::KeypadEnter;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    case SDL_SCANCODE_INSERT:
        return Key::Insert;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_HOME:
        return Key::Home;
    case SDL_SCANCODE_END:
        return Key::End;
    case SDL_SCANCODE_PAGEUP:
        return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return Key::PageDown;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    case SDL_SCANCODE_LGUI:
        return Key::LeftSuper;
    case SDL_SCANCODE_RGUI:
        return Key::RightSuper;
    default:
        return Key::None;
    }
}

int ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

constexpr const char* NoDisplayLine = "no display found; run with --headless, or set DISPLAY";

bool IsInvisibleVideoDriver(const char* driver) {
    return driver == nullptr || std::string_view(driver) == "offscreen" ||
           std::string_view(driver) == "dummy";
}

bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool VideoDriverAsked() {
    return HasEnv("SDL_VIDEODRIVER");
}

bool HasPrefix(const std::string& name, std::string_view prefix) {
    return name.compare(0, prefix.size(), prefix) == 0;
}

// The name OpenGL gives for the renderer of the current context ("llvmpipe (LLVM 15.0.6, 256
// bits)"); empty when it cannot be read.
std::string CurrentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// The accelerated renderer where there is a GPU, else SDL's software one. Mesa's rasterisers take a
// quarter of a second to start and draw the game slower than SDL's own software renderer, so without
// a GPU device that one is made straight away, and an OpenGL renderer that turns out to be one of
// them is replaced. SDL_RENDER_DRIVER, where set, chooses instead.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool driverAsked = asked != nullptr && *asked != '\0';
#ifdef __EMSCRIPTEN__
    // A page draws through WebGL where the browser has it (it knows best whether a GPU is there).
    if (SDL_Renderer* webgl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED); webgl != nullptr) {
        return webgl;
    }
    Log::Info("No WebGL ({}); drawing in software", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
#endif
    if (!driverAsked && !SdlPlatform::HasGpuDevice("/dev")) {
        Log::Info("No GPU device; drawing in software");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        Log::Info("No GPU renderer ({}); drawing in software", SDL_GetError());
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (driverAsked || info.name == nullptr || !HasPrefix(info.name, "opengl")) {
        return renderer;
    }
    if (const std::string gl = CurrentGlRenderer(); SdlPlatform::IsSoftwareRasteriser(gl)) {
        Log::Info("OpenGL draws on the CPU here ({}); drawing with SDL's software renderer instead", gl);
        SDL_DestroyRenderer(renderer);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

} // namespace

bool SdlPlatform::HasGpuDevice(const std::string& devFolder) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(devFolder) / "nvidiactl", error)) {
        return true; // NVIDIA's own driver, which may offer no DRM node
    }
    const std::filesystem::path dri = std::filesystem::path(devFolder) / "dri";
    for (std::filesystem::directory_iterator it(dri, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (HasPrefix(name, "renderD") || HasPrefix(name, "card")) {
            return true;
        }
    }
    return false;
}

bool SdlPlatform::IsSoftwareRasteriser(std::string_view glRenderer) {
    for (const std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (glRenderer.find(cpu) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool SdlPlatform::StartVideo() {
    // The game takes no typed text, so X's table of compose sequences, which its input method reads
    // from a large file while the video system starts (15 ms and more), is not wanted: an empty one
    // is named for that moment, unless the environment names one. Anything started later (the link
    // opener) sees the environment as it was.
    const bool nameCompose = std::getenv("XCOMPOSEFILE") == nullptr;
    if (nameCompose) {
        ::setenv("XCOMPOSEFILE", "/dev/null", 0);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (nameCompose) {
        ::unsetenv("XCOMPOSEFILE");
    }
    return started;
}

SdlPlatform::SdlPlatform(std::string title, int width, int height)
    : _title(std::move(title)), _width(std::max(1, width)), _height(std::max(1, height)) {}

SdlPlatform::~SdlPlatform() {
    Stop();
}

std::vector<std::string> SdlPlatform::PreferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return out;
    }
    for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
        out.push_back(l->country != nullptr ? std::string(l->language) + "_" + l->country : l->language);
    }
    SDL_free(locales);
    return out;
}

bool SdlPlatform::Start() {
    if (_window != nullptr) {
        return true;
    }
    const auto started = std::chrono::steady_clock::now();
    const auto msSince = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    };
    // (A web page is its own display: the canvas.)
#ifndef __EMSCRIPTEN__
    if (!VideoDriverAsked()) {
        const bool x11 = HasEnv("DISPLAY");
        if (!x11 && !HasEnv("WAYLAND_DISPLAY")) {
            Log::Error("{}", NoDisplayLine);
            return false;
        }
        if (!HasEnv("WAYLAND_DISPLAY")) {
            // Outside a Wayland session its library would only print complaints before X is tried.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        }
    }
#endif
    if (!StartVideo()) {
        Log::Error("{} ({})", NoDisplayLine, SDL_GetError());
        return false;
    }
    _videoStarted = true;
    // Where no display answers SDL falls back to a driver that shows nothing; a game nobody can see
    // would run until killed. Those drivers are only taken when SDL_VIDEODRIVER asks for them.
    if (IsInvisibleVideoDriver(SDL_GetCurrentVideoDriver()) && !VideoDriverAsked()) {
        Log::Error("{}", NoDisplayLine);
        Stop();
        return false;
    }
    AppInfo::SetPreferredLocales(PreferredLocales());
    // Without a GPU renderer the software one draws into the window's own surface. SDL would show
    // that surface through a GL texture where GL exists (llvmpipe without a GPU), which costs more
    // than it saves; the environment may still ask for it.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE;
#ifdef __EMSCRIPTEN__
    // The canvas follows the browser window and draws at the display's pixel ratio.
    windowFlags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    _window = SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _width,
                               _height, windowFlags);
    if (_window == nullptr) {
        Log::Error("Cannot open the window: {}", SDL_GetError());
        Stop();
        return false;
    }
    SetWindowIcon(_window);
    SDL_Renderer* renderer = CreateRenderer(_window);
    if (renderer == nullptr) {
        Log::Error("Cannot make a renderer: {}", SDL_GetError());
        Stop();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    _rendererName = info.name != nullptr ? info.name : "unknown";
    _target.Attach(renderer);
    SDL_StartTextInput();
    const double windowMs = msSince(started);
    // The sound device opens on a worker (it can take a tenth of a second, longer where no sound card
    // answers); sounds asked for meanwhile start once it is open.
    const auto audioStarted = std::chrono::steady_clock::now();
    AudioDevice::SetBackend(std::make_unique<DeferredAudioBackend>(&OpenSdlAudioBackend));
    _audioStarted = true;
    const double audioMs = msSince(audioStarted);
    const auto notificationsStarted = std::chrono::steady_clock::now();
    if (auto notifications =
            CreateDesktopNotificationService(_title, Resources::ContentRoot() + "/Icons/GameIcon.png")) {
        Notifications::SetService(std::move(notifications));
        _notificationsStarted = true;
    }
    Log::Info(
        "Window {}x{} with the {} renderer (window {:.1f} ms, audio {:.1f} ms, notifications {:.1f} ms)",
        _width, _height, _rendererName, windowMs, audioMs, msSince(notificationsStarted));
    return true;
}

void SdlPlatform::Stop() {
    if (_audioStarted) {
        AudioDevice::SetBackend(nullptr); // back to the silent, recording one
        _audioStarted = false;
    }
    if (_notificationsStarted) {
        Notifications::SetService(nullptr); // closes the shown ones
        _notificationsStarted = false;
    }
    _target.StopGui();
    if (SDL_Renderer* renderer = _target.Renderer()) {
        SDL_DestroyRenderer(renderer);
        _target.Attach(nullptr);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _videoStarted = false;
    }
}

void SdlPlatform::Raise() {
    if (_window != nullptr) {
        SDL_RestoreWindow(_window);
        SDL_RaiseWindow(_window);
    }
}

ScreenSize SdlPlatform::Size() const {
    int width = _width;
    int height = _height;
    if (_target.Renderer() != nullptr) {
        SDL_GetRendererOutputSize(_target.Renderer(), &width, &height);
    }
    return {width, height};
}

void SdlPlatform::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) const {
    using T = PlatformEventType;
    switch (event.type) {
    case SDL_QUIT:
        out.push_back(PlatformEvent::Of(T::Quit));
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.push_back(PlatformEvent::Of(T::Quit));
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back(PlatformEvent::Of(T::FocusLost));
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back(PlatformEvent::Of(T::FocusGained));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            out.push_back(PlatformEvent::Of(T::Minimized));
            break;
        case SDL_WINDOWEVENT_RESTORED:
            out.push_back(PlatformEvent::Of(T::Restored));
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const ScreenSize size = Size();
            out.push_back(PlatformEvent::Resize(size.Width, size.Height));
            break;
        }
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        // SDL copies every touch as a mouse event too; the touch itself already counts.
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        out.push_back(PlatformEvent::Mouse(T::MouseMove, float(event.motion.x), float(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        const int button = ToButton(event.button.button);
        if (button >= 0) {
            out.push_back(PlatformEvent::Mouse(event.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp,
                                               float(event.button.x), float(event.button.y), button));
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        float dx = float(event.wheel.x);
        float dy = float(event.wheel.y);
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            dx = -dx;
            dy = -dy;
        }
        out.push_back(PlatformEvent::Wheel(dx, dy));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touch positions come normalised to the window.
        const ScreenSize size = Size();
        const T type = event.type == SDL_FINGERDOWN ? T::TouchDown
                       : event.type == SDL_FINGERUP ? T::TouchUp
                                                    : T::TouchMove;
        out.push_back(PlatformEvent::Touch(type, std::int64_t(event.tfinger.fingerId),
                                           event.tfinger.x * float(size.Width),
                                           event.tfinger.y * float(size.Height)));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat != 0) {
            break;
        }
        const Key key = ToKey(event.key.keysym.scancode);
        if (key != Key::None) {
            out.push_back(PlatformEvent::KeyEvent(event.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, key));
        }
        break;
    }
    case SDL_TEXTINPUT:
        out.push_back(PlatformEvent::TextInput(event.text.text));
        break;
    default:
        break;
    }
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    if (_audioStarted) {
        AudioDevice::Backend().Update(); // the sound device, once its worker has opened it
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Translate(event, out);
    }
}

void SdlPlatform::Draw(ImDrawData* frame) {
    _target.DrawFrame(frame);
    if (_target.Renderer() != nullptr) {
        SDL_RenderPresent(_target.Renderer());
    }
}

bool SdlPlatform::Capture(ImDrawData* frame, Image& out) {
    // Read back before presenting: after a present the back buffer's content is undefined.
    _target.DrawFrame(frame);
    return _target.ReadPixels(out);
}

void SdlPlatform::SetVSync(bool on) {
    if (on == _vsync || _target.Renderer() == nullptr) {
        return;
    }
    if (SDL_RenderSetVSync(_target.Renderer(), on ? 1 : 0) != 0) {
        Log::Warning("Cannot switch vsync {}: {}", on ? "on" : "off", SDL_GetError());
    }
    _vsync = on;
}

void SdlPlatform::Idle(int milliseconds) {
    // Wake for the next event, or after the wait; the event stays queued for the next poll.
    SDL_WaitEventTimeout(nullptr, std::max(0, milliseconds));
}

} // namespace Engine
