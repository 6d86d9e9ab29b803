// The HUD's side buttons outlive whoever listens to their clicks when the listener goes first: a
// click after the listener is destroyed calls nothing (the sanitizer build catches a call into it).

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "rewards/Windows/MoneyBonusOfferChecker.h"
#include "rewards/Windows/TemporaryMoneyBonusDisplay.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Missions/MissionCompletedChecker.h"
#include "ui/Windows/Prisoners/PrisonersWindow.h"

#include <gtest/gtest.h>

namespace {

// Builds the listener on its own object, its button under the HUD; returns the listener.
using BuildListener = std::function<Engine::Component&(Engine::Runtime&, Engine::GameObject& listener,
                                                       Engine::GameObject& hud)>;

// One row of the test's table: Name labels a failure, and ButtonName must equal the name of the
// object that Build leaves directly under the HUD.
struct ListenerCase {
    const char* Name;
    const char* ButtonName;
    BuildListener Build;
};

} // namespace

// Each case gets its own runtime, where the listener is built, its button found, the listener
// destroyed and the button clicked. Nothing is checked after the click: the case passes when the
// click runs through without a crash.
TEST(HudButtonSubscribers, AClickAfterTheListenerIsGoneCallsNothing) {
    using namespace Game::Purchasing::UI::Windows;
    const ListenerCase cases[] = {
        {"money bonus offer", "moneybonus",
         [](Engine::Runtime& runtime, Engine::GameObject& listener,
            Engine::GameObject& hud) -> Engine::Component& {
             auto& checker = listener.AddComponent<MoneyBonusOfferChecker>();
             // The arguments after the HUD stay null, as the test needs no more than the button
             // and its subscription.
             checker.Build(runtime, hud, nullptr, nullptr);
             return checker;
         }},
        {"double profit", "doubleprofit",
         [](Engine::Runtime& runtime, Engine::GameObject& listener,
            Engine::GameObject& hud) -> Engine::Component& {
             auto& display = listener.AddComponent<TemporaryMoneyBonusDisplay>();
             display.Build(runtime, hud, nullptr, nullptr);
             return display;
         }},
        {"missions", "missions",
         [](Engine::Runtime& runtime, Engine::GameObject& listener,
            Engine::GameObject& hud) -> Engine::Component& {
             auto& checker = listener.AddComponent<Game::UI::Windows::Missions::MissionCompletedChecker>();
             checker.Build(runtime, hud, nullptr);
             return checker;
         }},
        {"prisoners", "prisoners",
         [](Engine::Runtime& runtime, Engine::GameObject& listener,
            Engine::GameObject& hud) -> Engine::Component& {
             auto& window = listener.AddComponent<Game::UI::Windows::Prisoners::PrisonersWindow>();
             // This listener makes its button through BuildHudButton, not through Build as the
             // others do.
             window.BuildHudButton(runtime, hud);
             return window;
         }},
    };
    for (const ListenerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Runtime runtime;
        // The HUD and the listener are separate objects with no parent between them, so destroying
        // the listener leaves the button in place.
        Engine::GameObject& hud = runtime.CreateObject("HUD");
        Engine::GameObject& listener = runtime.CreateObject("Listener");
        c.Build(runtime, listener, hud);
        runtime.StepFrame(1.0 / 60);
        Game::UI::Widgets::Button* button = nullptr;
        // Looks at direct children only. If none fits, button stays null and the assertion ends
        // the whole test, later cases included.
        for (Engine::GameObject* child : hud.Children()) {
            if (child->Name() == c.ButtonName) {
                button = child->GetComponent<Game::UI::Widgets::Button>();
            }
        }
        ASSERT_NE(button, nullptr);
        runtime.Destroy(listener);
        // Lets the runtime finish the removal before the click.
        runtime.StepFrame(1.0 / 60);
        button->Click();
        // One more frame, so that a reaction put off until after the click would still show up
        // inside this case.
        runtime.StepFrame(1.0 / 60);
    }
}
