#pragma once
// PreloadWindow: the screen shown while the game state loads and the game scene loads behind it.
//
// Supports: Load() (wait 1 s, load the game scene in the background with activation held, wait for
// 0.9 progress and 0.25 s more, fade the background in over 0.5 s, let the scene activate; a wait that
// a frame overran is made up in the next one), closing on
// Initializer.Initialized with a 0.5 s fade out, then destroying its root object; a scene activation
// that brings no Initializer gets one (empty lists), so the start-up always completes. Its labels
// are hidden as the game scene activates: from then on the game's interface draws over the window's
// cover, and words of the preload screen would show behind it (and through the fade) as a ghost.
// Does not support: the window system's animations (a plain fade stands in), reopening.

#include "engine/core/Behaviour.h"
#include "engine/render/RenderComponents.h"
#include "framework/Events/Event.h"

#include <memory>
#include <vector>

namespace Engine {
class AsyncOperation;
}

namespace Preloading::UI {

class PreloadWindow final : public Engine::Behaviour {
public:
    static constexpr int GameSceneIndex = 1;
    static constexpr double WaitBeforeLoad = 1.0; // seconds
    static constexpr float ReadyProgress = 0.9f;  // where a held load stops
    static constexpr double WaitAfterLoad = 0.25; // seconds
    static constexpr double FadeSeconds = 0.5;

    // Scene data.
    void SetBackground(Engine::ShapeRenderer* background) { _background = background; }
    void SetParent(Engine::GameObject* parent) { _parent = parent; }
    // Other renderers of the window that fade out with it when it closes.
    void AddFadingRenderer(Engine::ShapeRenderer* shape) { _fadingShapes.push_back(shape); }
    void AddFadingLabel(Engine::LabelRenderer* label) { _fadingLabels.push_back(label); }

    void Load();
    void Close();
    bool IsOpen() const { return _isOpen; }

    Vorn::Sink<>& Closed() { return _closed; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine LoadScene();
    Engine::Routine Closing();
    void OnSceneInitialized();
    void OnClosed();
    void SetWindowAlpha(float alpha);
    // The waits run on the real frame clock. A frame seldom starts exactly where a wait ends, so the
    // time one wait ran past its end is taken off the next: the waits keep their total length however
    // the frames fall, and only the last one's overrun remains.
    static double Now();
    double WaitEnd(double from, double seconds) const;
    bool WaitOver() const;
    void EndWait();
    float FadeShown() const; // 0..1 through the fade now running

    static constexpr double WaitSlack = 1e-9;

    Engine::ShapeRenderer* _background = nullptr;
    Engine::GameObject* _parent = nullptr;
    std::vector<Engine::ShapeRenderer*> _fadingShapes;
    std::vector<Engine::LabelRenderer*> _fadingLabels;
    std::shared_ptr<Engine::AsyncOperation> _operation;
    bool _isOpen = true;
    bool _loading = false;
    double _waitEnd = 0.0; // on the real frame clock
    double _overrun = 0.0; // how far the last wait ran past its end
    // Where the first wait began, on the frame clock and in real time since the program started: a
    // script's fake clock runs the waits in no real time, and the start-up figure must not subtract them.
    double _loadStartedClock = 0.0;
    double _loadStartedReal = -1.0;
    Vorn::Event<> _closed;
};

} // namespace Preloading::UI
