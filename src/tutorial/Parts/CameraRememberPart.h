#pragma once
// CameraRememberPart: the camera remembers where it is now (without taking the player's control
// away), so the flights back from the windows return here; completes at once.

#include "camera_input/CameraControl/CameraMovement.h"
#include "tutorial/Core/PartTutorial.h"
#include "tutorial/Core/TutorialTargets.h"

namespace Game::Tutorial {

class CameraRememberPart final : public PartTutorial {
public:
    void Init(TutorialContext& context) override {
        PartTutorial::Init(context);
        _cameraMovement = TutorialTargets::FindCameraMovement();
        if (_cameraMovement == nullptr) {
            MissingTarget("there is no camera movement");
        }
    }
    void StartTutorial() override {
        _cameraMovement->RerememberPosition();
        FinishTutorial();
    }
    const char* KindName() const override { return "CameraRememberPart"; }

private:
    CameraControl::CameraMovement* _cameraMovement = nullptr;
};

} // namespace Game::Tutorial
