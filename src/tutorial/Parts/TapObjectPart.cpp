/*
 * Points the hand at a scene object and waits for a window to open, not for the tap itself. Init
 * resolves the object and the windows, IsCompleted reads the windows' states, and StartTutorial
 * subscribes to each one's Opening signal. The first signal ends the part through Done.
 */
#include "tutorial/Parts/TapObjectPart.h"

#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialTargets.h"
#include "tutorial/Overlay/Hand.h"
#include "ui/Windows/Window.h"

namespace Game::Tutorial {

void TapObjectPart::Init(TutorialContext& context) {
    PartTutorial::Init(context);
    _tappable = TutorialTargets::FindTappable(_targetId);
    // Cleared so that a repeated Init does not list windows twice.
    _windows.clear();
    for (const std::string& id : _windowIds) {
        // Ids without a window are dropped; of three ids, one found is enough for the part to run.
        if (UI::Windows::Window* window = TutorialTargets::FindWindow(id)) {
            _windows.push_back(window);
        }
    }
    if (_tappable == nullptr) {
        MissingTarget("no scene object " + _targetId);
    } else if (_windows.empty()) {
        MissingTarget("none of the windows it opens is there");
    }
}

bool TapObjectPart::IsCompleted() {
    for (UI::Windows::Window* window : _windows) {
        if (window->State() == UI::Windows::StateWindow::Opening ||
            window->State() == UI::Windows::StateWindow::Open) {
            return true;
        }
    }
    return false;
}

void TapObjectPart::StartTutorial() {
    PointAt(_tappable, _targetId);
    if (GetHand() != nullptr) {
        GetHand()->PlayAnimation();
    }
    for (UI::Windows::Window* window : _windows) {
        _opening.emplace_back(window->Opening().Subscribe([this](UI::Windows::Window&) { Done(); }));
    }
}

void TapObjectPart::Done() {
    // Also drops the subscriptions to the windows that did not open, so a later opening cannot
    // call Done again.
    _opening.clear();
    Release();
    FinishTutorial();
}

void TapObjectPart::OnDestroy() {
    _opening.clear();
    PointingPart::OnDestroy();
}

} // namespace Game::Tutorial
