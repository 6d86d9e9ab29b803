/*
 * Assembles the tutorial's objects and hands them to its beginner. The shorter overload loads the
 * script, builds from it and leaves the check against the game state to a callback; the other does
 * the building. The overlay and the arrival come before the parts, because the factories take
 * pointers to them.
 */
#include "tutorial/Script/TutorialBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "tutorial/Core/TutorialReport.h"
#include "tutorial/Overlay/TutorialOverlay.h"
#include "tutorial/Parts/TutorialArrival.h"
#include "tutorial/Script/PartBuilder.h"
#include "tutorial/Script/TutorialScript.h"

namespace Game::Tutorial {

namespace {
using Json = nlohmann::json;
} // namespace

TutorialBeginner& BuildTutorial(Engine::Runtime& runtime, TutorialContext context) {
    // The game state is checked only when the tutorial is to run: a finished one reports nothing.
    nlohmann::json script = TutorialScript::Load(nullptr);
    // Building reads the script by reference, so it must come before the move into the callback
    // below, which then owns the JSON. The callback keeps only the world's pointer, so the world
    // must still exist when it runs.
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
    // The builder lives only for this call; parts may keep the overlay or the arrival, not the
    // builder itself.
    PartBuilder builder(runtime, overlay, arrival);
    Engine::GameObject& switches = runtime.CreateObject("Switches", &root);
    beginner.SetSwitches(builder.Switches(script.value("Switches", Json::array()), switches));
    Engine::GameObject& parts = runtime.CreateObject("Parts", &root);
    beginner.SetParts(builder.Parts(script.value("Parts", Json::array()), parts));
    RegisterTutorialReport();
    return beginner;
}

} // namespace Game::Tutorial
