#include "ui/Windows/Missions/MissionCompletedChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Localization/Localization.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Missions/MissionsWindow.h"

namespace Game::UI::Windows::Missions {

void MissionCompletedChecker::Build(Engine::Runtime& runtime, Engine::GameObject& hudRoot, MissionsWindow* window) {
    _window = window;
    auto& button = runtime.CreateObject("missions", &hudRoot).AddComponent<Widgets::Button>();
    button.SetAnchor(1, 0.5f);
    button.SetRect(-16, -70, 200, 60);
    button.SetIcon(Style::Icon::Check);
    auto* localization = Localization::Instance();
    button.SetText(localization != nullptr ? localization->GetValue(Loc("missions.button")) : "Missions");
    button.SetWidgetId("missions");
    button.Clicked().Subscribe([this] {
        if (_window != nullptr && _window->State() == StateWindow::Close) {
            _window->Open();
        }
    });
    auto& badge = runtime.CreateObject("missions_badge", &button.GetGameObject()).AddComponent<PanelBackground>();
    badge.SetAnchor(1, 0);
    badge.SetRect(6, -6, 20, 20);
    badge.SetLook(Style::Palette::Warning, 10);
    badge.SetWidgetId("missions_badge");
    _market = &badge.GetGameObject();
    Check();
}

void MissionCompletedChecker::Check() {
    if (_market == nullptr) {
        return;
    }
    const bool shown = _window != nullptr && _window->AnyCompleted();
    if (_market->ActiveSelf() != shown) {
        _market->SetActive(shown);
    }
}

bool MissionCompletedChecker::IsBadgeShown() const {
    return _market != nullptr && _market->ActiveSelf();
}

} // namespace Game::UI::Windows::Missions
