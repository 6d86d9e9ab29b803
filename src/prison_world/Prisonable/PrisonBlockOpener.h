#pragma once
// PrisonBlockOpener and PrisonSectorOpener: a block or a sector on the field while it is being built:
// its building timer (the countdown the field draws) and its open switch, followed until it opens.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "framework/Timers/TemporaryTimerDisplay.h"
#include "world_state/Prison/PrisonBlockState.h"

namespace Game::GameWorld::Prisonable {

// State: PrisonBlockState or PrisonSectorState.
template <class State> class PrisonPartOpener : public Engine::Behaviour {
public:
    // Scene data, before creation.
    void Setup(State* state, Vorn::Time::Timer::TimerDisplay* timerDisplay) {
        _state = state;
        _timerDisplay = timerDisplay;
    }
    Vorn::Time::Timer::TimerDisplay* GetTimerDisplay() const { return _timerDisplay; }
    int PartId() const { return _state != nullptr ? _state->Id() : 0; }
    bool IsStateOpen() const { return _state != nullptr && _state->IsOpen(); }
    // The open switch the field's look follows.
    bool IsOpenShown() const { return _isOpenShown; }
    Vorn::Sink<bool>& OpenSwitchChanged() { return _openSwitchChanged; }

protected:
    void Awake() override {
        if (_state == nullptr) {
            return;
        }
        if (!_state->IsOpen()) {
            _opened = _state->OpenChanged().Subscribe([this](State&, bool) {
                _opened.Disconnect();
                SetSwitch(_state->IsOpen());
            });
        }
        if (_timerDisplay != nullptr) {
            _timerDisplay->Init(&_state->OpenTimer());
            _timerDisplay->GetGameObject().SetActive(true);
        }
        SetSwitch(_state->IsOpen());
    }
    void OnDestroy() override { _opened.Disconnect(); }

private:
    void SetSwitch(bool open) {
        _isOpenShown = open;
        _openSwitchChanged.Invoke(open);
    }

    State* _state = nullptr;
    Vorn::Time::Timer::TimerDisplay* _timerDisplay = nullptr;
    bool _isOpenShown = false;
    Vorn::Event<bool> _openSwitchChanged;
    Vorn::ScopedConnection _opened;
};

class PrisonBlockOpener final : public PrisonPartOpener<Core::World::Prisonable::PrisonBlockState> {};

} // namespace Game::GameWorld::Prisonable
