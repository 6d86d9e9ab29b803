#pragma once
// PrisonVan: the van that brings prisoners, driven along its road by the engine's spline mover. Its
// position is what the look of the van follows.

#include "engine/core/GameObject.h"
#include "engine/spline/Spline.h"
#include "prison_world/VehiclesWays/ISplineMovable.h"

#include <functional>

namespace Game::GameWorld::Prisonable::Arrival::Transportation {

class PrisonVan final : public Engine::Behaviour, public VehiclesWays::ISplineMovable {
public:
    Vorn::Sink<ISplineMovable&>& MoveEnded() override { return _moveEnded; }
    Engine::SplineMover& SplineMover() override {
        if (_mover == nullptr) {
            _mover = GetGameObject().GetComponent<Engine::SplineMover>();
            if (_mover == nullptr) {
                _mover = &GetGameObject().AddComponent<Engine::SplineMover>();
            }
        }
        return *_mover;
    }
    void Move(const Vehicles::MovementData& data) override {
        if (data.Path == nullptr) {
            _moveEnded.Invoke(*this);
            return;
        }
        SplineMover().Follow(*data.Path, !data.IsBackwards, data.Speed, data.EasyType,
                             [this] { _moveEnded.Invoke(*this); });
    }
    // Back to its creator (hidden until the next trip).
    void Destroy() override {
        if (_onDestroy) {
            _onDestroy(*this);
        }
    }
    void SetReturn(std::function<void(PrisonVan&)> onDestroy) { _onDestroy = std::move(onDestroy); }

private:
    Vorn::Event<ISplineMovable&> _moveEnded;
    Engine::SplineMover* _mover = nullptr;
    std::function<void(PrisonVan&)> _onDestroy;
};

} // namespace Game::GameWorld::Prisonable::Arrival::Transportation
