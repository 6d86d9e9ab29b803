/*
 * Holds the pointing state for parts that aim the hand. PointAt records the target, moves the hand
 * and tells the hint; Release undoes all three. Update times how long the target is unavailable
 * and ends the part through OnTargetLost.
 */
#include "tutorial/Parts/PointingPart.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "tutorial/Dialogs/BigDialog.h"
#include "tutorial/Overlay/Hand.h"

namespace Game::Tutorial {

std::string PointingPart::TargetId() const {
    return _pointing ? _pointedId : std::string();
}

void PointingPart::ShowHint() {
    if (_dialog != nullptr && !_hint.empty()) {
        _dialog->ShowHint(_hint);
    }
}

void PointingPart::PointAt(UI::UiElement* widget, std::string id) {
    _pointedId = id;
    _pointing = true;
    _hiddenFor = 0;
    if (_hand != nullptr) {
        _hand->SetParent(widget, std::move(id));
    }
    ShowHint();
}

void PointingPart::PointAt(TapOnField::Tappable* object, std::string id) {
    _pointedId = id;
    _pointing = true;
    _hiddenFor = 0;
    if (_hand != nullptr) {
        _hand->SetParent(object, std::move(id));
    }
    ShowHint();
}

void PointingPart::Release() {
    // OnDestroy calls this again after a normal finish; the flag turns that second call into a
    // no-op.
    if (!_pointing) {
        return;
    }
    _pointing = false;
    // If the hand has since moved to another target id, it is left there.
    if (_hand != nullptr && _hand->TargetId() == _pointedId) {
        _hand->ReturnToParent();
    }
    if (_dialog != nullptr && !_hint.empty()) {
        _dialog->ClearHint();
    }
}

void PointingPart::OnTargetLost() {
    Release();
    FinishTutorial();
}

void PointingPart::Update() {
    // Without a hand there is nothing to ask about the target, so the timeout never runs.
    if (!_pointing || !IsRunning() || _hand == nullptr) {
        return;
    }
    if (_hand->TargetAvailable()) {
        // Only an unbroken absence counts: 2 s hidden, one frame visible and 2 s hidden again
        // stays below the 3 s limit.
        _hiddenFor = 0;
        return;
    }
    _hiddenFor += Engine::Time::UnscaledDeltaTime();
    if (_hiddenFor >= LostTargetTime) {
        Engine::Log::Warning("[Tutorial] {} '{}': {} stayed hidden for {} s; the part ends", KindName(),
                             Name(), _pointedId, LostTargetTime);
        OnTargetLost();
    }
}

void PointingPart::OnDestroy() {
    Release();
}

} // namespace Game::Tutorial
