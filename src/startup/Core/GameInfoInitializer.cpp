/*
 * Joins the loaded game state to the scene's Initializer: Awake either calls OnLoaded directly or
 * leaves it to the Loaded event.
 */
#include "startup/Core/GameInfoInitializer.h"

#include "engine/log/Log.h"
#include "framework/Initialization/Initializer.h"
#include "startup/Core/GameInfo.h"

namespace Game::Core {

void GameInfoInitializer::Awake() {
    GameInfo* gameInfo = GameInfo::Instance();
    if (gameInfo == nullptr) {
        Engine::Log::Error("[Startup] GameInfoInitializer found no GameInfo; the scene is not initialized");
        return;
    }
    if (gameInfo->IsLoaded()) {
        OnLoaded();
        return;
    }
    _loadedConnection = gameInfo->Loaded().Subscribe([this] { OnLoaded(); });
}

void GameInfoInitializer::OnLoaded() {
    // On the direct path from Awake nothing was subscribed, so this call must also work on an
    // empty connection.
    _loadedConnection.Disconnect(); // one-shot: removed before the work
    if (_initializer == nullptr) {
        Engine::Log::Error("[Startup] GameInfoInitializer has no Initializer set");
        return;
    }
    _initializer->Init();
}

} // namespace Game::Core
