/*
 * Starts the world in two phases. Init binds the rooms and initializes the prison, then waits for
 * the initializer's signal; OnInitialized then loads the visitors, starts the arrival and switches
 * the ticker on. Prison, admission and arrival are optional, and a null one is skipped.
 */
#include "prison_world/World.h"

#include "engine/log/Log.h"
#include "framework/Initialization/Initializer.h"
#include "framework/Timers/TimerTicker.h"
#include "prison_world/Rooms/TotalRooms.h"
#include "world_state/Core/WorldState.h"

namespace Game::GameWorld {

void World::Init() {
    if (_isInitializing || _isStarted) {
        Engine::Log::Warning("[World] Init was called again; the world starts once");
        return;
    }
    _isInitializing = true;
    // Rooms come before the prison, whose Init looks up rooms that must be bound by then.
    BindRooms();
    InitPrison();
    _initialized = Vorn::Initialization::Initializer::Initialized().Subscribe([this] { OnInitialized(); });
}

void World::BindRooms() {
    if (_totalRooms == nullptr || _worldState == nullptr) {
        Engine::Log::Error("[World] No rooms or no world state; the rooms stay unbound");
        return;
    }
    _totalRooms->Init(_worldState->Business().Rooms());
}

void World::InitPrison() {
    if (_prison != nullptr) {
        _prison->Init();
    }
}

void World::OnInitialized() {
    // Dropped on the first signal, so a repeated one cannot load the prisoners and visitors twice.
    _initialized.Disconnect();
    _isInitializing = false;
    LoadPrisoners();
    LoadAdmission();
    InitArrival();
    StartTicker(); // last: the rebuilt visitors stand at their points before any timer resumes
    _isStarted = true;
}

void World::LoadPrisoners() {
    if (_prison != nullptr) {
        _prison->LoadPrisoners();
    }
}

void World::LoadAdmission() {
    if (_prisonAdmission != nullptr) {
        _prisonAdmission->LoadVisitors();
    }
}

void World::InitArrival() {
    if (_prisonArrival != nullptr) {
        _prisonArrival->Init();
    }
}

void World::StartTicker() {
    auto* ticker = Vorn::Time::Timer::TimerTicker::Instance();
    // Without a ticker the error is logged, yet the world still counts as started.
    if (ticker == nullptr) {
        Engine::Log::Error("[World] The scene has no timer ticker; no clock or timer will run");
        return;
    }
    ticker->SetActive(true);
}

} // namespace Game::GameWorld
