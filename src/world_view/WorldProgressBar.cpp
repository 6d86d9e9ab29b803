/*
 * Draws a two-layer bar and turns the remaining fraction it is given into the part done. Build
 * creates the shapes once; after that each value only resizes, shifts and shows or hides the fill.
 */
#include "world_view/WorldProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "world_view/WorldPalette.h"

#include <algorithm>

namespace Game::WorldView {

void WorldProgressBar::Build(float width, float depth, int sortingOrder) {
    _width = width;
    auto& back = GetGameObject().AddComponent<Engine::ShapeRenderer>();
    back.SetRectangle(width + 0.12f, depth + 0.12f);
    back.SetColor(Palette::Wall.WithAlpha(0.85f));
    back.SetSortingOrder(sortingOrder);
    _fill = &GetGameObject().AddComponent<Engine::ShapeRenderer>();
    _fill->SetColor(Palette::Offer);
    _fill->SetSortingOrder(sortingOrder + 1);
    _fill->SetRectangle(0.0f, depth);
    _fill->SetVisible(false);
}

void WorldProgressBar::ResetValue(double value) {
    // Stored before the shape check, so Filled is right even without shapes.
    _filled = 1.0 - std::clamp(value, 0.0, 1.0);
    if (_fill == nullptr) {
        return;
    }
    const float width = _width * static_cast<float>(_filled);
    _fill->SetVisible(width > 0.0f);
    _fill->SetRectangle(width, _fill->Depth());
    // Shapes are centred: at width 1.4 and 0.75 filled, 1.05 wide shifted by -0.175 keeps the left
    // edge at -0.7.
    _fill->SetOffset({(width - _width) / 2, 0, 0});
}

} // namespace Game::WorldView
