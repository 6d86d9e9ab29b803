#pragma once
// PrisonersUnloading: lets prisoners out of the van's door one by one, 0.5 seconds apart (a routine of
// this object, on the scaled frame time), then reports Unloaded.

#include "engine/core/GameObject.h"
#include "movement/Delegates/VisitorDelegates.h"
#include "movement/Visitors/Prisoner.h"
#include "movement/Visitors/VisitorCreator.h"

namespace Game::GameWorld::Prisonable::Arrival::Transportation {

class PrisonersUnloading final : public Engine::Behaviour {
public:
    static constexpr double UnloadInterval = 0.5; // seconds between two prisoners

    void SetSpawnPoint(Engine::GameObject* spawnPoint) { _spawnPoint = spawnPoint; } // scene data
    Engine::GameObject* SpawnPoint() const { return _spawnPoint; }
    Vorn::Sink<>& Unloaded() { return _unloaded; }
    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }
    bool IsUnloading() const { return _isUnloading; }

    void Unload(int count) { StartRoutine(Unloading(count)); }

private:
    Engine::Routine Unloading(int count) {
        _isUnloading = true;
        for (int i = 0; i < count; ++i) {
            co_await Engine::WaitForSeconds{UnloadInterval};
            auto* creator = Visitors::PrisonerCreator::Instance();
            Visitors::Detainable::Prisoner* prisoner =
                creator == nullptr ? nullptr
                                   : (_spawnPoint != nullptr ? creator->Get(*_spawnPoint) : creator->Get());
            if (prisoner != nullptr) {
                _visitorLeft.Invoke(*prisoner);
            }
        }
        _isUnloading = false;
        _unloaded.Invoke();
    }

    Engine::GameObject* _spawnPoint = nullptr;
    bool _isUnloading = false;
    Vorn::Event<> _unloaded;
    Delegates::VisitorLeft _visitorLeft;
};

} // namespace Game::GameWorld::Prisonable::Arrival::Transportation
