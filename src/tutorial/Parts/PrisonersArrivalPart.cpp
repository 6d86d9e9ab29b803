/*
 * Collects what an arrival needs and hands it to TutorialArrival. Init finds the admission and the
 * spawn point in the scene, while the arrival itself must be given through SetArrival before Init.
 * StartTutorial only starts the routine, so the part finishes without waiting for the prisoners.
 */
#include "tutorial/Parts/PrisonersArrivalPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "prison_world/Prisonable/Arrival/PrisonAdmission.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonersUnloading.h"
#include "tutorial/Parts/TutorialArrival.h"

namespace Game::Tutorial {

void PrisonersArrivalPart::Init(TutorialContext& context) {
    PartTutorial::Init(context);
    _prisonAdmission = Engine::FindObjectOfType<GameWorld::Prisonable::Arrival::PrisonAdmission>();
    // The prisoners step out where the van lets them out.
    auto* unloading =
        Engine::FindObjectOfType<GameWorld::Prisonable::Arrival::Transportation::PrisonersUnloading>();
    // A null spawn point is not an error: the arrival then gets its prisoners from the creator
    // without a place.
    _spawnPoint = unloading != nullptr ? unloading->SpawnPoint() : nullptr;
    if (_arrival == nullptr) {
        MissingTarget("there is no arrival to start");
    } else if (_prisonAdmission == nullptr) {
        MissingTarget("there is no admission");
    }
}

void PrisonersArrivalPart::StartTutorial() {
    _arrival->Bring(TutorialArrival::PrisonerCount, _spawnPoint, _prisonAdmission);
    FinishTutorial();
}

} // namespace Game::Tutorial
