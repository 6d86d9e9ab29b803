#pragma once
// Animator: an animation controller with boolean parameters, on a figure's model node.
//
// Supports:
//  - boolean parameters by name or by id (StringToHash(name)); unknown ones read false;
//  - a playback clock that runs while the controller is enabled (scaled seconds), and the seconds the
//    current walk/idle state has lasted, so a drawing can pick its frame of the cycle;
//  - a built-in walk motion: while the parameter "IsWalk" is true, the node bobs up and sways at
//    WalkCycleSeconds per stride; while false it eases back to its rest pose;
//  - a start phase (for instance from the cosmetic random source) so figures do not march in step;
//  - deferred posing (PoseClock): headless, only the clocks run each frame and the node is posed
//    when a picture is drawn.
// Does not support: clips, blend trees, layers, triggers, float or int parameters.

#include "engine/animation/PoseClock.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Animator : public Behaviour, public IPosed {
public:
    static int StringToHash(std::string_view name);
    static int WalkId(); // StringToHash("IsWalk")

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    double PlaybackSeconds() const { return _playback; }
    // Position in the walk cycle, 0..1; meaningful while walking.
    float WalkPhase() const;
    void SetPhaseOffset(float phase) { _phaseOffset = phase; }

    float WalkCycleSeconds = 0.6f; // one stride
    float BobHeight = 0.06f;       // metres
    float SwayDegrees = 5.0f;

    void Advance(double seconds);
    void Pose() override;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PoseNode(bool walking, double restSeconds);

    std::vector<std::pair<int, bool>> _bools;
    double _playback = 0.0;
    double _walkTime = 0.0;
    double _restSeconds = 0.0; // at rest since the node was last posed (deferred posing)
    float _phaseOffset = 0.0f;
};

} // namespace Engine
