#pragma once
// The picked unit's highlight in the world: a soft pulsing outline round the unit while its
// selector is selected, hidden when it is deselected.
//
// Supports: one selector, an outline of a given size (world units) drawn above the room's furniture.
// Does not support: shapes other than a rectangle.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Engine {
class ShapeRenderer;
}

namespace Game::Improved {

class ImprovedPlaceSelector;

class ImprovedSelectorHighlight : public Engine::Behaviour {
public:
    static constexpr int SortingOrder = 30; // above furniture and people
    static constexpr double PulseSeconds = 0.8;

    void SetSelector(ImprovedPlaceSelector* selector) { _selector = selector; }
    void SetSize(float width, float depth);
    bool IsShown() const { return _shown; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(bool shown);

    ImprovedPlaceSelector* _selector = nullptr;
    Engine::ShapeRenderer* _outline = nullptr;
    float _width = 1, _depth = 1;
    bool _shown = false;
    double _phase = 0; // seconds
    Vorn::ScopedConnection _selected;
    Vorn::ScopedConnection _deselected;
};

} // namespace Game::Improved
