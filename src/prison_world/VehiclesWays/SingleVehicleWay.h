#pragma once
// VehicleWay and SingleVehicleWay: a road leg a vehicle is put on; the single way takes one vehicle at a
// time (busy while it drives) and reports its end.

#include "engine/core/Behaviour.h"
#include "prison_world/VehiclesWays/ISplineMovable.h"

#include <memory>

namespace Game::VehiclesWays {

class VehicleWay : public Engine::Behaviour {
public:
    virtual void AddSplineMovable(ISplineMovable& movable) = 0;
    Vorn::Sink<ISplineMovable&>& MoveEnded() { return _moveEnded; }

protected:
    Vorn::Event<ISplineMovable&> _moveEnded;
};

class SingleVehicleWay final : public VehicleWay {
public:
    void SetMovementData(GameWorld::Vehicles::MovementData data) { _movementData = data; } // scene data
    // A spline of this leg's own (kept as long as the way).
    const Engine::Spline& OwnPath(std::unique_ptr<Engine::Spline> path) {
        _ownPath = std::move(path);
        return *_ownPath;
    }
    const GameWorld::Vehicles::MovementData& Data() const { return _movementData; }
    bool IsBusy() const { return _isBusy; }
    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }

    void AddSplineMovable(ISplineMovable& movable) override {
        SetIsBusy(true);
        _splineMovable = &movable;
        _ended = movable.MoveEnded().Subscribe([this](ISplineMovable& m) { OnMoveEnded(m); });
        movable.Move(_movementData);
    }
    void Clear() {
        _ended.Disconnect();
        _splineMovable = nullptr;
        SetIsBusy(false);
    }

protected:
    void OnDestroy() override { _ended.Disconnect(); }

private:
    void OnMoveEnded(ISplineMovable& movable) {
        _ended.Disconnect();
        _splineMovable = nullptr;
        SetIsBusy(false);
        _moveEnded.Invoke(movable);
    }
    void SetIsBusy(bool isBusy) {
        if (_isBusy != isBusy) {
            _isBusy = isBusy;
            _busyChanged.Invoke(isBusy);
        }
    }

    GameWorld::Vehicles::MovementData _movementData;
    std::unique_ptr<Engine::Spline> _ownPath;
    ISplineMovable* _splineMovable = nullptr;
    bool _isBusy = false;
    Vorn::Event<bool> _busyChanged;
    Vorn::ScopedConnection _ended;
};

} // namespace Game::VehiclesWays
