/*
 * Plays a burst of rising, fading dots, each a child object with a shape renderer. Play starts the
 * burst by zeroing the age and enabling the component, Update advances it, and Finish hides the
 * dots and disables the component again.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
bool visualsEnabled = false;
}

void ParticleSystem::SetVisualsEnabled(bool enabled) {
    visualsEnabled = enabled;
}

bool ParticleSystem::VisualsEnabled() {
    return visualsEnabled;
}

void ParticleSystem::Awake() {
    SetEnabled(false); // no per-frame call until something plays
}

void ParticleSystem::Play() {
    ++_playCount;
    if (!visualsEnabled) {
        return;
    }
    // The dots are made once and reused, so a count set after they exist has no effect.
    if (_dots.empty()) {
        for (int i = 0; i < _count; ++i) {
            GameObject& dot = GetGameObject().GetRuntime().CreateObject("Particle", &GetGameObject());
            auto& shape = dot.AddComponent<ShapeRenderer>();
            shape.SetCircle(0.12f);
            shape.SetSortingOrder(900);
            _dots.push_back({&shape, 0, 0, 0});
        }
    }
    auto& random = Random::Cosmetic();
    for (Dot& dot : _dots) {
        dot.Dx = random.Range(-0.5f, 0.5f);
        dot.Dz = random.Range(-0.2f, 0.2f);
        dot.Rise = random.Range(0.8f, 1.6f);
        dot.Shape->SetVisible(true);
    }
    // Playing again during a burst restarts it with new random directions.
    _age = 0;
    SetEnabled(true);
}

void ParticleSystem::Update() {
    if (_age < 0) {
        return;
    }
    _age += static_cast<float>(Time::DeltaTime());
    if (_age >= _lifetime) {
        Finish();
        return;
    }
    // Below 1 here, and a zero lifetime has already finished above. At age 0.2 of 0.8, t is 0.25:
    // a rise of 1.2 has reached 0.3 and an alpha of 255 is down to 191.
    const float t = _age / _lifetime;
    for (Dot& dot : _dots) {
        dot.Shape->SetOffset({dot.Dx * t, 0, dot.Dz + dot.Rise * t});
        Color c = _color;
        c.a = static_cast<std::uint8_t>(static_cast<float>(_color.a) * (1.0f - t));
        dot.Shape->SetColor(c);
    }
}

void ParticleSystem::Finish() {
    _age = -1;
    for (Dot& dot : _dots) {
        dot.Shape->SetVisible(false);
    }
    SetEnabled(false);
}

} // namespace Engine
