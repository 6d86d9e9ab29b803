#pragma once
// A unit of a room on the field (a service place, a piece of furniture, the room's own improvement)
// that the room window can pick: it knows its improved state and where the camera looks at it.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Game::CameraControl {
class CameraTargetPoint;
}

namespace Game::Improved {

class ImprovedState;

class ImprovedPlaceSelector : public Engine::Behaviour {
public:
    void SetImprovedState(ImprovedState* state) { _improvedStateIncludable = state; }
    void SetCameraTargetPoint(CameraControl::CameraTargetPoint* point) { _cameraTargetPoint = point; }

    int Id() const; // 0 without a state
    ImprovedState* GetImprovedState() const { return _improvedStateIncludable; }
    CameraControl::CameraTargetPoint* CameraTargetPoint() const { return _cameraTargetPoint; }

    Vorn::Sink<>& Selected() { return _selected; }
    Vorn::Sink<>& Deselected() { return _deselected; }
    void Select() { _selected.Invoke(); }
    void Deselect() { _deselected.Invoke(); }

private:
    ImprovedState* _improvedStateIncludable = nullptr;
    CameraControl::CameraTargetPoint* _cameraTargetPoint = nullptr;
    Vorn::Event<> _selected;
    Vorn::Event<> _deselected;
};

} // namespace Game::Improved
