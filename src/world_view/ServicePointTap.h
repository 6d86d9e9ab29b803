#pragma once
// ServicePointTap: a service point on the field is tappable only while it serves, so a tap there
// speeds its service up; the rest of the time the tap falls through to the room under it.
//
// Supports: a point bound to its state after this is made (it follows the point's Initialized), the
// point's timer starting and stopping (the collider follows at once).
// Does not support: a point that is bound twice.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Engine {
class BoxCollider;
}
namespace Game::GameWorld::Rooms::Service {
class ServicePoint;
}

namespace Game::WorldView {

class ServicePointTap final : public Engine::Behaviour {
public:
    // Before creation.
    void Setup(GameWorld::Rooms::Service::ServicePoint* point, Engine::BoxCollider* collider) {
        _point = point;
        _collider = collider;
    }
    bool IsServing() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void Follow();

    GameWorld::Rooms::Service::ServicePoint* _point = nullptr;
    Engine::BoxCollider* _collider = nullptr;
    Vorn::ScopedConnection _initialized, _started, _stopped;
};

} // namespace Game::WorldView
