#pragma once
// Boolean states that the visual toggles follow: game code sets states, the scene's toggles decide
// what on and off look like.
//
// Supports: State (IsOn, Changed only on a real change; on by default), Switch (SetState),
// ButtonSwitch and ButtonState (a state that owns a button), ClickerSwitch (each click flips it),
// OpennessState (follows an openable), TimerActivityState (on while the displayed timer runs).
// Does not support: three-state values.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Game::UI::Widgets {
class Button;
}
namespace Vorn::Common {
class IOpenable;
}
namespace Vorn::Time::Timer {
class ITimer;
}

namespace Vorn::Switches {

class State : public Engine::Behaviour {
public:
    virtual bool IsOn() const { return _isOn; }
    Vorn::Sink<bool>& Changed() { return _changed; }
    // Scene data: the value before the owner sets one.
    void SetStartValue(bool isOn) { _isOn = isOn; }

protected:
    void SetIsOn(bool isOn);

private:
    bool _isOn = true;
    Vorn::Event<bool> _changed;
};

class Switch : public State {
public:
    virtual void SetState(bool isOn) { SetIsOn(isOn); }
};

class ButtonSwitch : public Switch {
public:
    void SetButton(Game::UI::Widgets::Button* button) { _button = button; }
    Game::UI::Widgets::Button* Button() const { return _button; }

private:
    Game::UI::Widgets::Button* _button = nullptr;
};

class ClickerSwitch final : public Switch {
public:
    void SetButton(Game::UI::Widgets::Button* button);

private:
    Vorn::ScopedConnection _click;
};

class ButtonState : public State {
public:
    void SetButton(Game::UI::Widgets::Button* button) { _button = button; }
    Game::UI::Widgets::Button* Button() const { return _button; }

private:
    Game::UI::Widgets::Button* _button = nullptr;
};

class OpennessState final : public State {
public:
    void SetOpenable(Vorn::Common::IOpenable* openable);

protected:
    void OnDestroy() override { _connection.Disconnect(); }

private:
    Vorn::Common::IOpenable* _openable = nullptr;
    Vorn::ScopedConnection _connection;
};

class TimerActivityState final : public State {
public:
    void SetTimer(Vorn::Time::Timer::ITimer* timer) { _timer = timer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vorn::Time::Timer::ITimer* _timer = nullptr;
    Vorn::ScopedConnection _started;
    Vorn::ScopedConnection _stopped;
};

} // namespace Vorn::Switches
