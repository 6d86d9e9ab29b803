#pragma once
// Preload: on creation sets the frame pacing and starts the preload window's scene load once the game
// state is loaded (at once when it already is).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Preloading {

namespace UI {
class PreloadWindow;
}

class Preload final : public Engine::Behaviour {
public:
    void SetPreloadWindow(UI::PreloadWindow* window) { _preloadWindow = window; }
    void Load();

protected:
    void Awake() override;

private:
    UI::PreloadWindow* _preloadWindow = nullptr;
    Vorn::ScopedConnection _loadedConnection;
};

} // namespace Preloading
