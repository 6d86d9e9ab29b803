#pragma once
// PrisonPartCountdown: the building countdown of a prison block or sector on the field, written under
// the part's middle while it is being built and hidden once its opener's switch shows it open.
// DrawPrisonPartCountdowns puts one on the timer of every block and sector opener of the level.
//
// Supports: a part already open at start (hidden at once), a part that opens while shown.
// Does not support: a part that closes again.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Engine {
class Runtime;
}
namespace Game::Level {
class LevelRoot;
}

namespace Game::WorldView {

class PrisonPartCountdown final : public Engine::Behaviour {
public:
    // Before creation: the opener's open switch and its value now.
    void Setup(Vorn::Sink<bool>* openSwitchChanged, bool isOpen) {
        _openSwitchChanged = openSwitchChanged;
        _isOpen = isOpen;
    }
    bool IsShown() const { return !_isOpen; }

protected:
    void Start() override;
    void OnDestroy() override { _connection.Disconnect(); }

private:
    void Show(bool isOpen);

    Vorn::Sink<bool>* _openSwitchChanged = nullptr;
    bool _isOpen = false;
    Vorn::ScopedConnection _connection;
};

void DrawPrisonPartCountdowns(Engine::Runtime& runtime, Game::Level::LevelRoot& level);

} // namespace Game::WorldView
