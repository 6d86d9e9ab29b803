#pragma once
// TimerLabel: the text field a timer's time display writes into, shown as a label in the world (the
// building countdown on a room's site).

#include "engine/core/Behaviour.h"
#include "framework/Timers/IProgressive.h"

namespace Engine {
class LabelRenderer;
}

namespace Game::WorldView {

class TimerLabel final : public Engine::Behaviour, public Vorn::Time::Timer::ITextField {
public:
    void SetLabel(Engine::LabelRenderer* label) { _label = label; }
    void SetText(const std::string& text) override;

private:
    Engine::LabelRenderer* _label = nullptr;
};

} // namespace Game::WorldView
