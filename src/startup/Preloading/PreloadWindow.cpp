/*
 * Moves from the loading screen to the game scene with two coroutines. LoadScene holds the load
 * back until the cover is opaque, then lets the scene activate. The Initializer's event then leads
 * through OnSceneInitialized and Close to Closing, which fades the window out and fires _closed.
 * Both routines share _waitEnd and _overrun, so waits run one at a time: WaitEnd, WaitOver, then
 * EndWait.
 */
#include "startup/Preloading/PreloadWindow.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/Initialization/Initializer.h"
#include "startup/Core/GameInfoInitializer.h"

#include <algorithm>

namespace Preloading::UI {
namespace {

// The game scene's builder places the Initializer; a scene without one still finishes the start-up.
void EnsureGameSceneStartup(Engine::Runtime& runtime) {
    if (runtime.FindObjectOfType<Vorn::Initialization::Initializer>(true) != nullptr) {
        return;
    }
    // SetInitializer has to take effect before GameInfoInitializer's Awake, which uses the pointer
    // at once when the game state is already loaded.
    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& object = runtime.CreateObject("Initializer");
    auto& initializer = object.AddComponent<Vorn::Initialization::Initializer>();
    object.AddComponent<Game::Core::GameInfoInitializer>().SetInitializer(&initializer);
}

} // namespace

void PreloadWindow::Load() {
    if (_loading) {
        return;
    }
    _loading = true;
    StartRoutine(LoadScene());
}

Engine::Routine PreloadWindow::LoadScene() {
    _loadStartedClock = Now();
    _loadStartedReal = Engine::AppInfo::SecondsSinceProgramStart();
    _waitEnd = WaitEnd(Now(), WaitBeforeLoad);
    if (!WaitOver()) {
        co_await Engine::WaitUntil([this] { return WaitOver(); });
    }
    EndWait();
    Engine::Runtime* runtime = &GetRuntime();
    _operation = runtime->Scenes().LoadSceneAsync(GameSceneIndex);
    if (!_operation) {
        co_return;
    }
    _operation->SetAllowSceneActivation(false);
    Engine::AsyncOperation* operation = _operation.get();
    // The load gets ready at the end of a frame; the wait after it counts from that frame, so a load
    // that is ready at the end of the frame that asked for it costs no frame of its own.
    double readyFrame = Now();
    // A held load stops at ReadyProgress, so waiting here for full completion would never end.
    while (operation->Progress() < ReadyProgress) {
        // Taken before suspending, so it keeps the frame before the one that sees the load ready:
        // low at 2.00 s and ready at 2.02 s gives 2.00.
        readyFrame = Now();
        co_await Engine::NextFrame{};
    }
    _waitEnd = WaitEnd(readyFrame, WaitAfterLoad);
    if (!WaitOver()) {
        co_await Engine::WaitUntil([this] { return WaitOver(); });
    }
    EndWait();
    // Subscribed before activation is allowed, so the new scene cannot initialize unnoticed.
    Vorn::Initialization::Initializer::Initialized().Subscribe(this, &PreloadWindow::OnSceneInitialized);
    _waitEnd = WaitEnd(Now(), FadeSeconds);
    while (!WaitOver()) {
        if (_background != nullptr) {
            _background->SetColor(_background->FillColor().WithAlpha(FadeShown()));
        }
        co_await Engine::NextFrame{};
    }
    EndWait();
    // The loop exits without drawing its last step, so full cover is set here before the scene may
    // appear.
    if (_background != nullptr) {
        _background->SetColor(_background->FillColor().WithAlpha(1.0f));
    }
    _operation->OnCompleted([this, runtime] {
        for (Engine::LabelRenderer* label : _fadingLabels) {
            label->SetVisible(false);
        }
        EnsureGameSceneStartup(*runtime);
    });
    _operation->SetAllowSceneActivation(true);
}

double PreloadWindow::Now() {
    return Engine::Time::RealtimeSinceStartup();
}

// With 0.02 s overrun a 0.5 s fade lasts 0.48 s; with 0.3 s overrun a 0.25 s wait still lasts
// 0.125 s.
double PreloadWindow::WaitEnd(double from, double seconds) const {
    // At most half of a wait is taken off it, so a long frame never skips one.
    return from + seconds - std::min(_overrun, seconds / 2);
}

// The slack lets a frame that lands on the end count despite floating-point rounding.
bool PreloadWindow::WaitOver() const {
    return Now() + WaitSlack >= _waitEnd;
}

void PreloadWindow::EndWait() {
    _overrun = std::max(0.0, Now() - _waitEnd);
}

// A fade shortened to 0.48 s starts at 0.04 instead of 0, and still reaches 1 at _waitEnd.
float PreloadWindow::FadeShown() const {
    return std::clamp(static_cast<float>(1.0 - (_waitEnd - Now()) / FadeSeconds), 0.0f, 1.0f);
}

void PreloadWindow::OnSceneInitialized() {
    Vorn::Initialization::Initializer::Initialized().Unsubscribe(this, &PreloadWindow::OnSceneInitialized);
    _closed.Subscribe(this, &PreloadWindow::OnClosed);
    Close();
}

void PreloadWindow::Close() {
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    StartRoutine(Closing());
}

Engine::Routine PreloadWindow::Closing() {
    _waitEnd = WaitEnd(Now(), FadeSeconds);
    while (!WaitOver()) {
        SetWindowAlpha(1.0f - FadeShown());
        co_await Engine::NextFrame{};
    }
    EndWait();
    SetWindowAlpha(0.0f);
    _closed.Invoke();
}

void PreloadWindow::SetWindowAlpha(float alpha) {
    if (_background != nullptr) {
        _background->SetColor(_background->FillColor().WithAlpha(alpha));
    }
    for (Engine::ShapeRenderer* shape : _fadingShapes) {
        shape->SetColor(shape->FillColor().WithAlpha(alpha));
    }
    for (Engine::LabelRenderer* label : _fadingLabels) {
        label->SetColor(label->TextColor().WithAlpha(alpha));
    }
}

void PreloadWindow::OnClosed() {
    _closed.Unsubscribe(this, &PreloadWindow::OnClosed);
    if (const double started = Engine::AppInfo::SecondsSinceProgramStart(); started >= 0) {
        constexpr double FixedWaits = WaitBeforeLoad + WaitAfterLoad + 2 * FadeSeconds;
        // The waits in real time: all of them in a window, next to none under a script's fake clock.
        const double clockSpan = Now() - _loadStartedClock;
        const double realSpan = _loadStartedReal >= 0 ? started - _loadStartedReal : clockSpan;
        // The ratio scales the 2.25 s of fixed waits to real time. With both spans 3 s, all 2.25 s
        // are subtracted; with 0.03 s real against 3 s on the clock, only 0.0225 s.
        const double waits = clockSpan > 0 ? FixedWaits * std::clamp(realSpan / clockSpan, 0.0, 1.0) : 0.0;
        Engine::Log::Info("[Startup] The game takes input {:.0f} ms after the program started, {:.0f} ms "
                          "beyond the loading screen's fixed waits",
                          started * 1000, (started - waits) * 1000);
    }
    // Kept last, since the window may sit on this very object and be destroyed with it.
    if (_parent != nullptr) {
        GetRuntime().Destroy(*_parent);
    }
}

// The Initialized event is static and can outlive the window, so a window destroyed early must not
// stay subscribed.
void PreloadWindow::OnDestroy() {
    Vorn::Initialization::Initializer::Initialized().Unsubscribe(this, &PreloadWindow::OnSceneInitialized);
}

} // namespace Preloading::UI
