#pragma once
// TutorialArrival: brings the tutorial's first prisoners, 0.4 s apart, from the van's door straight
// into the admission room. It lives on its own object, apart from the tutorial, so every prisoner
// comes even when the part that started it, or the whole tutorial, is gone before the last one
// (a quick tap through the closing dialog, an arrival as the last part).
//
// Supports: Bring(count): stops early, without error, when the admission takes no more (the prisoner
// made for it is given back to the pool).
// Does not support: two arrivals at once (a second Bring waits for none; both run).

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}
namespace Game::GameWorld::Prisonable::Arrival {
class PrisonAdmission;
}

namespace Game::Tutorial {

class TutorialArrival final : public Engine::Behaviour {
public:
    static constexpr int PrisonerCount = 4;
    static constexpr double Interval = 0.4; // seconds between two prisoners

    void Bring(int count, Engine::GameObject* spawnPoint,
               GameWorld::Prisonable::Arrival::PrisonAdmission* admission);
    int Brought() const { return _brought; }
    bool IsBringing() const { return _running > 0; }

private:
    Engine::Routine Arriving(int count, Engine::GameObject* spawnPoint,
                             GameWorld::Prisonable::Arrival::PrisonAdmission* admission);

    int _brought = 0;
    int _running = 0;
};

} // namespace Game::Tutorial
