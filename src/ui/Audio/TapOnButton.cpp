/*
 * One subscription to the PointerDown event shared by the buttons lasts from OnEnable to
 * OnDisable.
 */
#include "ui/Audio/TapOnButton.h"

#include "ui/Audio/Audio.h"
#include "ui/Widgets/Button.h"

namespace Game::Sounds {

void TapOnButton::OnEnable() {
    _pointerDown = Game::UI::Widgets::Button::PointerDown().Subscribe([this](Game::UI::Widgets::Button&) {
        Audio* audio = Audio::Instance();
        if (audio == nullptr) {
            return;
        }
        // The clip is chosen at each press, so later changes to it apply.
        audio->PlaySound(_clip != nullptr ? _clip : audio->ClickClip());
    });
}

void TapOnButton::OnDisable() {
    _pointerDown.Disconnect();
}

} // namespace Game::Sounds
