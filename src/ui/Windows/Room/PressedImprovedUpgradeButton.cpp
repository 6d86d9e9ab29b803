#include "ui/Windows/Room/PressedImprovedUpgradeButton.h"

#include "engine/time/Time.h"
#include "ui/Widgets/Button.h"

#include <algorithm>

namespace Game::UI::Windows::Room {

void PressedImprovedUpgradeButton::ListenToClicks() {
    // Not the base's upgrade on every click: the release of a press decides.
    _click.Disconnect();
    if (Button() != nullptr) {
        _click = Button()->Clicked().Subscribe([this] { OnClicked(); });
    }
}

void PressedImprovedUpgradeButton::OnClicked() {
    if (_isButtonDown) {
        PointerUp(); // the release of a press that was seen: it decides, once
        return;
    }
    // A click with no press before it (a script, the keyboard): one plain upgrade.
    if (IsOn()) {
        Upgrade();
    }
}

void PressedImprovedUpgradeButton::PointerDown() {
    StopRepeat();
    _isButtonDown = true;
    _repeating = true;
    _held = 0;
    _nextAt = FirstDelay;
    _interval = ClickInterval;
}

void PressedImprovedUpgradeButton::PointerUp() {
    if (!_isButtonDown) {
        return;
    }
    if (!_isUpgraded && IsOn()) {
        Upgrade();
    }
    StopRepeat();
}

void PressedImprovedUpgradeButton::StopRepeat() {
    _repeating = false;
    _isButtonDown = false;
    _isUpgraded = false;
}

void PressedImprovedUpgradeButton::Update() {
    // The pointer on the button: its held state, as the button last drew it.
    if (Button() != nullptr) {
        const bool held = Button()->IsHeld();
        if (held && !_pointerSeen) {
            PointerDown();
        } else if (!held && _pointerSeen && _isButtonDown) {
            PointerUp(); // released off the button: no click came
        }
        _pointerSeen = held;
    }
    if (!_repeating) {
        return;
    }
    _held += Engine::Time::UnscaledDeltaTime();
    if (_held + 1e-9 < _nextAt) {
        return;
    }
    if (!_isButtonDown) {
        _repeating = false;
        return;
    }
    if (!IsOn()) {
        StopRepeat();
        return;
    }
    Upgrade();
    _isUpgraded = true;
    _nextAt += _interval;
    _interval = std::max(MinimumClickInterval, _interval - ClickIntervalOffset);
}

} // namespace Game::UI::Windows::Room
