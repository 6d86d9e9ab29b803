#pragma once
// PartBuilder: what a part kind's factory builds with (the runtime, the overlay, the first arrival):
// one object per part under its parent, named after its kind and step, and the part's children
// through the kinds' table.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tutorial/Core/TutorialBeginner.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Game::Tutorial {

class PartTutorial;
class PointingPart;
class TutorialArrival;
class TutorialOverlay;

class PartBuilder {
public:
    PartBuilder(Engine::Runtime& runtime, TutorialOverlay& overlay, TutorialArrival& arrival)
        : _runtime(runtime), _overlay(overlay), _arrival(arrival) {}

    // One switch per widget the script names.
    std::vector<SwitchActiveData> Switches(const nlohmann::json& list, Engine::GameObject& parent);
    std::vector<PartTutorial*> Parts(const nlohmann::json& list, Engine::GameObject& parent);
    // Null (and logged) for a kind the table does not know.
    PartTutorial* Part(const nlohmann::json& part, Engine::GameObject& parent);

    template <class T> T& Add(Engine::GameObject& parent, const nlohmann::json& part) {
        const std::string kind = part.value("Kind", std::string());
        const std::string name = part.value("Step", std::string());
        Engine::GameObject& object = _runtime.CreateObject(name.empty() ? kind : kind + " " + name, &parent);
        T& built = object.AddComponent<T>();
        built.SetName(name);
        return built;
    }
    void Hint(PointingPart& part, const nlohmann::json& json);
    // The object a part names: one of the overlay's panels, a window or a widget.
    static Engine::GameObject* ObjectNamed(TutorialOverlay& overlay, const std::string& id);
    TutorialOverlay& Overlay() { return _overlay; }
    TutorialArrival& Arrival() { return _arrival; }

private:
    Engine::Runtime& _runtime;
    TutorialOverlay& _overlay;
    TutorialArrival& _arrival;
};

} // namespace Game::Tutorial
