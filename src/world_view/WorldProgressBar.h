#pragma once
// WorldProgressBar: a small bar on the field that a timer display fills (a service point's timer over
// the point). The fill grows from the left as the timer runs out.
//
// Supports: values outside 0..1 (clamped), a bar made before its shapes are given (nothing drawn).
// Does not support: animation (the timer's ticks move it often enough).

#include "engine/core/Behaviour.h"
#include "framework/Timers/IProgressive.h"

namespace Engine {
class ShapeRenderer;
}

namespace Game::WorldView {

class WorldProgressBar final : public Engine::Behaviour, public Vorn::Time::Timer::IProgressive {
public:
    // Builds the bar's shapes on its own object: width and depth in world units.
    void Build(float width, float depth, int sortingOrder);
    // The timer display's value: the fraction of the timer still to run.
    void SetValue(double value) override { ResetValue(value); }
    void ResetValue(double value) override;
    double Filled() const { return _filled; } // 0..1, the part done

private:
    Engine::ShapeRenderer* _fill = nullptr;
    float _width = 0;
    double _filled = 0;
};

} // namespace Game::WorldView
