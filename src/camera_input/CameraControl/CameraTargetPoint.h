#pragma once
// Where a camera flight goes: this object's position, at an orthographic size.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Game::CameraControl {

class CameraTargetPoint : public Engine::Behaviour {
public:
    float Size() const { return _size; } // orthographic size, world units
    void SetSize(float size) { _size = size; }
    Engine::Vector3 Position() const { return GetGameObject().Position(); }

private:
    float _size = 5;
};

} // namespace Game::CameraControl
