#pragma once
// CameraMovementPart: flies the camera to a scene object's target point (its horizontal position at
// the camera's height, zoomed to the point's size, 0.5 s) and completes when the flight has ended.
// A flight already under way (the camera going back from a window) is let finish first, so the
// player's control it gives back at its end is never lost.

#include "tutorial/Core/PartTutorial.h"

#include <string>

namespace Game::CameraControl {
class CameraMovement;
class CameraTargetPoint;
} // namespace Game::CameraControl

namespace Game::Tutorial {

class CameraMovementPart final : public PartTutorial {
public:
    void SetTargetPoint(std::string id) { _targetId = std::move(id); }
    const std::string& TargetPointId() const { return _targetId; }

    void Init(TutorialContext& context) override;
    void StartTutorial() override;
    const char* KindName() const override { return "CameraMovementPart"; }

protected:
    void Update() override;

private:
    std::string _targetId;
    CameraControl::CameraMovement* _camera = nullptr;
    CameraControl::CameraTargetPoint* _targetPoint = nullptr;
    enum class Phase { Idle, WaitingForFlight, Flying } _phase = Phase::Idle;
};

} // namespace Game::Tutorial
