/*
 * Answers van arrivals and prisoners stepping out with short ring effects on the field. Setup
 * fills the two lists and has to run before OnEnable, which subscribes only to what they hold at
 * that moment. Each handler asks IdleEffect for a FieldEffect that is not playing and starts it at
 * once, so events that overlap get separate effects.
 */
#include "world_view/ArrivalEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonVan.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonVanRoute.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonersUnloading.h"
#include "world_view/FieldEffect.h"
#include "world_view/WorldPalette.h"

#include <algorithm>

namespace Game::WorldView {

namespace {

// A square on the ground plane reaching half to each side: half 1.6 gives 3.2 by 3.2.
Game::Level::LayoutRect Around(Engine::Vector3 at, float half) {
    return {at.x - half, at.z - half, at.x + half, at.z + half};
}

} // namespace

void ArrivalEffects::Setup(Engine::Runtime& runtime) {
    _routes = runtime.FindObjectsOfType<VanRoute>(true);
    _unloadings = runtime.FindObjectsOfType<Unloading>(true);
}

void ArrivalEffects::OnEnable() {
    for (VanRoute* route : _routes) {
        // A leg's end with the van still there is its arrival; the van is gone after the outward leg.
        _connections.push_back(route->MoveEnded().Subscribe([this, route] {
            if (route->Van() == nullptr) {
                return;
            }
            ++_vanEffects;
            IdleEffect().Play(Around(route->Van()->GetGameObject().Position(), 1.6f), Palette::Hazard, 0.45f,
                              1.4f);
        }));
    }
    for (Unloading* unloading : _unloadings) {
        _connections.push_back(unloading->VisitorLeft().Subscribe([this, unloading](auto&) {
            if (unloading->SpawnPoint() == nullptr) {
                return;
            }
            ++_stepOutEffects;
            IdleEffect().Play(Around(unloading->SpawnPoint()->Position(), 0.4f), Palette::Prisoner, 0.35f,
                              0.7f);
        }));
    }
}

void ArrivalEffects::OnDisable() {
    // Without this, enabling again would subscribe a second time and count each event twice.
    _connections.clear();
}

int ArrivalEffects::Playing() const {
    return int(
        std::count_if(_effects.begin(), _effects.end(), [](const FieldEffect* e) { return e->IsPlaying(); }));
}

FieldEffect& ArrivalEffects::IdleEffect() {
    for (FieldEffect* effect : _effects) {
        if (!effect->IsPlaying()) {
            return *effect;
        }
    }
    // Reached only when the whole pool is playing, so the pool grows to the largest number of
    // effects that ran at once. The caller must play the result before asking again, or it gets
    // the same one.
    Engine::GameObject& object =
        GetGameObject().GetRuntime().CreateObject("Arrival effect", &GetGameObject());
    _effects.push_back(&object.AddComponent<FieldEffect>());
    return *_effects.back();
}

} // namespace Game::WorldView
