#pragma once
// PoseClock: when cosmetic poses (a walking figure's bob and sway, its swinging limbs, its sideways
// step) are worked out.
//
// Supports: live posing (the default, and the window: every frame, as drawn), and deferred posing for
// a headless app loop, where nothing is drawn unless a picture is asked for: posed behaviours then keep
// only their clocks each frame and are posed all at once, from the time that has passed, right before
// the picture is drawn (PoseAll). Posed behaviours register while enabled; registering and leaving
// take constant time.
// Does not support: game logic that reads a pose (poses are for the eye only), several app loops.

#include <vector>

namespace Engine {

class IPosed {
public:
    virtual ~IPosed() = default;
    // Brings the pose up to now (the time since it was last posed is the behaviour's own count).
    virtual void Pose() = 0;
};

class PoseClock {
public:
    // True while every frame is drawn; poses are then made in the frame.
    static bool Live() { return _live; }
    static void SetLive(bool live);

    static void Add(IPosed* posed);
    static void Remove(IPosed* posed);
    // Poses every registered behaviour now (before a deferred picture is drawn).
    static void PoseAll();

private:
    static bool _live;
    static std::vector<IPosed*>& Entries();
};

} // namespace Engine
