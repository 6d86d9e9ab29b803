/*
 * Tints the main camera once per frame by the hour of the world clock. LateUpdate turns hour and
 * minute into a fraction of a day, and TintAt blends linearly between the two keys of a fixed
 * table that enclose it.
 */
#include "world_view/DayNightLight.h"

#include "engine/camera/Camera.h"
#include "world_state/Shared/WorldTime.h"

#include <array>
#include <cmath>

namespace Game::WorldView {

namespace {

struct Key {
    double Hour;
    Engine::Color Light;
};

const Engine::Color Day = Engine::Color::Rgba(255, 255, 255);
const Engine::Color Night = Engine::Color::Rgba(150, 162, 215);
const Engine::Color Dusk = Engine::Color::Rgba(255, 206, 170);
const Engine::Color Dawn = Engine::Color::Rgba(245, 212, 215);

// The day's light in order; the last key closes the day with the first.
const std::array<Key, 8> Keys{{{0.0, Night},
                               {5.0, Night},
                               {6.5, Dawn},
                               {8.0, Day},
                               {17.5, Day},
                               {19.5, Dusk},
                               {21.0, Night},
                               {24.0, Night}}};

} // namespace

Engine::Color DayNightLight::TintAt(double hours) {
    if (!std::isfinite(hours)) {
        return Day;
    }
    hours = std::fmod(hours, 24.0);
    // fmod keeps the sign of its input, so -1 has to be lifted to 23.
    if (hours < 0) {
        hours += 24.0;
    }
    // The keys must rise strictly, or the division below fails. At 18.5 the pair is 17.5 and 19.5,
    // t is 0.5 and the light is halfway from Day to Dusk.
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        if (hours <= Keys[i].Hour) {
            const Key& a = Keys[i - 1];
            const Key& b = Keys[i];
            const float t = static_cast<float>((hours - a.Hour) / (b.Hour - a.Hour));
            return {a.Light.r + (b.Light.r - a.Light.r) * t, a.Light.g + (b.Light.g - a.Light.g) * t,
                    a.Light.b + (b.Light.b - a.Light.b) * t, 1.0f};
        }
    }
    return Night;
}

void DayNightLight::LateUpdate() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const auto* clock = Game::Core::World::WorldTime::Instance();
    if (clock == nullptr) {
        camera->SetTint(Day);
        return;
    }
    // 18:30 becomes 18.5; the tint moves in steps of one game minute.
    camera->SetTint(TintAt(clock->Hour() + clock->Minute() / 60.0));
}

} // namespace Game::WorldView
