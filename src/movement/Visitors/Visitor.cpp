/*
 * Gives a visitor access to its movement and ends its time in the world. The movement is looked up
 * once and cached, and Destroy uses it to stop the walk before the object is returned or
 * destroyed.
 */
#include "movement/Visitors/Visitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/pool/ObjectPool.h"
#include "movement/Visitors/VisitorMovement.h"

#include <stdexcept>

namespace Game::Visitors::Common {

void Visitor::Awake() {
    _movement = GetGameObject().GetComponent<VisitorMovement>();
}

VisitorMovement& Visitor::Movement() {
    if (_movement == nullptr) {
        _movement = GetGameObject().GetComponent<VisitorMovement>();
        if (_movement == nullptr) {
            throw std::logic_error("The visitor has no movement");
        }
    }
    return *_movement;
}

void Visitor::Destroy() {
    // Comes first so that listeners of a running walk get Abandoned while the visitor is still in
    // place.
    Movement().Stop();
    Engine::GameObject& object = GetGameObject();
    if (object.GetComponent<Engine::PooledObject>() != nullptr) {
        Engine::ObjectPool::Instance().Return(object);
    } else {
        GetRuntime().Destroy(object);
    }
}

} // namespace Game::Visitors::Common
