#pragma once
// A tap on the field selects what lies under it.
//
// Supports: the tap rule (the press ends within 30 screen pixels of where it began and within 300 ms
// on the device clock), a ray from the camera through the tap into the scene's colliders, hits taken
// nearest first, Select() on the first hit object that carries a selectable (a selectable behaviour
// or a selectable group), and only that one.
// Does not support: long presses or drags (the camera controller pans with them).

#include "engine/core/Behaviour.h"
#include "engine/time/Clock.h"
#include "framework/Events/Event.h"

namespace Engine {
class Camera;
}

namespace Game::TapOnField {

class TapOnFieldAction;

class TapOnField : public Engine::Behaviour {
public:
    static constexpr float MaxTapDistance = 30.0f; // screen pixels
    static constexpr double MaxTapSeconds = 0.3;   // device-clock seconds

    void SetTapOnFieldAction(TapOnFieldAction* action) { _tapOnFieldAction = action; }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }

    // The tap's ray cast and selection; true when a selectable was hit.
    bool SelectAt(float x, float y);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBegan(float x, float y);
    void OnEnded(float x, float y);

    TapOnFieldAction* _tapOnFieldAction = nullptr;
    Engine::Camera* _camera = nullptr;
    Engine::DateTime _timeDown;
    float _startX = 0, _startY = 0; // screen pixels
    bool _pressed = false;          // a press began on the field and has not ended
    Vorn::ScopedConnection _beganConnection;
    Vorn::ScopedConnection _endedConnection;
};

} // namespace Game::TapOnField
