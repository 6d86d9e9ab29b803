/*
 * Runs a coroutine that makes one prisoner at a time and passes it to the admission, pausing
 * between them.
 */
#include "tutorial/Parts/TutorialArrival.h"

#include "engine/core/GameObject.h"
#include "movement/Visitors/Prisoner.h"
#include "movement/Visitors/VisitorCreator.h"
#include "prison_world/Prisonable/Arrival/PrisonAdmission.h"

namespace Game::Tutorial {

void TutorialArrival::Bring(int count, Engine::GameObject* spawnPoint,
                            GameWorld::Prisonable::Arrival::PrisonAdmission* admission) {
    StartRoutine(Arriving(count, spawnPoint, admission));
}

Engine::Routine TutorialArrival::Arriving(int count, Engine::GameObject* spawnPoint,
                                          GameWorld::Prisonable::Arrival::PrisonAdmission* admission) {
    // A counter, not a flag, because arrivals may overlap; the loop leaves by break so that the
    // decrement below is still reached.
    ++_running;
    for (int i = 0; i < count; ++i) {
        // Fetched anew each round, since the creator may have gone during the wait.
        auto* creator = Visitors::PrisonerCreator::Instance();
        if (creator == nullptr || admission == nullptr) {
            break;
        }
        Visitors::Detainable::Prisoner* prisoner =
            spawnPoint != nullptr ? creator->Get(*spawnPoint) : creator->Get();
        if (prisoner == nullptr) {
            break;
        }
        if (!admission->TryAddVisitor(*prisoner)) {
            prisoner->Destroy();
            break;
        }
        ++_brought;
        // The wait follows the last prisoner too: four come at about 0, 0.4, 0.8 and 1.2 s, and
        // IsBringing turns false at about 1.6 s.
        co_await Engine::WaitForSeconds{Interval};
    }
    --_running;
}

} // namespace Game::Tutorial
