#include "ui/GameWindows/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/GameWindows/SiteWindow.h"
#include "ui/GameWindows/WindowFrame.h"
#include "ui/Hud/Hud.h"
#include "ui/Settings/SettingsWindow.h"
#include "ui/Style/Theme.h"
#include "ui/Windows/WindowActivity.h"

namespace Game::UI::GameWindows {

namespace {
constexpr float SiteWidth = 660, SiteHeight = 380; // layout units
}

GameUi BuildGameUi(Engine::Runtime& runtime, Vorn::Sink<>* initialized) {
    Engine::Runtime::BuildScope scope(runtime);
    Style::ApplyImGuiTheme();
    GameUi ui;
    Engine::GameObject& root = runtime.CreateObject("UI");
    ui.Activity = &root.AddComponent<Windows::WindowActivity>();
    if (initialized != nullptr) {
        ui.Activity->SwitchOnWith(*initialized);
    }
    ui.Hud = &runtime.CreateObject("HUD").AddComponent<Hud::Hud>();
    ui.Hud->Build(runtime);

    WindowFrame frame;
    ui.Site =
        &AddFramedWindow<SiteWindow>(runtime, "SiteWindow", Style::Icon::Room, SiteWidth, SiteHeight, frame);
    ui.Site->Build(runtime, frame);
    Windows::Settings::BuildSettingsUi(runtime); // the settings button, window and language window
    return ui;
}

} // namespace Game::UI::GameWindows
