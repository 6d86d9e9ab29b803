#pragma once
// DayNightLight: lights the world by the world clock through the tint of the main camera:
// full daylight through the working day, a warm dusk, a blue night that stays readable, a rosy
// dawn. Without a running world clock (a layout preview, tests) the world stays in daylight.

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace Game::WorldView {

class DayNightLight : public Engine::Behaviour {
public:
    // The light at a time of day, hours after midnight (wrapped into 0..24).
    static Engine::Color TintAt(double hours);

protected:
    void LateUpdate() override;
};

} // namespace Game::WorldView
