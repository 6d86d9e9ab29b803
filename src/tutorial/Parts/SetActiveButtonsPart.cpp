/*
 * Applies one interactable flag to all buttons below a parent that Init resolves from an id.
 */
#include "tutorial/Parts/SetActiveButtonsPart.h"

#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialTargets.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Window.h"

namespace Game::Tutorial {

void SetActiveButtonsPart::Init(TutorialContext& context) {
    PartTutorial::Init(context);
    _parent = nullptr;
    // Windows are tried before widgets, so an id that names both resolves to the window.
    if (UI::Windows::Window* window = TutorialTargets::FindWindow(_parentId)) {
        _parent = &window->GetGameObject();
    } else if (UI::UiElement* widget = TutorialTargets::FindWidget(_parentId)) {
        _parent = &widget->GetGameObject();
    }
    if (_parent == nullptr) {
        MissingTarget("no window or widget " + _parentId);
    }
}

void SetActiveButtonsPart::StartTutorial() {
    // Buttons are gathered at start, not in Init, so those added under the parent in between are
    // included.
    std::vector<UI::Widgets::Button*> buttons;
    _parent->GetComponentsInChildren(buttons, true);
    for (UI::Widgets::Button* button : buttons) {
        button->SetInteractable(_isActive);
    }
    FinishTutorial();
}

} // namespace Game::Tutorial
