#include "tutorial/Script/TutorialBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "tutorial/Core/TutorialReport.h"
#include "tutorial/Core/TutorialTargets.h"
#include "tutorial/Dialogs/BigDialog.h"
#include "tutorial/Overlay/Hand.h"
#include "tutorial/Overlay/TutorialOverlay.h"
#include "tutorial/Overlay/WidgetSwitch.h"
#include "tutorial/Parts/BigDialogPart.h"
#include "tutorial/Parts/BlockPanelPart.h"
#include "tutorial/Parts/BuyRoomContentPart.h"
#include "tutorial/Parts/CameraMovementPart.h"
#include "tutorial/Parts/CameraRememberPart.h"
#include "tutorial/Parts/ClickButtonPart.h"
#include "tutorial/Parts/ClickOnAreaPart.h"
#include "tutorial/Parts/CloseWindowPart.h"
#include "tutorial/Parts/LockedRoomContentPart.h"
#include "tutorial/Parts/LockedWindowPart.h"
#include "tutorial/Parts/PrisonersArrivalPart.h"
#include "tutorial/Parts/ScrollContentPart.h"
#include "tutorial/Parts/ScrollRectActivePart.h"
#include "tutorial/Parts/SelectRoomContentPart.h"
#include "tutorial/Parts/SelectRoomPart.h"
#include "tutorial/Parts/SetActiveButtonsPart.h"
#include "tutorial/Parts/SetActiveObjectPart.h"
#include "tutorial/Parts/SwitchGroupPart.h"
#include "tutorial/Parts/TapObjectPart.h"
#include "tutorial/Parts/TutorialArrival.h"
#include "tutorial/Parts/WaitClosedWindowPart.h"
#include "tutorial/Parts/WaitLoadRoomContentPart.h"
#include "tutorial/Parts/WaitOpenWindowPart.h"
#include "tutorial/Script/TutorialScript.h"
#include "tutorial/Sequences/BuyRoom.h"
#include "tutorial/Sequences/BuyRoomContent.h"
#include "tutorial/Sequences/OpenRoomWindow.h"
#include "ui/Windows/Window.h"

namespace Game::Tutorial {

namespace {

using Json = nlohmann::json;

ContentType ContentTypeOf(const Json& part) {
    return part.value("ContentType", std::string("RoomContent")) == "ServicePlace" ? ContentType::ServicePlace
                                                                                   : ContentType::RoomContent;
}

class Builder {
public:
    Builder(Engine::Runtime& runtime, TutorialOverlay& overlay, TutorialArrival& arrival)
        : _runtime(runtime), _overlay(overlay), _arrival(arrival) {}

    // One switch per widget the script names.
    std::vector<SwitchActiveData> Switches(const Json& list, Engine::GameObject& parent) {
        std::vector<SwitchActiveData> switches;
        if (!list.is_array()) {
            return switches;
        }
        for (const Json& entry : list) {
            if (!entry.is_object() || !entry.contains("Target") || !entry["Target"].is_string()) {
                continue;
            }
            const std::string target = entry["Target"].get<std::string>();
            auto& widgetSwitch =
                _runtime.CreateObject("Switch " + target, &parent).AddComponent<WidgetSwitch>();
            widgetSwitch.SetTarget(target);
            switches.push_back({&widgetSwitch, entry.value("IsOn", false)});
        }
        return switches;
    }

    std::vector<PartTutorial*> Parts(const Json& list, Engine::GameObject& parent) {
        std::vector<PartTutorial*> parts;
        for (const Json& part : list) {
            if (PartTutorial* built = Part(part, parent)) {
                parts.push_back(built);
            }
        }
        return parts;
    }

private:
    // The object a part names: one of the overlay's panels, a window or a widget.
    Engine::GameObject* ObjectNamed(const std::string& id) const {
        if (Engine::GameObject* panel = _overlay.FindPanel(id)) {
            return panel;
        }
        if (UI::Windows::Window* window = TutorialTargets::FindWindow(id)) {
            return &window->GetGameObject();
        }
        UI::UiElement* widget = TutorialTargets::FindWidget(id);
        return widget != nullptr ? &widget->GetGameObject() : nullptr;
    }

    template <class T> T& Add(Engine::GameObject& parent, const Json& part) {
        const std::string kind = part.value("Kind", std::string());
        const std::string name = part.value("Step", std::string());
        Engine::GameObject& object = _runtime.CreateObject(name.empty() ? kind : kind + " " + name, &parent);
        T& built = object.AddComponent<T>();
        built.SetName(name);
        return built;
    }

