/*
 * Draws a pulsing outline round a unit while its selector is selected. Awake builds the hidden
 * outline, the selector's two events switch it through Show, and Update then varies its opacity.
 * The selector has to be set before the behaviour is enabled, since the subscriptions are made
 * only in OnEnable.
 */
#include "camera_input/Improved/ImprovedSelectorHighlight.h"

#include "camera_input/Improved/ImprovedPlaceSelector.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Time.h"

#include <cmath>
#include <numbers>

namespace Game::Improved {

namespace {
const Engine::Color HighlightColor = Engine::Color::Hex(0xF2C230); // the reward amber: "look here"
}

void ImprovedSelectorHighlight::SetSize(float width, float depth) {
    _width = width;
    _depth = depth;
    // Before Awake there is no outline yet; the stored size is applied when Awake creates it.
    if (_outline != nullptr) {
        _outline->SetRectangle(width, depth);
    }
}

void ImprovedSelectorHighlight::Awake() {
    _outline = &GetGameObject().AddComponent<Engine::ShapeRenderer>();
    _outline->SetRectangle(_width, _depth);
    _outline->SetFilled(false);
    _outline->SetOutlineWidth(4.0f);
    _outline->SetColor(HighlightColor);
    _outline->SetSortingOrder(SortingOrder);
    _outline->SetVisible(false);
}

void ImprovedSelectorHighlight::OnEnable() {
    if (_selector == nullptr) {
        return;
    }
    _selected = _selector->Selected().Subscribe([this] { Show(true); });
    _deselected = _selector->Deselected().Subscribe([this] { Show(false); });
}

void ImprovedSelectorHighlight::OnDisable() {
    _selected.Disconnect();
    _deselected.Disconnect();
    // A deselection is no longer heard once disconnected, so the outline is hidden here.
    Show(false);
}

void ImprovedSelectorHighlight::Show(bool shown) {
    _shown = shown;
    // Restarting the phase makes each selection begin at full opacity.
    _phase = 0;
    if (_outline != nullptr) {
        _outline->SetVisible(shown);
    }
}

void ImprovedSelectorHighlight::Update() {
    if (!_shown || _outline == nullptr) {
        return;
    }
    _phase += Engine::Time::UnscaledDeltaTime();
    // The cosine is mapped to 0..1, then to an opacity of 0.45..1. With a period of 0.8 s, phase 0
    // gives 1, 0.2 s gives 0.725 and 0.4 s gives 0.45.
    const double wave = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * _phase / PulseSeconds);
    Engine::Color c = HighlightColor;
    c.a = static_cast<float>(0.45 + 0.55 * wave);
    _outline->SetColor(c);
}

} // namespace Game::Improved
