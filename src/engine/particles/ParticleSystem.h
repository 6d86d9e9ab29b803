#pragma once
// ParticleSystem: a short burst effect on a scene object (the coins over a served counter).
//
// Supports: Play (counted every time; the count is what a headless run sees), a short visual in a
// window: a few dots that rise from the object and fade over Lifetime seconds, drawn by the world's
// render components and drawn on the cosmetic random source so looks never change the game's course.
// Visuals are off until the app that has a window switches them on (SetVisualsEnabled), so a headless
// frame pays nothing for an effect: the component makes no call per frame while nothing plays.
// Does not support: textures, emission over time, collisions.

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <vector>

namespace Engine {

class ShapeRenderer;

class ParticleSystem final : public Behaviour {
public:
    static void SetVisualsEnabled(bool enabled);
    static bool VisualsEnabled();

    void SetColor(Color color) { _color = color; }
    void SetCount(int count) { _count = count; }
    void SetLifetime(float seconds) { _lifetime = seconds; }

    void Play();
    std::int64_t PlayCount() const { return _playCount; }
    bool IsPlaying() const { return _age >= 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Finish();

    Color _color = Color::Rgba(255, 214, 64, 255);
    int _count = 5;
    float _lifetime = 0.8f; // seconds
    float _age = -1;        // seconds since Play; negative while idle
    std::int64_t _playCount = 0;
    struct Dot {
        ShapeRenderer* Shape;
        float Dx, Dz, Rise;
    };
    std::vector<Dot> _dots;
};

} // namespace Engine
