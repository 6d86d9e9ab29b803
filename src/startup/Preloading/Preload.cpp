/*
 * Sets the frame rate, then passes control to the preload window, directly or through the game
 * state's Loaded event.
 */
#include "startup/Preloading/Preload.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "startup/Core/GameInfo.h"
#include "startup/Preloading/PreloadWindow.h"

namespace Preloading {

void Preload::Awake() {
    Engine::Time::SetVSync(false);
    Engine::Time::SetTargetFrameRate(60);
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    if (gameInfo == nullptr) {
        Engine::Log::Error("[Startup] Preload found no GameInfo; the game scene is not loaded");
        return;
    }
    if (gameInfo->IsLoaded()) {
        Load();
        return;
    }
    _loadedConnection = gameInfo->Loaded().Subscribe([this] {
        _loadedConnection.Disconnect(); // one-shot: removed before the work
        Load();
    });
}

// Repeated calls are harmless while a window is set, because the window's own _loading flag lets
// only the first one through.
void Preload::Load() {
    if (_preloadWindow != nullptr) {
        _preloadWindow->Load();
    }
}

} // namespace Preloading
