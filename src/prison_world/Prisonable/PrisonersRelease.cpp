/*
 * Turns the world clock's minute steps into releases: Init arms the subscription through OnEnable,
 * and each step checks the window, then the interval, before asking the prison.
 */
#include "prison_world/Prisonable/PrisonersRelease.h"

#include "prison_world/Prisonable/Prison.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Schedule/ScheduleConfig.h"
#include "world_state/Shared/WorldTime.h"

namespace Game::GameWorld::Prisonable {

void PrisonersRelease::Init() {
    _initialized = true;
    // An enable that came before Init stopped at the guard in OnEnable, so the subscription is
    // made here.
    OnEnable();
}

void PrisonersRelease::OnEnable() {
    if (!_initialized || _worldTime == nullptr || IsActiveAndEnabled() == false) {
        return;
    }
    _minuteChanged = _worldTime->Step(Core::World::WorldTime::MinuteStep::Releases).Subscribe([this](int) {
        OnMinuteChanged();
    });
}

void PrisonersRelease::OnMinuteChanged() {
    if (_releaseConfig == nullptr || _prison == nullptr || _prisonState == nullptr) {
        return;
    }
    const Engine::DateTime now = _worldTime->Value();
    // Minutes since midnight, with seconds as a fraction: 10:30:30 gives 630.5.
    const double t = now.Hour() * 60.0 + now.Minute() + now.Second() / 60.0;
    if (t < _releaseConfig->ReleaseTimeStart || t >= _releaseConfig->ReleaseTimeEnd) {
        _lastReleaseTime = 0;
        return;
    }
    if (t < _lastReleaseTime + _releaseConfig->ReleaseInterval) {
        return;
    }
    // Set even when the prison is empty, so the next try still waits a full interval.
    _lastReleaseTime = t;
    if (_prisonState->VisitorCount().Value() != 0) {
        _prison->PrisonersRelease(_releaseConfig->ReleasePrisonerCount);
    }
}

} // namespace Game::GameWorld::Prisonable
