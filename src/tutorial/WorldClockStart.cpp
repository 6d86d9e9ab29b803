/*
 * Init only subscribes; the clock itself is chosen and started when the Initialized event fires,
 * so SetWorldTime still has effect until then.
 */
#include "tutorial/WorldClockStart.h"

#include "engine/log/Log.h"
#include "framework/Initialization/Initializer.h"
#include "world_state/Core/WorldTime.h"

namespace Game::Tutorial {

void WorldClockStart::Init() {
    _initialized = Vorn::Initialization::Initializer::Initialized().Subscribe([this] { OnInitialized(); });
}

void WorldClockStart::OnInitialized() {
    // Dropping the connection first makes this run once, even if the event fires again.
    _initialized.Disconnect();
    Core::World::WorldTime* worldTime =
        _worldTime != nullptr ? _worldTime : Core::World::WorldTime::Instance();
    if (worldTime == nullptr) {
        Engine::Log::Error("[Tutorial] There is no world clock to start");
        return;
    }
    worldTime->Start();
}

} // namespace Game::Tutorial
