#pragma once
// Sets the engine's target frame rate when its object is created (designer-set count).

#include "engine/core/Behaviour.h"

namespace Vorn::Common::Extensions {

class FPSInstaller final : public Engine::Behaviour {
public:
    void SetCountFPS(int countFPS) { _countFPS = countFPS; }

protected:
    void Awake() override;

private:
    int _countFPS = 60; // frames per second
};

} // namespace Vorn::Common::Extensions
