/*
 * Keeps a figure's boolean parameters and clocks and turns them into a bob and sway of its node.
 * Update passes the frame time to Advance, which moves the clocks and then either poses the node
 * at once or, while PoseClock is not live, only counts the seconds at rest. Pose, called through
 * PoseClock, later spends that count in one go. Both routes end in PoseNode.
 */
#include "engine/animation/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs, so ids can be kept in constants.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

int Animator::WalkId() {
    static const int id = StringToHash("IsWalk");
    return id;
}

void Animator::SetBool(int id, bool value) {
    for (auto& [key, stored] : _bools) {
        if (key == id) {
            stored = value;
            return;
        }
    }
    _bools.emplace_back(id, value);
}

bool Animator::GetBool(int id) const {
    for (const auto& [key, stored] : _bools) {
        if (key == id) {
            return stored;
        }
    }
    return false;
}

float Animator::WalkPhase() const {
    if (WalkCycleSeconds <= 0.0f) {
        return 0.0f;
    }
    // Only the fraction of the cycle count is kept: 1.5 s walked at 0.6 s a stride is 2.5 cycles,
    // so the phase is 0.5.
    const double cycles = _walkTime / WalkCycleSeconds + _phaseOffset;
    return static_cast<float>(cycles - std::floor(cycles));
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::OnEnable() {
    PoseClock::Add(this);
}

void Animator::OnDisable() {
    PoseClock::Remove(this);
}

void Animator::Advance(double seconds) {
    _playback += seconds;
    const bool walking = GetBool(WalkId());
    if (walking) {
        _walkTime += seconds;
    }
    if (!PoseClock::Live()) {
        _restSeconds = walking ? 0.0 : _restSeconds + seconds; // posed when a picture is drawn
        return;
    }
    PoseNode(walking, seconds);
}

void Animator::Pose() {
    PoseNode(GetBool(WalkId()), _restSeconds);
    _restSeconds = 0.0;
}

void Animator::PoseNode(bool walking, double restSeconds) {
    GameObject& node = GetGameObject();
    if (walking) {
        const float wave = std::sin(2.0f * std::numbers::pi_v<float> * WalkPhase()); // one sine a frame
        Vector3 local = node.LocalPosition();
        // The absolute value lifts the node twice per cycle, while the signed wave sways it once
        // to each side.
        local.y = BobHeight * std::fabs(wave);
        node.SetLocalPosition(local);
        node.SetLocalRotation(SwayDegrees * wave);
        return;
    }
    // Settle back to the rest pose: a tenth of a second's worth each frame; deferred, all the time at
    // rest in one go.
    Vector3 local = node.LocalPosition();
    // k is the share of the offset to remove. Live, a 1/60 s frame removes a sixth, and the cap
    // stops a frame longer than 0.1 s from overshooting; deferred, 0.1 s at rest removes about 63
    // percent.
    const float k = PoseClock::Live() ? static_cast<float>(std::min(1.0, restSeconds * 10.0))
                                      : static_cast<float>(1.0 - std::exp(-10.0 * restSeconds));
    local.y -= local.y * k;
    node.SetLocalPosition(local);
    node.SetLocalRotation(node.LocalRotation() * (1.0f - k));
}

} // namespace Engine
