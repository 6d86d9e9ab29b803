#pragma once
// PrisonersArrivalPart: starts the first prisoners' arrival (four, 0.4 s apart, into the admission
// room) and completes at once; the arrival goes on by itself (TutorialArrival owns it).

#include "tutorial/Core/PartTutorial.h"

namespace Engine {
class GameObject;
}
namespace Game::GameWorld::Prisonable::Arrival {
class PrisonAdmission;
}

namespace Game::Tutorial {

class TutorialArrival;

class PrisonersArrivalPart final : public PartTutorial {
public:
    void SetArrival(TutorialArrival* arrival) { _arrival = arrival; }

    void Init(TutorialContext& context) override;
    void StartTutorial() override;
    const char* KindName() const override { return "PrisonersArrivalPart"; }

private:
    TutorialArrival* _arrival = nullptr;
    Engine::GameObject* _spawnPoint = nullptr;
    GameWorld::Prisonable::Arrival::PrisonAdmission* _prisonAdmission = nullptr;
};

} // namespace Game::Tutorial
