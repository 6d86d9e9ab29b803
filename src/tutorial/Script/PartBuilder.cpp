/*
 * Turns the script's JSON into tutorial objects. Parts calls Part for each entry, Part looks the
 * kind up in the table and runs its factory, and a sequence's factory calls Parts again for its
 * children, so the object tree follows the script's nesting. Switches and Hint serve those
 * factories, while ObjectNamed is static so that it can be used after the builder is gone.
 */
#include "tutorial/Script/PartBuilder.h"

#include "engine/log/Log.h"
#include "tutorial/Core/TutorialTargets.h"
#include "tutorial/Overlay/TutorialOverlay.h"
#include "tutorial/Overlay/WidgetSwitch.h"
#include "tutorial/Parts/PointingPart.h"
#include "tutorial/Script/TutorialPartKind.h"
#include "ui/Windows/Window.h"

namespace Game::Tutorial {

std::vector<SwitchActiveData> PartBuilder::Switches(const nlohmann::json& list, Engine::GameObject& parent) {
    std::vector<SwitchActiveData> switches;
    if (!list.is_array()) {
        return switches;
    }
    for (const nlohmann::json& entry : list) {
        // An entry without a text "Target" is passed over silently; for the root's list
        // TutorialScript has already reported it.
        if (!entry.is_object() || !entry.contains("Target") || !entry["Target"].is_string()) {
            continue;
        }
        const std::string target = entry["Target"].get<std::string>();
        auto& widgetSwitch = _runtime.CreateObject("Switch " + target, &parent).AddComponent<WidgetSwitch>();
        widgetSwitch.SetTarget(target);
        switches.push_back({&widgetSwitch, entry.value("IsOn", false)});
    }
    return switches;
}

std::vector<PartTutorial*> PartBuilder::Parts(const nlohmann::json& list, Engine::GameObject& parent) {
    std::vector<PartTutorial*> parts;
    for (const nlohmann::json& part : list) {
        // A part that could not be built leaves no null behind, so the result can be shorter than
        // the list.
        if (PartTutorial* built = Part(part, parent)) {
            parts.push_back(built);
        }
    }
    return parts;
}

PartTutorial* PartBuilder::Part(const nlohmann::json& part, Engine::GameObject& parent) {
    // The entry must be a JSON object, as value() throws on other types; TutorialScript::Read
    // drops such entries beforehand.
    const std::string kind = part.value("Kind", std::string());
    if (const TutorialPartKind* found = TutorialPartKind::Find(kind)) {
        return found->Build(*this, part, parent);
    }
    Engine::Log::Error("[Tutorial] A part of kind '{}' cannot be built; it is left out", kind);
    return nullptr;
}

void PartBuilder::Hint(PointingPart& part, const nlohmann::json& json) {
    part.SetHand(&_overlay.GetHand());
    part.SetHint(&_overlay.Dialog(), json.value("Hint", std::string()));
}

// The first match wins: an id shared by a panel and a window gives the panel. Null when nothing
// has the id.
Engine::GameObject* PartBuilder::ObjectNamed(TutorialOverlay& overlay, const std::string& id) {
    if (Engine::GameObject* panel = overlay.FindPanel(id)) {
        return panel;
    }
    if (UI::Windows::Window* window = TutorialTargets::FindWindow(id)) {
        return &window->GetGameObject();
    }
    UI::UiElement* widget = TutorialTargets::FindWidget(id);
    return widget != nullptr ? &widget->GetGameObject() : nullptr;
}

} // namespace Game::Tutorial
