#pragma once
// PrisonVanCreator: hands out the vans of a road. The level builds the vans (so they get their look
// with the level) and the creator keeps them as its pool: Get shows an idle one at a point, a van
// destroyed at the end of its trip is hidden and idle again.

#include "engine/core/Behaviour.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonVan.h"

#include <vector>

namespace Game::GameWorld::Prisonable::Arrival::Transportation {

class PrisonVanCreator final : public Engine::Behaviour {
public:
    // Scene data: the vans, hidden while idle.
    void SetVans(std::vector<PrisonVan*> vans) {
        _idle = std::move(vans);
        for (PrisonVan* van : _idle) {
            van->SetReturn([this](PrisonVan& v) { Return(v); });
            van->GetGameObject().SetActive(false);
        }
    }
    // An idle van at the point's position and rotation; nullptr when every van is on the road.
    PrisonVan* Get(const Engine::GameObject& point) {
        if (_idle.empty()) {
            return nullptr;
        }
        PrisonVan* van = _idle.back();
        _idle.pop_back();
        van->GetGameObject().SetPosition(point.Position());
        van->GetGameObject().SetRotation(point.Rotation());
        van->GetGameObject().SetActive(true);
        return van;
    }
    std::size_t IdleCount() const { return _idle.size(); }

private:
    void Return(PrisonVan& van) {
        van.GetGameObject().SetActive(false);
        _idle.push_back(&van);
    }

    std::vector<PrisonVan*> _idle;
};

} // namespace Game::GameWorld::Prisonable::Arrival::Transportation
