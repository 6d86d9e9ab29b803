/*
 * Sets a widget's alpha and input together, looking it up by id on each change, so no widget
 * pointer is kept.
 */
#include "tutorial/Overlay/WidgetSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "tutorial/Core/TutorialTargets.h"
#include "ui/Core/UiElement.h"

namespace Game::Tutorial {

void WidgetSwitch::SetState(bool isOn) {
    // The switch's own state changes even if no widget is found.
    Switch::SetState(isOn);
    UI::UiElement* widget = TutorialTargets::FindWidget(_widgetId);
    if (widget == nullptr) {
        Engine::Log::Warning("[Tutorial] The switch finds no widget {}", _widgetId);
        return;
    }
    widget->SetAlpha(isOn ? 1.0f : 0.0f);
    widget->SetInteractable(isOn);
}

} // namespace Game::Tutorial
