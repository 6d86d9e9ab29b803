/*
 * Builds the HUD's missions button with a badge on it, and shows the badge while the missions
 * window reports a completed mission. Build must come first, since it creates the badge that Check
 * switches. Init runs a first check; later ones need further calls to Check, because nothing here
 * subscribes to the missions.
 */
#include "ui/Windows/Missions/MissionCompletedChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Missions/MissionsWindow.h"

namespace Game::UI::Windows::Missions {

void MissionCompletedChecker::Build(Engine::Runtime& runtime, Engine::GameObject& hudRoot,
                                    MissionsWindow* window) {
    _window = window;
    auto& button = runtime.CreateObject("missions", &hudRoot).AddComponent<Widgets::Button>();
    // The right edge, top to bottom: missions, prisoners, settings (at the middle).
    button.SetAnchor(1, 0.5f);
    button.SetRect(-20, -168, 64, 64);
    button.SetLook(Widgets::ButtonLook::Secondary);
    button.SetIcon(Style::Icon::Check);
    button.SetWidgetId("missions");
    _clicked = button.Clicked().Subscribe([this] {
        // Clicks count only in the Close state, so a window in any other state isn't opened again.
        if (_window != nullptr && _window->State() == StateWindow::Close) {
            _window->Open();
        }
    });
    auto& badge =
        runtime.CreateObject("missions_badge", &button.GetGameObject()).AddComponent<PanelBackground>();
    badge.SetAnchor(1, 0);
    badge.SetRect(4, -4, 20, 20);
    badge.SetLook(Style::Palette::Warning, 10);
    badge.SetWidgetId("missions_badge");
    _market = &badge.GetGameObject();
    _market->SetActive(false); // until the start-up step
}

void MissionCompletedChecker::Init() {
    _initialized = true;
    Check();
}

void MissionCompletedChecker::Check() {
    // Before Build there is no badge, and Check does nothing.
    if (_market == nullptr) {
        return;
    }
    const bool shown = _window != nullptr && _window->AnyCompleted();
    // Switches only on a difference, so repeated checks leave the object alone.
    if (_market->ActiveSelf() != shown) {
        _market->SetActive(shown);
    }
}

bool MissionCompletedChecker::IsBadgeShown() const {
    return _market != nullptr && _market->ActiveSelf();
}

} // namespace Game::UI::Windows::Missions