    void Hint(PointingPart& part, const Json& json) {
        part.SetHand(&_overlay.GetHand());
        part.SetHint(&_overlay.Dialog(), json.value("Hint", std::string()));
    }

    PartTutorial* Part(const Json& p, Engine::GameObject& parent) {
        const std::string kind = p.value("Kind", std::string());
        const std::string target = p.value("Target", std::string());
        const std::string window = p.value("Window", std::string());
        if (kind == "SequenceTutorial") {
            auto& sequence = Add<SequenceTutorial>(parent, p);
            sequence.SetParts(Parts(p["Parts"], sequence.GetGameObject()));
            return &sequence;
        }
        if (kind == "BuyRoom") {
            auto& sequence = Add<BuyRoom>(parent, p);
            sequence.SetRoom(p.value("Room", 0));
            sequence.SetParts(Parts(p["Parts"], sequence.GetGameObject()));
            return &sequence;
        }
        if (kind == "BuyRoomContent") {
            auto& sequence = Add<BuyRoomContent>(parent, p);
            sequence.SetTarget(p.value("Room", 0), ContentTypeOf(p), p.value("ContentTargetId", 1));
            sequence.SetParts(Parts(p["Parts"], sequence.GetGameObject()));
            return &sequence;
        }
        if (kind == "OpenRoomWindow") {
            auto& sequence = Add<OpenRoomWindow>(parent, p);
            sequence.SetTarget(p.value("Window", std::string("RoomWindow")), p.value("Room", 0),
                               ContentTypeOf(p), p.value("ContentTargetId", 1));
            sequence.SetParts(Parts(p["Parts"], sequence.GetGameObject()));
            return &sequence;
        }
        if (kind == "BigDialogPart") {
            BigDialogData data;
            data.Type = p.value("DialogType", std::string("CloseOnEnded")) == "AlwaysOpen"
                            ? DialogType::AlwaysOpen
                            : DialogType::CloseOnEnded;
            if (p.contains("Dialogs") && p["Dialogs"].is_array()) {
                for (const Json& key : p["Dialogs"]) {
                    if (key.is_string()) {
                        data.Dialogs.push_back(key.get<std::string>());
                    }
                }
            }
            auto& part = Add<BigDialogPart>(parent, p);
            part.Setup(&_overlay.Dialog(), std::move(data));
            return &part;
        }
        if (kind == "BlockPanelPart") {
            auto& part = Add<BlockPanelPart>(parent, p);
            part.Setup(_overlay.FindPanel(p.value("Panel", std::string())), p.value("IsActive", true));
            return &part;
        }
        if (kind == "SetActiveObjectPart") {
            auto& part = Add<SetActiveObjectPart>(parent, p);
            part.Setup([this, target] { return ObjectNamed(target); }, p.value("IsActive", true));
            return &part;
        }
        if (kind == "CameraMovementPart") {
            auto& part = Add<CameraMovementPart>(parent, p);
            part.SetTargetPoint(target);
            return &part;
        }
        if (kind == "CameraRememberPart") {
            return &Add<CameraRememberPart>(parent, p);
        }
        if (kind == "ClickButtonPart") {
            auto& part = Add<ClickButtonPart>(parent, p);
            part.SetButton(target);
            part.SetStayInParent(p.value("IsStayInParent", false));
            part.SetDoneWhenRoomOpen(p.value("DoneWhenRoomOpen", 0));
            Hint(part, p);
            return &part;
        }
        if (kind == "ClickOnAreaPart") {
            auto& part = Add<ClickOnAreaPart>(parent, p);
            part.Setup(_overlay.FindPanel(p.value("Panel", std::string())), target);
            Hint(part, p);
            return &part;
        }
        if (kind == "TapObjectPart") {
            auto& part = Add<TapObjectPart>(parent, p);
            part.SetTarget(target);
            std::vector<std::string> windows;
            if (p.contains("Windows") && p["Windows"].is_array()) {
                for (const Json& id : p["Windows"]) {
                    if (id.is_string()) {
                        windows.push_back(id.get<std::string>());
                    }
                }
            }
            part.SetWindows(std::move(windows));
            Hint(part, p);
            return &part;
        }
        if (kind == "CloseWindowPart") {
            auto& part = Add<CloseWindowPart>(parent, p);
            part.SetWindow(window);
            return &part;
        }
        if (kind == "LockedWindowPart") {
            auto& part = Add<LockedWindowPart>(parent, p);
            part.SetWindow(window);
            part.SetLocked(p.value("IsLocked", true));
            return &part;
        }
        if (kind == "WaitOpenWindowPart") {
            auto& part = Add<WaitOpenWindowPart>(parent, p);
            part.SetWindow(window);
            return &part;
        }
        if (kind == "WaitClosedWindowPart") {
            auto& part = Add<WaitClosedWindowPart>(parent, p);
            part.SetWindow(window);
            return &part;
        }
        if (kind == "LockedRoomContentPart") {
            auto& part = Add<LockedRoomContentPart>(parent, p);
            part.SetLocked(p.value("IsLocked", true));
            return &part;
        }
        if (kind == "WaitLoadRoomContentPart") {
            auto& part = Add<WaitLoadRoomContentPart>(parent, p);
            part.SetBlockPanel(_overlay.FindPanel(p.value("Panel", std::string("pause"))));
            part.SetPauseTime(p.value("PauseTime", WaitLoadRoomContentPart::DefaultPauseTime));
            return &part;
        }
        if (kind == "SelectRoomContentPart") {
            auto& part = Add<SelectRoomContentPart>(parent, p);
            part.SetTarget(p.value("Room", 0), ContentTypeOf(p), p.value("ContentTargetId", 1));
            Hint(part, p);
            return &part;
        }
        if (kind == "BuyRoomContentPart") {
            auto& part = Add<BuyRoomContentPart>(parent, p);
            part.SetTarget(p.value("Room", 0), ContentTypeOf(p), p.value("ContentTargetId", 1));
            Hint(part, p);
            return &part;
        }
        if (kind == "SelectRoomPart") {
            auto& part = Add<SelectRoomPart>(parent, p);
            part.SetSelectable(target);
            return &part;
        }
        if (kind == "SetActiveButtonsPart") {
            auto& part = Add<SetActiveButtonsPart>(parent, p);
            part.SetParent(target, p.value("IsActive", true));
            return &part;
        }
        if (kind == "SwitchGroupPart") {
            auto& part = Add<SwitchGroupPart>(parent, p);
            part.SetSwitches(Switches(p.value("Switches", Json::array()), part.GetGameObject()));
            return &part;
        }
        if (kind == "ScrollContentPart") {
            auto& part = Add<ScrollContentPart>(parent, p);
            part.Setup(target, p.value("TargetPosition", 0.0f), p.value("TimeAction", 0.3));
            return &part;
        }
        if (kind == "ScrollRectActivePart") {
            auto& part = Add<ScrollRectActivePart>(parent, p);
            part.SetScrollRect(target, p.value("IsActive", true));
            return &part;
        }
        if (kind == "PrisonersArrivalPart") {
            auto& part = Add<PrisonersArrivalPart>(parent, p);
            part.SetArrival(&_arrival);
            return &part;
        }
        Engine::Log::Error("[Tutorial] A part of kind '{}' cannot be built; it is left out", kind);
        return nullptr;
    }

