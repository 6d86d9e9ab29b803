/*
 * Draws one short effect, a widening ring and a fading light. Play stores the look, resets the
 * time and activates the object; LateUpdate then counts the time, and Pose derives the picture
 * from it and deactivates the object at the end.
 */
#include "world_view/FieldEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Game::WorldView {

namespace {
constexpr int EffectOrder = 14; // over furniture, names and the offer arrow; under vans and people
}

void FieldEffect::Play(const Game::Level::LayoutRect& area, Engine::Color ring, float light, float grow) {
    Engine::GameObject& object = GetGameObject();
    // The renderers are made on the first Play and reused, so replays add no components.
    if (_ring == nullptr) {
        _ring = &object.AddComponent<Engine::ShapeRenderer>();
        _ring->SetFilled(false);
        _ring->SetOutlineWidth(3);
        _ring->SetSortingOrder(EffectOrder);
        _light = &object.AddComponent<Engine::ShapeRenderer>();
        _light->SetSortingOrder(EffectOrder);
    }
    object.SetPosition(area.Center());
    _ringColor = ring;
    _lightAlpha = light;
    // Half the diagonal, so the ring starts through the corners: a 3 by 4 area gives 2.5.
    _radius = 0.5f * std::hypot(area.Width(), area.Depth());
    _grow = grow;
    _light->SetRectangle(area.Width(), area.Depth());
    _elapsed = 0;
    _playing = true;
    ++_plays;
    object.SetActive(true);
    // Posed at once, so the colours of the previous play's last pose do not show.
    Pose();
}

void FieldEffect::OnEnable() {
    Engine::PoseClock::Add(this);
}

void FieldEffect::OnDisable() {
    Engine::PoseClock::Remove(this);
}

void FieldEffect::LateUpdate() {
    _elapsed += Engine::Time::UnscaledDeltaTime();
    if (Engine::PoseClock::Live() || _elapsed >= Seconds) {
        Pose(); // headless: only the end, so the object goes; a picture poses it in between
    }
}

void FieldEffect::Pose() {
    if (!_playing) {
        return;
    }
    const float t = static_cast<float>(std::clamp(_elapsed / Seconds, 0.0, 1.0));
    if (t >= 1.0f) {
        _playing = false;
        GetGameObject().SetActive(false);
        return;
    }
    // At t 0.5 out is 0.75: the ring has done three quarters of its growth at half its alpha, and
    // the light is down to a quarter.
    const float out = 1.0f - (1.0f - t) * (1.0f - t); // ease out
    if (_ring != nullptr) {
        _ring->SetCircle(_radius + _grow * out);
        _ring->SetColor(_ringColor.WithAlpha(_ringColor.a * (1.0f - t)));
    }
    if (_light != nullptr) {
        _light->SetColor(Engine::Color::Rgba(255, 255, 255).WithAlpha(_lightAlpha * (1.0f - out)));
    }
}

} // namespace Game::WorldView
