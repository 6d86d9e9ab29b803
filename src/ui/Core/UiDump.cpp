/*
 * Gathers the present state of the interface and of the tappable scene objects into one JSON
 * string. UiDumpJson reads everything afresh on each call: windows from the current runtime,
 * widgets and links from UiRecorder, the tutorial through a registered callback, and scene objects
 * projected by the main camera. The callback is the one piece of state kept here. Widgets appear
 * only if UiRecorder was switched on when they were drawn.
 */
#include "ui/Core/UiDump.h"

#include "camera_input/TapOnField/Tappable.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Windows/Window.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Game::UI {

namespace {
std::function<TutorialDumpInfo()>& TutorialSource() {
    static std::function<TutorialDumpInfo()> source;
    return source;
}

// Rounds to a tenth of a pixel: 12.34 is scaled to 123.4, rounded to 123 and divided back to 12.3.
nlohmann::ordered_json Rect(const ScreenRect& r) {
    auto round = [](float v) { return std::round(v * 10.0f) / 10.0f; };
    return {{"x", round(r.X)}, {"y", round(r.Y)}, {"w", round(r.W)}, {"h", round(r.H)}};
}
} // namespace

// Replaces any earlier source; an empty function makes the dump report the tutorial as inactive.
void SetTutorialDumpSource(std::function<TutorialDumpInfo()> source) {
    TutorialSource() = std::move(source);
}

std::string UiDumpJson() {
    nlohmann::ordered_json dump;
    dump["version"] = UiDumpVersion;
    const int width = Engine::AppInfo::ScreenWidth();
    const int height = Engine::AppInfo::ScreenHeight();
    dump["size"] = {{"width", width}, {"height", height}};

    nlohmann::ordered_json windows = nlohmann::ordered_json::array();
    // Without a runtime the array stays empty, and the "windows" key is still written.
    if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull()) {
        for (Windows::Window* window : runtime->FindObjectsOfType<Windows::Window>(true)) {
            windows.push_back({{"id", window->CanvasId()},
                               {"type", window->TypeName()},
                               {"state", Windows::ToString(window->State())},
                               {"locked", window->IsLocked()}});
        }
    }
    dump["windows"] = windows;

    nlohmann::ordered_json widgets = nlohmann::ordered_json::array();
    nlohmann::ordered_json hud = nlohmann::ordered_json::object();
    for (const WidgetRecord& w : UiRecorder::Widgets()) {
        widgets.push_back({{"id", w.Id},
                           {"window", w.Window},
                           {"kind", w.Kind},
                           {"text", w.Text},
                           {"visible", w.Visible},
                           {"enabled", w.Enabled},
                           {"rect", Rect(w.Rect)}});
        if (w.Window == "hud") {
            // Cuts the "hud/" prefix, four characters, that DrawTree put before the widget's own
            // id: "hud/money" becomes the key "money".
            hud[w.Id.substr(4)] = w.Text;
        }
    }
    dump["widgets"] = widgets;
    dump["hud"] = hud;

    const TutorialDumpInfo tutorial = TutorialSource() ? TutorialSource()() : TutorialDumpInfo{};
    if (tutorial.Active) {
        dump["tutorial"] = {{"active", true},
                            {"part", tutorial.Part},
                            {"text", tutorial.Text},
                            {"target", tutorial.Target},
                            {"dialog", tutorial.Dialog}};
    } else {
        dump["tutorial"] = {{"active", false}};
    }

    nlohmann::ordered_json tappables = nlohmann::ordered_json::array();
    const Engine::Camera* camera = Engine::Camera::Main();
    for (TapOnField::Tappable* t : Engine::Tracked<TapOnField::Tappable>::All()) {
        if (t->IsDestroying() || !t->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        nlohmann::ordered_json entry = {{"id", t->Id()},
                                        {"kind", TapOnField::ToString(t->Kind())},
                                        {"state", TapOnField::ToString(t->State())}};
        if (t->HasProgress()) {
            entry["progress"] = std::round(t->Progress() * 1000.0) / 1000.0;
        }
        // Without a main camera the entry has neither "point" nor "onScreen", so readers must not
        // count on these keys.
        if (camera != nullptr) {
            const Engine::ScreenPoint p = camera->WorldToScreen(t->AimPoint());
            entry["point"] = {{"x", std::round(p.X)}, {"y", std::round(p.Y)}};
            // Tests the unrounded point, with the right and bottom edges excluded: at width 1280,
            // 1279.6 is on screen and 1280 is not.
            entry["onScreen"] = p.X >= 0 && p.Y >= 0 && p.X < float(width) && p.Y < float(height);
        }
        tappables.push_back(entry);
    }
    dump["tappables"] = tappables;
    dump["links"] = UiRecorder::Links();
    return dump.dump();
}

} // namespace Game::UI