    Engine::Runtime& _runtime;
    TutorialOverlay& _overlay;
    TutorialArrival& _arrival;
};

} // namespace

TutorialBeginner& BuildTutorial(Engine::Runtime& runtime, TutorialContext context) {
    // The game state is checked only when the tutorial is to run: a finished one reports nothing.
    nlohmann::json script = TutorialScript::Load(nullptr);
    TutorialBeginner& beginner = BuildTutorial(runtime, context, script);
    beginner.SetBeforeRun(
        [script = std::move(script), world = context.World] { TutorialScript::CheckWorld(script, world); });
    return beginner;
}

TutorialBeginner& BuildTutorial(Engine::Runtime& runtime, TutorialContext context,
                                const nlohmann::json& script) {
    Engine::Runtime::BuildScope scope(runtime);
    // The arrival's owner outlives the tutorial, so every prisoner of the first arrival comes.
    auto& arrival = runtime.CreateObject("Tutorial arrival").AddComponent<TutorialArrival>();

    Engine::GameObject& root = runtime.CreateObject("Tutorial");
    auto& beginner = root.AddComponent<TutorialBeginner>();
    beginner.Setup(context);
    TutorialOverlay& overlay = TutorialOverlay::Build(runtime, root);
    beginner.SetOverlay(&overlay);
    Builder builder(runtime, overlay, arrival);
    Engine::GameObject& switches = runtime.CreateObject("Switches", &root);
    beginner.SetSwitches(builder.Switches(script.value("Switches", Json::array()), switches));
    Engine::GameObject& parts = runtime.CreateObject("Parts", &root);
    beginner.SetParts(builder.Parts(script.value("Parts", Json::array()), parts));
    RegisterTutorialReport();
    return beginner;
}

} // namespace Game::Tutorial
