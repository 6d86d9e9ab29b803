/*
 * Connects events raised elsewhere in the scene to the sounds that answer them, using the
 * GameSounds component found on the audio object. The connection is made once, over the objects
 * found at the time of the call, so this has to run after the prison, the reward accrual and the
 * windows are built.
 */
#include "app/scenes/GameSoundsWiring.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "prison_world/Prisonable/Arrival/PrisonArrival.h"
#include "rewards/Reward/RewardAccrual.h"
#include "ui/Audio/Audio.h"
#include "ui/Audio/GameSounds.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"

namespace Game::App {

void WireGameSounds(Engine::Runtime& runtime) {
    using Sounds::SoundType;
    Sounds::Audio* audio = Sounds::Audio::Instance();
    Sounds::GameSounds* sounds =
        audio != nullptr ? audio->GetGameObject().GetComponent<Sounds::GameSounds>() : nullptr;
    // An audio object that carries no GameSounds counts the same as no audio: nothing is
    // connected.
    if (sounds == nullptr) {
        return;
    }
    for (auto* arrival : runtime.FindObjectsOfType<GameWorld::Prisonable::Arrival::PrisonArrival>(true)) {
        sounds->PlayOn(arrival->VanArrived(), SoundType::Van);
    }
    if (auto* accrual = Purchasing::Reward::RewardAccrual::Instance()) {
        sounds->PlayOn(accrual->Paid(), SoundType::Collect);
    }
    // The offline earnings pay into the money on their own (silently, without the reward path).
    for (auto* offline :
         runtime.FindObjectsOfType<UI::Windows::OfflineEarnings::OfflineEarningsWindow>(true)) {
        sounds->PlayOn(offline->GotReward(), SoundType::Collect);
    }
}

} // namespace Game::App
