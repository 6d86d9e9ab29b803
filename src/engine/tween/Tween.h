#pragma once
// Tweens: values that move over time with an ease, per scene node.
//
// Supports:
//  - Tweener::Of(node): the node's tween runner (added on first use); turning the node to a yaw
//    (shortest way round), moving it to a position, and any float (fades, fill amounts, camera size)
//    through a setter; each over a duration in scaled or unscaled seconds, with an ease (Tweeny's easing
//    functions) and a completion callback that runs once;
//  - cancelling one tween or every tween of a node (no completion callback runs for a cancelled one);
//  - tweens end with their node (nothing is called after the node is gone).
// Does not support: sequences, loops, delays, yoyo; two tweens on the same property both apply (the
// later one wins each frame), so callers cancel before they start a new turn.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class GameObject;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack
};

// t in [0, 1] eased to [0, 1] (OutBack overshoots a little).
float Evaluate(Ease ease, float t);

using TweenId = std::uint64_t; // 0 is "none"

class Tweener : public Behaviour {
public:
    static Tweener& Of(GameObject& node);
    // Cancels every tween of the node, if it has a runner.
    static void KillAll(GameObject& node);

    TweenId Rotate(float targetDegrees, double seconds, Ease ease = Ease::Linear,
                   std::function<void()> onComplete = {});
    TweenId Move(Vector3 target, double seconds, Ease ease = Ease::Linear,
                 std::function<void()> onComplete = {});
    TweenId Float(float from, float to, double seconds, Ease ease, std::function<void(float)> apply,
                  std::function<void()> onComplete = {}, bool unscaled = false);

    void Kill(TweenId id);
    void KillAll();
    bool IsRunning(TweenId id) const;
    std::size_t RunningCount() const;

    // Advances every tween by the given seconds (scaled, unscaled); Update calls it with the frame times.
    void Advance(double scaledSeconds, double unscaledSeconds);

protected:
    void Update() override;

private:
    struct Entry {
        TweenId Id = 0;
        double Elapsed = 0.0;
        double Duration = 0.0;
        Ease EaseKind = Ease::Linear;
        bool Unscaled = false;
        bool Dead = false;
        std::function<void(float)> Apply; // receives the eased progress
        std::function<void()> OnComplete;
    };
    TweenId Add(Entry entry);

    std::vector<Entry> _entries;
    std::vector<std::function<void()>> _completed; // scratch, reused
    static TweenId _nextId;
};

} // namespace Engine
