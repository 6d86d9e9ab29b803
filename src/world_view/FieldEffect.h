#pragma once
// FieldEffect: a short answer on the field to something the player did: a ring that widens out of an
// area and a light that fades off it (a piece bought or upgraded, a room's name after a purchase, a
// building site turned into its room).
//
// Supports: Play (starts again from the beginning, anywhere), at most Seconds long, on unscaled time; posed
// each drawn frame, and headless only when a picture is drawn (PoseClock), so a frame that draws
// nothing pays only the count of its time. Its object is inactive while nothing plays.
// Does not support: sounds (GameSounds plays those), moving areas.

#include "engine/animation/PoseClock.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "movement/Level/LevelLayout.h"

namespace Engine {
class ShapeRenderer;
}

namespace Game::WorldView {

class FieldEffect final : public Engine::Behaviour, public Engine::IPosed {
public:
    static constexpr double Seconds = 0.35;

    // Plays over the area (world units): the ring in its colour widens `grow` metres beyond it, the
    // light starts at `light` alpha.
    void Play(const Game::Level::LayoutRect& area, Engine::Color ring, float light, float grow);
    bool IsPlaying() const { return _playing; }
    int PlayCount() const { return _plays; }

    void Pose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::ShapeRenderer* _ring = nullptr;
    Engine::ShapeRenderer* _light = nullptr;
    Engine::Color _ringColor;
    float _lightAlpha = 0;
    float _radius = 1;   // metres: the ring's start
    float _grow = 1;     // metres
    double _elapsed = 0; // seconds since Play
    bool _playing = false;
    int _plays = 0;
};

} // namespace Game::WorldView
