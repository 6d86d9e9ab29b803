/*
 * Takes a van from the creator's pool, drives it over two separate roads and gives it back.
 * SendInside and SendOutside each hand the van to a road and listen for that road's end, which is
 * passed on as MoveEnded. The current van and the single leg connection are shared by both legs,
 * so only one trip can run at a time; PrisonArrival ensures this for its hourly vans with its own
 * flag.
 */
#pragma once
// PrisonVanRoute: a van's trip: in along the inside road to the wait point by the gate, and later out
// along the outside road, where it is given back. MoveEnded fires at the end of each leg.

#include "engine/core/GameObject.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonVanCreator.h"
#include "prison_world/VehiclesWays/SingleVehicleWay.h"

namespace Game::GameWorld::Prisonable::Arrival::Transportation {

class PrisonVanRoute final : public Engine::Behaviour {
public:
    // Scene data.
    void Setup(PrisonVanCreator* creator, VehiclesWays::SingleVehicleWay* insideWay,
               VehiclesWays::SingleVehicleWay* outsideWay, Engine::GameObject* spawnPoint,
               Engine::GameObject* waitPoint) {
        _vanCreator = creator;
        _insideWay = insideWay;
        _outsideWay = outsideWay;
        _spawnPoint = spawnPoint;
        _waitPoint = waitPoint;
    }
    Vorn::Sink<>& MoveEnded() { return _moveEnded; }
    PrisonVan* Van() const { return _prisonVan; }

    // False when no van could be taken (the trip does not start).
    bool SendInside() {
        _prisonVan =
            _vanCreator != nullptr && _spawnPoint != nullptr ? _vanCreator->Get(*_spawnPoint) : nullptr;
        if (_prisonVan == nullptr || _insideWay == nullptr) {
            return false;
        }
        _legEnded = _insideWay->MoveEnded().Subscribe([this](VehiclesWays::ISplineMovable&) {
            // Dropped before MoveEnded fires, because a listener may call SendOutside at once, as
            // PrisonArrival does without an unloading. Disconnecting afterwards would cut the new
            // outward leg.
            _legEnded.Disconnect();
            if (_waitPoint != nullptr) {
                // Sets the exact waiting pose, whatever pose the road's end left.
                _prisonVan->GetGameObject().SetPosition(_waitPoint->Position());
                _prisonVan->GetGameObject().SetRotation(_waitPoint->Rotation());
            }
            _moveEnded.Invoke();
        });
        _insideWay->AddSplineMovable(*_prisonVan);
        return true;
    }
    // Without a van or an outside road the trip ends at once, and MoveEnded still fires so that
    // the caller is not left waiting.
    void SendOutside() {
        if (_prisonVan == nullptr || _outsideWay == nullptr) {
            Leave();
            return;
        }
        _legEnded = _outsideWay->MoveEnded().Subscribe([this](VehiclesWays::ISplineMovable&) {
            _legEnded.Disconnect();
            Leave();
        });
        _outsideWay->AddSplineMovable(*_prisonVan);
    }
    // Puts a van at the gate without a drive, so no MoveEnded fires; SendOutside can then take it
    // away. Van() is null if the pool is empty.
    void CreateOnWaitPoint() {
        if (_vanCreator != nullptr && _waitPoint != nullptr) {
            _prisonVan = _vanCreator->Get(*_waitPoint);
        }
    }

protected:
    void OnDestroy() override { _legEnded.Disconnect(); }

private:
    void Leave() {
        if (_prisonVan != nullptr) {
            _prisonVan->Destroy();
            // Cleared before MoveEnded, so a listener that starts the next trip does not have its
            // new van overwritten.
            _prisonVan = nullptr;
        }
        _moveEnded.Invoke();
    }

    PrisonVanCreator* _vanCreator = nullptr;
    VehiclesWays::SingleVehicleWay* _insideWay = nullptr;
    VehiclesWays::SingleVehicleWay* _outsideWay = nullptr;
    Engine::GameObject* _spawnPoint = nullptr;
    Engine::GameObject* _waitPoint = nullptr;
    // Set from the start of a trip until Leave; the creator's pool gets it back through Destroy.
    PrisonVan* _prisonVan = nullptr;
    Vorn::Event<> _moveEnded;
    Vorn::ScopedConnection _legEnded;
};

} // namespace Game::GameWorld::Prisonable::Arrival::Transportation
