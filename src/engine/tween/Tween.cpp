/*
 * Runs timed value changes for a scene node. Rotate, Move and Float each pack a setter and timing
 * into an entry, and Advance, called from Update with the frame times, feeds each live entry its
 * eased progress. Cancelling only marks an entry dead; Advance erases dead entries after its loop
 * and then runs the completion callbacks. Setters and callbacks may therefore start or cancel
 * tweens on the same node, which is why the order of steps in Advance matters.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <tweeny/easing.h>

namespace Engine {

// Starts at 1 because 0 means "none"; shared by all runners, so an id is not reused on another
// node.
TweenId Tweener::_nextId = 1;

float Evaluate(Ease ease, float t) {
    using E = tweeny::easing;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return E::linear.run(t, 0.0f, 1.0f);
    case Ease::InQuad:
        return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
        return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
        return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic:
        return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic:
        return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic:
        return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InSine:
        return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine:
        return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine:
        return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::OutBack:
        return E::backOut.run(t, 0.0f, 1.0f);
    }
    // Reached only for a value outside the enum, which then behaves as linear.
    return t;
}

Tweener& Tweener::Of(GameObject& node) {
    if (Tweener* t = node.GetComponent<Tweener>()) {
        return *t;
    }
    return node.AddComponent<Tweener>();
}

void Tweener::KillAll(GameObject& node) {
    if (Tweener* t = node.GetComponent<Tweener>()) {
        t->KillAll();
    }
}

TweenId Tweener::Add(Entry entry) {
    entry.Id = _nextId++;
    // May reallocate the vector, so references to entries do not survive a call.
    _entries.push_back(std::move(entry));
    return _entries.back().Id;
}

TweenId Tweener::Rotate(float targetDegrees, double seconds, Ease ease, std::function<void()> onComplete) {
    GameObject& node = GetGameObject();
    const float from = node.Rotation();
    // Shortest way round.
    float delta = std::fmod(targetDegrees - from, 360.0f);
    // fmod leaves a delta between -360 and 360, and this folds it into half a turn. From 350 to 10
    // it is -340, which becomes +20.
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    Entry e;
    e.Duration = seconds;
    e.EaseKind = ease;
    e.Apply = [&node, from, delta, targetDegrees](float p) {
        // The end sets the requested angle itself: 350 + 20 would leave 370 instead of 10.
        node.SetRotation(p >= 1.0f ? targetDegrees : from + delta * p);
    };
    e.OnComplete = std::move(onComplete);
    return Add(std::move(e));
}

TweenId Tweener::Move(Vector3 target, double seconds, Ease ease, std::function<void()> onComplete) {
    GameObject& node = GetGameObject();
    const Vector3 from = node.Position();
    Entry e;
    e.Duration = seconds;
    e.EaseKind = ease;
    e.Apply = [&node, from, target](float p) {
        node.SetPosition(p >= 1.0f ? target : Vector3::Lerp(from, target, p));
    };
    e.OnComplete = std::move(onComplete);
    return Add(std::move(e));
}

TweenId Tweener::Float(float from, float to, double seconds, Ease ease, std::function<void(float)> apply,
                       std::function<void()> onComplete, bool unscaled) {
    Entry e;
    e.Duration = seconds;
    e.EaseKind = ease;
    e.Unscaled = unscaled;
    e.Apply = [from, to, apply = std::move(apply)](float p) {
        apply(p >= 1.0f ? to : from + (to - from) * p);
    };
    e.OnComplete = std::move(onComplete);
    return Add(std::move(e));
}

void Tweener::Kill(TweenId id) {
    for (Entry& e : _entries) {
        if (e.Id == id) {
            // Not erased here, because Advance may be looping over the entries when a setter calls
            // this.
            e.Dead = true;
        }
    }
}

void Tweener::KillAll() {
    for (Entry& e : _entries) {
        e.Dead = true;
    }
}

bool Tweener::IsRunning(TweenId id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [id](const Entry& e) { return e.Id == id && !e.Dead; });
}

std::size_t Tweener::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.Dead; }));
}

void Tweener::Update() {
    Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void Tweener::Advance(double scaledSeconds, double unscaledSeconds) {
    _completed.clear();
    // Index loop: a setter may start a new tween on this node, which appends.
    const std::size_t count = _entries.size();
    // Tweens added by a setter lie beyond count and get their first step in the next call.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = _entries[i];
        if (e.Dead) {
            continue;
        }
        e.Elapsed += e.Unscaled ? unscaledSeconds : scaledSeconds;
        const bool done = e.Elapsed >= e.Duration;
        // A duration of zero or less finishes on its first step and is never divided by.
        const float t = done || e.Duration <= 0.0 ? 1.0f : static_cast<float>(e.Elapsed / e.Duration);
        // Runs a copy, since a setter that adds a tween can move the entries and destroy the
        // function being called.
        auto apply = e.Apply;
        apply(done ? 1.0f : Evaluate(e.EaseKind, t));
        Entry& after = _entries[i]; // the vector may have grown
        // A setter that cancelled its own tween on the last step gets no completion callback.
        if (done && !after.Dead) {
            after.Dead = true;
            if (after.OnComplete) {
                _completed.push_back(std::move(after.OnComplete));
            }
        }
    }
    // Erased before the callbacks, so finished tweens no longer show up in RunningCount there.
    std::erase_if(_entries, [](const Entry& e) { return e.Dead; });
    // Callbacks last: they may cancel or start tweens of this node.
    auto callbacks = std::move(_completed);
    _completed.clear();
    for (auto& callback : callbacks) {
        callback();
    }
    // Hands the larger buffer back for the next frame, sparing a new allocation.
    if (_completed.capacity() < callbacks.capacity()) {
        _completed = std::move(callbacks);
        _completed.clear();
    }
}

} // namespace Engine
